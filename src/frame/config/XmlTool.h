#pragma once

#include <istream>
#include <iterator>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"

/// Records of numbers, flags, texts, records and lists as XML text, in the form that the tables have.
namespace MKBasic::Common::XmlTool {

template <class T>
XmlElement ToElement(const T& value, std::string_view name) {
    XmlElement element{.name = std::string(name)};
    if constexpr (Record<T>) {
        auto write = [&]<class Field>(std::string_view fieldName, const Field& field, const auto&... hints) {
            if constexpr (IsList<Field>) {
                const std::string_view itemName = FindHint(Items{}, hints...).name;
                XmlElement& list =
                    itemName.empty() ? element : element.children.emplace_back(XmlElement{std::string(fieldName)});
                for (const auto& item : field)
                    list.children.push_back(ToElement(item, itemName.empty() ? fieldName : itemName));
            } else if constexpr (Record<Field>) {
                element.children.push_back(ToElement(field, fieldName));
            } else {
                element.Set({std::string(fieldName), ToElement(field, fieldName).text});
            }
        };
        const_cast<T&>(value).Fields(write);
    } else if constexpr (NamedEnum<T>) {
        element.text = NameOf(value);
    } else {
        element.text = fmt::format("{}", value);
    }
    return element;
}

/// Without a name the root is named after the type.
template <Record T>
std::string SaveToXml(const T& record, std::string_view rootName = {}) {
    const std::string type = ReadableName(typeid(T));
    return ToElement(record, rootName.empty() ? std::string_view(type).substr(type.rfind(':') + 1) : rootName).ToText();
}

/// None for an empty text; a malformed one is a `Failure`.
template <Record T>
std::optional<T> LoadFromXml(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T record{};
    ReadFields(XmlElement::Parse(text, "text"), record);
    return record;
}

}  // namespace MKBasic::Common::XmlTool

/// The same for callers that would rather have none than a failure.
namespace LOTool::LO_XMLTool {

template <Record T>
std::string Serializer(const T& record) {
    return MKBasic::Common::XmlTool::SaveToXml(record);
}

template <Record T>
std::optional<T> Deserialize(std::string_view text) {
    try {
        return MKBasic::Common::XmlTool::LoadFromXml<T>(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

template <Record T>
std::optional<T> Deserialize(std::istream& stream) {
    return MKBasic::Common::XmlTool::LoadFromXml<T>(std::string(std::istreambuf_iterator<char>(stream), {}));
}

}  // namespace LOTool::LO_XMLTool
