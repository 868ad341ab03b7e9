/*
 * Turns the text of XML attributes into typed values and reports failures with the place they came
 * from. The `ParseField` overloads know nothing of files and simply `Fail`; `ReadText` catches
 * that and rejects with the field's name and source line. The reader notes each attribute name it
 * is asked for, so `RejectUnknown` makes sense only after all fields have been read.
 */
#include "engine/assets/FieldReader.h"

namespace Engine {
namespace {

/// One number stands for the first `least` of them.
Vector4 ParseNumbers(std::string_view text, size_t least, size_t most, Vector4 numbers = {}) {
    std::vector<std::string> words = Words(text);
    // "2" becomes "2 2" where two are the least. A scale of 1 1 1 read from it ends as 2 2 1, for
    // z is not filled.
    if (words.size() == 1) words.resize(least, std::string(words[0]));
    // Also catches empty text, which has no words at all.
    if (words.size() < least || words.size() > most) Fail("\"{}\" is not {} numbers", text, most);
    for (size_t index = 0; index < words.size(); ++index) numbers[static_cast<int>(index)] = Parse<float>(words[index]);
    return numbers;
}

}  // namespace

void ParseField(const FieldText& field, bool& value) {
    const std::string word = ToLower(Trim(field.text));
    value = word == "true" || word == "1";
    // The value is false both for "false" and for anything unreadable, so the two are told apart
    // here.
    if (!value && word != "false" && word != "0") Fail("\"{}\" is neither true nor false", field.text);
}

void ParseField(const FieldText& field, std::string& value) {
    value = field.text;
}

void ParseField(const FieldText& field, Vector2& value) {
    value = ParseNumbers(field.text, 2, 2);
}

// A missing z keeps the field's default, which is 1 for a scale.
void ParseField(const FieldText& field, Vector3& value) {
    value = ParseNumbers(field.text, 2, 3, {value, 0});
}

void ParseField(const FieldText& field, Vector4& value) {
    value = ParseNumbers(field.text, 4, 4);
}

void ParseField(const FieldText& field, Insets& value) {
    const Vector4 numbers = ParseNumbers(field.text, 4, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ParseField(const FieldText& field, Color& value) {
    const std::optional<Color> color = Content::TryParseColor(field.text);
    if (!color) Fail("\"{}\" is not a colour", field.text);
    value = *color;
}

void ParseField(const FieldText& field, Curve& value) {
    ParseField(field, value.keys);
    // Equal times pass, which allows a sudden jump; only a falling one is refused.
    if (!std::ranges::is_sorted(value.keys, {}, &Vector2::x)) Fail("the times of \"{}\" do not rise", field.text);
}

void FieldReader::RejectUnknown() const {
    for (const XmlAttribute& attribute : element.attributes) {
        if (std::ranges::count(knownAttributes, attribute.name) == 0) {
            attribute.source.Reject(fmt::format("<{}> has no field {}", element.name, attribute.name));
        }
    }
    for (const XmlElement& child : element.children) {
        if (std::ranges::count(known, child.name) == 0) {
            child.source.Reject(fmt::format("<{}> has no field <{}>", element.name, child.name));
        }
    }
}

// Without an item name, the children called `name` are the result. With one, they are wrappers
// whose contents are gathered, several wrappers one after the other. The pointers lead into
// `element` and last only as long as its children stay put.
std::vector<const XmlElement*> FieldReader::Children(std::string_view name, Items items) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : element.children) {
        if (child.name != name) continue;
        if (items.name.empty()) {
            found.push_back(&child);
            continue;
        }
        for (const XmlElement& item : child.children) {
            if (item.name != items.name) item.source.Reject(fmt::format("<{}> holds only <{}>", name, items.name));
            found.push_back(&item);
        }
    }
    return found;
}

void FieldReader::ReadAttribute(std::string_view name, void* value, Parser parse) {
    knownAttributes.push_back(name);
    // An absent attribute leaves the value as it was, which is how defaults survive.
    if (const XmlAttribute* attribute = element.Find(name)) {
        ReadText(name, attribute->value, attribute->source, value, parse);
    }
}

void CheckRead(const SourceLine& source, const std::function<void()>& check) {
    try {
        // Passed on as it is, since it already tells of its own trouble, perhaps in another file;
        // any other failure gets this source line.
        check();
    } catch (const ContentError&) {
        throw;
    } catch (const Failure& failure) {
        source.Reject(failure.what());
    }
}

void FieldReader::ReadText(std::string_view name, std::string_view text, const SourceLine& source, void* value,
                           Parser parse) {
    try {
        // The value comes without its type, so `parse` must be the one made for what `value`
        // points to.
        parse({text, source, finder}, value);
    } catch (const ContentError&) {
        throw;
    } catch (const Failure& failure) {
        // A bad size thus reads: size: "1 2 3" is not 2 numbers.
        source.Reject(fmt::format("{}: {}", name, failure.what()));
    }
}

}  // namespace Engine
