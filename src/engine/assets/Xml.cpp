/*
 * Turns XML text into a tree of elements that owns its strings, and writes such a tree back
 * through pugixml. `Converter` notes where the newlines are, lets pugixml parse its private copy
 * of the text, then copies the nodes recursively, giving each element and attribute its line.
 * Errors found on the way leave through `SourceLine::Reject`, which throws.
 */
#include "engine/assets/Xml.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Failure.h"

namespace Engine {
namespace {

constexpr int DeepestNesting = 100;

/// Turns pugixml's tree into ours. The text is parsed in place, so a name's address tells its line.
class Converter {
public:
    Converter(std::string_view text, std::string file)
        : buffer(text), file(std::make_shared<const std::string>(std::move(file))) {
        // Scans the original text rather than `buffer`, because parsing in place writes into the
        // latter.
        for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    XmlElement ReadRoot() {
        pugi::xml_document document;
        // The encoding is stated so that pugixml need not convert into a buffer of its own, which
        // would break the address arithmetic in `Convert`.
        const pugi::xml_parse_result result =
            document.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) LineAt(result.offset).Reject(result.description());
        return Convert(document.document_element(), 0);
    }

private:
    SourceLine LineAt(ptrdiff_t offset) const {
        return {file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    }

    XmlElement Convert(pugi::xml_node node, int depth) const {
        // `child_value` is the first run of text only: `<a>x<b/>y</a>` gives "x".
        XmlElement element{.name = node.name(), .text = node.child_value(), .source = LineAt(node.offset_debug())};
        if (depth > DeepestNesting) element.source.Reject("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const SourceLine source = LineAt(attribute.name() - buffer.data());
            // Looks among the attributes copied so far, so the line reported is that of the second
            // one. pugixml itself accepts duplicates.
            if (element.Find(attribute.name())) source.Reject(fmt::format("{} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), source});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

    std::string buffer;
    std::shared_ptr<const std::string> file;
    std::vector<ptrdiff_t> lineEnds;
};

void Append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    // Assigning even an empty string would add a text node to the element.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlAttribute& attribute : element.attributes) {
        node.append_attribute(attribute.name.c_str()) = attribute.value.c_str();
    }
    for (const XmlElement& child : element.children) Append(node, child);
}

}  // namespace

void SourceLine::Reject(std::string_view reason) const {
    // A default-made `SourceLine` has no file, and then the reason stands alone.
    throw ContentError(file ? fmt::format("{}:{}: {}", *file, line, reason) : std::string(reason));
}

XmlElement XmlElement::Parse(std::string_view text, std::string file) {
    return Converter(text, std::move(file)).ReadRoot();
}

std::string XmlElement::ToText() const {
    pugi::xml_document document;
    Append(document, *this);
    std::ostringstream written;
    document.save(written, "  ");
    return std::move(written).str();
}

const XmlAttribute* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    // Points into the vector, so a later `Set` or `Remove` can leave it dangling.
    return found == attributes.end() ? nullptr : &*found;
}

const XmlAttribute& XmlElement::Require(std::string_view attribute) const {
    const XmlAttribute* found = Find(attribute);
    if (!found) source.Reject(fmt::format("<{}> needs the attribute {}", name, attribute));
    return *found;
}

void XmlElement::Set(XmlAttribute attribute) {
    // Removing first keeps names unique, but moves a replaced attribute to the end.
    Remove(attribute.name);
    attributes.push_back(std::move(attribute));
}

void XmlElement::Remove(std::string_view attribute) {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    if (found != attributes.end()) attributes.erase(found);
}

}  // namespace Engine
