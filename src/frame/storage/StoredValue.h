#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Failure.h"
#include "engine/core/Ref.h"
#include "frame/storage/StorageBase.h"

namespace MKBasic::Common {

/// Something that lives in a store under a key: a value, a record of values or a list.
class SBase : public Engine::Object {
public:
    SBase() = default;
    SBase(const SBase&) = delete;

    /// Binds it and reads it.
    void Init(std::shared_ptr<StorageBase> store, std::string storageKey) {
        sb = std::move(store);
        key = std::move(storageKey);
        OnInit();
    }

    const std::string& Key() const { return key; }
    void Save() { sb->Save(); }

    virtual void Write() = 0;
    virtual void Read() = 0;
    virtual void Delete() = 0;

protected:
    virtual void OnInit() { Read(); }

    std::shared_ptr<StorageBase> sb;
    std::string key;
};

/// One stored value with its default. Until it is bound it keeps its value in memory.
template <class T, auto Get, auto Set>
class SValue final : public SBase {
public:
    explicit SValue(T def = {}) : Def(def), value(std::move(def)) {}

    /// Always from the store, which the server or another object may have changed.
    T Value() const {
        Fetch();
        return value;
    }

    /// Writes only what differs from the value last read or written through this object.
    void SetValue(T newValue) {
        if (newValue == value) return;
        value = std::move(newValue);
        Write();
    }
    /// A whole number stops at its limits rather than wrap round: gold near the top stays there.
    void Add(T amount) { SetValue(Sum(Value(), amount)); }

    void Read() override { Fetch(); }
    void Write() override {
        if (sb) (*sb.*Set)(key, value);
    }
    void Delete() override {
        if (sb) sb->Delete(key);
        value = Def;
    }

    T Def;

    static T Sum(T first, T second) {
        if constexpr (std::is_integral_v<T>) {
            T sum{};
            if (!__builtin_add_overflow(first, second, &sum)) return sum;
            return second > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        } else {
            return first + second;
        }
    }

private:
    void Fetch() const {
        if (sb) value = (*sb.*Get)(key, Def);
    }

    mutable T value;
};

using SInt = SValue<int, &StorageBase::GetInt, &StorageBase::SetInt>;
using SFloat = SValue<float, &StorageBase::GetFloat, &StorageBase::SetFloat>;
using SString = SValue<std::string, &StorageBase::GetSrting, &StorageBase::SetSrting>;

/// A stored record. `Self` lists its stored members in `Fields`, and each is kept under the record's key, an underscore
/// and its name. Those names are part of what the server syncs.
///
///     struct Skill : SStruct<Skill> {
///         SInt level{1};
///         void Fields(auto& field) { field("level", level); }
///     };
template <class Self>
class SStruct : public SBase {
public:
    static constexpr std::string_view ConnctFormat = "{0}_{1}";

    void Read() override {
        auto bind = [this](std::string_view name, SBase& field) {
            field.Init(sb, fmt::format(ConnctFormat, key, name));
        };
        static_cast<Self&>(*this).Fields(bind);
    }

    /// Each value writes itself when it is set.
    void Write() override {}

    void Delete() override {
        auto erase = [](std::string_view, SBase& field) { field.Delete(); };
        static_cast<Self&>(*this).Fields(erase);
    }
};

}  // namespace MKBasic::Common
