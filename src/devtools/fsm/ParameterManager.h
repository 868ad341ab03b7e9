/*
 * Keeps bools and ints by name in two separate tables, shared through `Instance()`, so one name
 * can stand in both. One side adds and sets values, and the conditions of transitions read them
 * when they are tested. A name must be added before it can be set, and a mistake ends in a
 * warning, not a `Failure`.
 */
#pragma once

#include <map>

#include "engine/Engine.h"

namespace MKBasic::FSM {

/// The named values that conditions read. A name that is wrongly there, or missing, is warned of and changes nothing.
class ParameterManager {
public:
    static ParameterManager& Instance() { return PerRun<ParameterManager>(); }

    void AddBool(const std::string& name, bool value) { boolParameter.Add(name, value); }
    std::optional<bool> GetBool(const std::string& name) const { return boolParameter.Get(name); }
    void SetBool(const std::string& name, bool value) { boolParameter.Set(name, value); }
    void RemoveBool(const std::string& name) { boolParameter.Remove(name); }

    void AddInt(const std::string& name, int value) { intParameter.Add(name, value); }
    std::optional<int> GetInt(const std::string& name) const { return intParameter.Get(name); }
    void SetInt(const std::string& name, int value) { intParameter.Set(name, value); }
    void RemoveInt(const std::string& name) { intParameter.Remove(name); }

private:
    template <class T>
    class Table {
    public:
        // A name that is there keeps its value: after adding hp as 5, adding it as 9 warns and
        // leaves 5.
        void Add(const std::string& name, T value) {
            if (!values.emplace(name, value).second) Warn("已包含", name, "无法添加");
        }

        // No value, rather than false or 0, stands for a missing name, so a caller can tell the
        // two apart.
        std::optional<T> Get(const std::string& name) const {
            if (values.contains(name)) return values.at(name);
            Warn("没有", name, "返回null");
            return std::nullopt;
        }

        void Set(const std::string& name, T value) {
            if (!values.contains(name)) return Warn("没有", name, "请先添加");
            values[name] = value;
        }

        void Remove(const std::string& name) {
            if (name.empty()) return Log::Warning("参数名称不能为空");
            if (values.erase(name) == 0) Warn("没有", name, "无法移除");
        }

    private:
        static void Warn(std::string_view presence, const std::string& name, std::string_view outcome) {
            // Anything but bool is called int, so a table of a third type would need its own word
            // here.
            const std::string_view type = std::is_same_v<T, bool> ? "bool" : "int";
            Log::Warning(fmt::format("{}名称为{}的{}参数,{}", presence, name, type, outcome));
        }

        std::map<std::string, T> values;
    };

    Table<int> intParameter;
    Table<bool> boolParameter;
};

}  // namespace MKBasic::FSM
