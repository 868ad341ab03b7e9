#pragma once

#include <map>

#include "engine/Engine.h"

namespace Tonnel::Core {

/// Objects by key, for parts of the program that must find one another across scenes.
class DataCenter {
public:
    enum class ChangeType { Add, Change, Remove };

    void Set(const std::string& key, const Ref<Object>& value);
    void Remove(const std::string& key);
    /// Forgets the objects and the listeners, and tells nobody.
    void Clear();

    /// An object of another type is a `Failure`.
    template <class T>
    Ref<T> Get(const std::string& key) const {
        const Ref<Object> value = datapool.contains(key) ? datapool.at(key) : nullptr;
        if (value && !value.As<T>()) Fail("{} is no {}", key, ReadableName(typeid(T)));
        return value.As<T>();
    }

    Event<const std::string&, Ref<Object>, ChangeType> OnChange;

private:
    std::map<std::string, Ref<Object>> datapool;
};

}  // namespace Tonnel::Core
