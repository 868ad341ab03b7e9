#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where something was written.
struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Throws a `ContentError` that begins with file and line.
    [[noreturn]] void Reject(std::string_view reason) const;
};

struct XmlAttribute {
    std::string name;
    std::string value;
    SourceLine source;
};

/// A parsed element. Every attribute remembers its own source, because templates mix those of several files.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    SourceLine source;

    /// The root element. Malformed text is a `ContentError`.
    static XmlElement Parse(std::string_view text, std::string file);

    std::string ToText() const;

    const XmlAttribute* Find(std::string_view attribute) const;
    const XmlAttribute& Require(std::string_view attribute) const;
    /// Adds the attribute, or replaces the one of its name.
    void Set(XmlAttribute attribute);
    void Remove(std::string_view attribute);
};

}  // namespace Engine
