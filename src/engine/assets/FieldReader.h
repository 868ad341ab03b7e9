#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/assets/Content.h"
#include "engine/assets/Xml.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

namespace Engine {

/// Finds the object of a type at a node path. Only a template has one.
using ObjectFinder = std::function<Object&(std::string_view path, const SourceLine&, bool (*isWanted)(Object&))>;

/// The text of one value, with what is needed to resolve the references in it.
struct FieldText {
    std::string_view text;
    const SourceLine& source;
    const ObjectFinder* finder = nullptr;
};

// One overload per kind of value; bad text is a `Failure`. A game type adds its own beside its definition.
void ParseField(const FieldText& field, bool& value);
void ParseField(const FieldText& field, std::string& value);
void ParseField(const FieldText& field, Vector2& value);
void ParseField(const FieldText& field, Vector3& value);
void ParseField(const FieldText& field, Vector4& value);
void ParseField(const FieldText& field, Insets& value);
void ParseField(const FieldText& field, Color& value);
void ParseField(const FieldText& field, Curve& value);

template <class Number>
requires std::is_arithmetic_v<Number>
void ParseField(const FieldText& field, Number& value) {
    value = Parse<Number>(field.text);
}

/// By name where the enumeration has `ENUM_NAMES`, otherwise by number.
template <class Enum>
requires std::is_enum_v<Enum>
void ParseField(const FieldText& field, Enum& value) {
    if constexpr (NamedEnum<Enum>) {
        const std::optional<Enum> named = TryParseEnum<Enum>(field.text);
        if (!named) Fail("\"{}\" is not a {}", field.text, ReadableName(typeid(Enum)));
        value = *named;
    } else {
        value = static_cast<Enum>(Parse<long long>(field.text));
    }
}

template <class T>
void ParseField(const FieldText& field, Asset<T>& value) {
    value = field.text.empty() ? nullptr : Content::Load<T>(Content::Resolve(field.text, T::Extension, field.source));
}

template <class T>
void ParseField(const FieldText& field, Ref<T>& value) {
    if (!field.finder) Fail("only a template can refer to a node");
    const auto isWanted = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    value = field.text.empty() ? nullptr : dynamic_cast<T*>(&(*field.finder)(field.text, field.source, isWanted));
}

template <class T>
void ParseField(const FieldText& field, std::optional<T>& value) {
    ParseField(field, value.emplace());
}

template <class Item>
void ParseField(const FieldText& field, std::vector<Item>& list) {
    list.clear();
    if (Trim(field.text).empty()) return;
    for (const std::string& piece : Split(field.text, ',')) {
        Item item{};
        ParseField(FieldText{Trim(piece), field.source, field.finder}, item);
        list.push_back(std::move(item));
    }
}

/// A record whose fields must agree with one another, such as lists that run side by side, has a `Check` that fails
/// when they do not. It runs once the record is read, so the fault names the record's file and line.
template <class T>
concept Checked = requires(const T& record) {
    record.Check();
};

/// Turns a failure of `check` into a `ContentError` at `source`.
void CheckRead(const SourceLine& source, const std::function<void()>& check);

class FieldReader;
template <Record T>
void ReadFields(const XmlElement& element, T& record, const ObjectFinder* finder = nullptr);

/// Walks a record's fields and fills them from an element: a value from the attribute of its name, a record from the
/// child of its name, a list from repeated children. What is absent keeps its default.
class FieldReader {
public:
    FieldReader(const XmlElement& element, const ObjectFinder* finder) : element(element), finder(finder) {}

    template <class T, class... Hints>
    void operator()(std::string_view name, T& value, const Hints&... hints) {
        known.push_back(name);
        if constexpr (IsList<T>) {
            ReadList(name, value, FindHint(Items{}, hints...));
        } else {
            for (const XmlElement* child : Children(name, {})) ReadElement(*child, value);
        }
        if constexpr (!IsNested<T>()) ReadAttribute(name, &value, ParseInto<T>);
    }

    /// An attribute or child that no field claimed is a `ContentError`.
    void RejectUnknown() const;

private:
    using Parser = void (*)(const FieldText&, void* value);

    template <class T>
    static constexpr bool IsNested() {
        if constexpr (IsList<T>) return Record<typename T::value_type>;
        return Record<T>;
    }

    template <class T>
    static void ParseInto(const FieldText& field, void* value) {
        ParseField(field, *static_cast<T*>(value));
    }

    template <class Item>
    void ReadList(std::string_view name, std::vector<Item>& list, Items items) {
        const std::vector<const XmlElement*> children = Children(name, items);
        if (!children.empty()) list.clear();
        for (const XmlElement* child : children) {
            Item item{};
            ReadElement(*child, item);
            list.push_back(std::move(item));
        }
    }

    template <class T>
    void ReadElement(const XmlElement& child, T& value) {
        if constexpr (Record<T>) {
            ReadFields(child, value, finder);
        } else {
            ReadText(child.name, child.text, child.source, &value, ParseInto<T>);
        }
    }

    std::vector<const XmlElement*> Children(std::string_view name, Items items) const;
    void ReadAttribute(std::string_view name, void* value, Parser parse);
    void ReadText(std::string_view name, std::string_view text, const SourceLine& source, void* value, Parser parse);

    const XmlElement& element;
    const ObjectFinder* finder;
    std::vector<std::string_view> known;
    std::vector<std::string_view> knownAttributes;
};

/// Bad or unknown content is a `ContentError` that names file, line and attribute.
template <Record T>
void ReadFields(const XmlElement& element, T& record, const ObjectFinder* finder) {
    FieldReader reader(element, finder);
    record.Fields(reader);
    reader.RejectUnknown();
    if constexpr (Checked<T>) CheckRead(element.source, [&] { record.Check(); });
}

/// The record that a whole file holds. A settings asset's `Read` is just this.
template <Record T>
std::shared_ptr<T> ReadRecord(const std::string& path) {
    auto record = std::make_shared<T>();
    ReadFields(Content::ReadXml(path), *record);
    return record;
}

}  // namespace Engine
