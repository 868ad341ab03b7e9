#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "Recipe.h"

namespace Synth {

struct Range {
    double low, high;
};

std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// An element of a recipe file. It checks what is read from it, and knows its file and line when something is wrong.
class Element {
public:
    static Element Load(const std::filesystem::path& path, std::string_view rootName);

    std::string_view Name() const { return node.name(); }
    std::string_view Content() const { return node.child_value(); }
    const std::filesystem::path& Path() const { return file->path; }
    std::vector<Element> Children() const;

    bool Has(const char* attribute) const { return node.attribute(attribute); }
    std::string Text(const char* attribute) const;

    /// Without a fallback the attribute must be there.
    double Number(const char* attribute, Range range, std::optional<double> fallback = {}) const;
    std::vector<double> Numbers(const char* attribute, Range range, double fallback) const;
    Sweep Curve(const char* attribute, Range range, std::optional<double> fallback = {}) const;

    /// `names` are in the order of the enumeration.
    template <class Enum>
    Enum Choice(const char* attribute, std::initializer_list<std::string_view> names) const {
        const std::string name = Text(attribute);
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) Fail("unknown " + std::string(attribute) + " '" + name + "'");
        return static_cast<Enum>(found - names.begin());
    }

    /// Fails on an attribute that is not among these names, which are separated by spaces.
    void Allow(std::string_view attributes) const;
    [[noreturn]] void FailAsUnknown() const;
    [[noreturn]] void Fail(const std::string& fault) const;

private:
    struct File {
        [[noreturn]] void Fail(ptrdiff_t offset, const std::string& fault) const;

        std::filesystem::path path;
        std::string text;
        pugi::xml_document document;
    };

    Element(std::shared_ptr<const File> file, pugi::xml_node node) : file(std::move(file)), node(node) {}

    double Parse(const char* attribute, std::string_view word, Range range) const;

    std::shared_ptr<const File> file;
    pugi::xml_node node;
};

}  // namespace Synth
