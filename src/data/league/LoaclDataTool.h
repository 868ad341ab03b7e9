#pragma once

#include "engine/Engine.h"
#include "engine/platform/SettingsStore.h"

/// Hint: this field is neither saved nor loaded.
struct LoaclDataIgnoreAttribute {
    bool isIgnored = true;
};

/// The base of a record of numbers and texts that stays on the device, as one text like "name|value/". `Self` calls
/// `GetSaveData` in its constructor.
template <class Self>
class LoaclDataTool {
public:
    void SaveData() {
        std::string text;
        ForEachField([&](std::string_view name, const auto& value) { text += fmt::format("{}|{}/", name, value); });
        SettingsStore::Current().SetString(Key(), text);
    }

    /// A field that is absent or unreadable keeps its value.
    void GetSaveData() {
        OrderedMap<std::string, std::string> saved;
        for (const std::string& piece : Split(SettingsStore::Current().GetString(Key()), '/')) {
            const std::vector<std::string> parts = Split(piece, '|');
            if (parts.size() == 2) saved.Add(parts[0], parts[1]);
        }
        ForEachField([&]<class T>(std::string_view name, T& value) {
            const std::string* text = saved.Find(std::string(name));
            if constexpr (std::is_arithmetic_v<T>) {
                if (text) value = TryParse<T>(*text).value_or(value);
            } else if (text) {
                value = *text;
            }
        });
    }

private:
    static std::string Key() { return Replace(ReadableName(typeid(Self)), "::", ".") + "_Online"; }

    template <class Visit>
    void ForEachField(Visit visit) {
        auto walk = [&](std::string_view name, auto& value, const auto&... hints) {
            if (!FindHint(LoaclDataIgnoreAttribute{false}, hints...).isIgnored) visit(name, value);
        };
        static_cast<Self&>(*this).Fields(walk);
    }
};
