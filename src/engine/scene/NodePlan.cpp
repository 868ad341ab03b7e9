/*
 * Expands a template's XML into a `NodePlan`, with includes, repeats, parameters and styles worked
 * in. For each file the include's attributes are bound to the declared parameters, `FillTree`
 * writes the values into a copy of the XML, and `Pour` lays that copy over the plan. An include
 * pours into the same plan as the node around it, so what is written after it changes what it
 * brought. Input that breaks a rule is rejected at its source line.
 */
#include "engine/scene/NodePlan.h"

#include <map>

#include "engine/assets/FieldReader.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

// Circles are caught by depth alone: sixteen includes inside one another pass, and the seventeenth
// is rejected.
constexpr int DeepestInclude = 16;
constexpr int LongestRepeat = 1000;

using Parameters = std::map<std::string, XmlAttribute, std::less<>>;

struct RepeatRange {
    std::string index;
    // The defaults span nothing: from 1 to 0 makes no pass.
    int from = 1;
    int to = 0;

    void Fields(auto& field) {
        field("index", index);
        field("from", from);
        field("to", to);
    }
};

/// Nothing for an attribute that is only an empty parameter.
std::optional<XmlAttribute> Fill(XmlAttribute attribute, const Parameters& parameters) {
    // Errors point to where the attribute was written, even after `source` has moved to a
    // parameter's origin.
    const SourceLine written = attribute.source;
    bool isFilled = false;
    for (size_t at = 0; (at = attribute.value.find("${", at)) != std::string::npos; isFilled = true) {
        const size_t end = attribute.value.find('}', at);
        // Without a closing brace this takes the rest of the text, which then appears in the
        // error.
        const std::string name = attribute.value.substr(at + 2, end - at - 2);
        const auto parameter = parameters.find(name);
        if (end == std::string::npos || parameter == parameters.end()) {
            written.Reject(fmt::format("unknown parameter {}", name));
        }
        // A relative path means the same wherever it is handed on to.
        if (at == 0) attribute.source = parameter->second.source;
        // With `size` bound to 40, "${size}px" has its brace at 6, so seven characters give way
        // and "40px" remains. The search goes on at 2, behind the inserted text, so a "${" inside
        // a value is not expanded again.
        attribute.value.replace(at, end - at + 1, parameter->second.value);
        at += parameter->second.value.size();
    }
    // An attribute that was written empty is kept; only filling can make it vanish.
    return isFilled && attribute.value.empty() ? std::nullopt : std::optional(std::move(attribute));
}

XmlElement FillAttributes(const XmlElement& element, const Parameters& parameters) {
    // Children are left out, because `FillChildren` has to unroll or drop some of them.
    XmlElement filled{.name = element.name, .text = element.text, .source = element.source};
    for (const XmlAttribute& attribute : element.attributes) {
        if (std::optional<XmlAttribute> value = Fill(attribute, parameters)) filled.attributes.push_back(*value);
    }
    return filled;
}

void FillChildren(XmlElement& target, const XmlElement& element, const Parameters& parameters);

// `parameters` is a copy, so the index ends with the repeat and an outer parameter of that name is
// untouched.
void Unroll(XmlElement& target, const XmlElement& repeat, Parameters parameters) {
    RepeatRange range;
    ReadFields(FillAttributes(repeat, parameters), range);
    // Widened before subtracting, as the distance between two ints can overflow an int. The
    // counter is wide too, so it can step past the largest `to`.
    if (int64_t{range.to} - range.from > LongestRepeat) repeat.source.Reject("too many repeats");
    for (int64_t number = range.from; number <= range.to; ++number) {
        parameters[range.index] = {range.index, std::to_string(number), repeat.source};
        // The repeat itself leaves no element. With index "i" from 1 to 3, a child named
        // "slot${i}" becomes slot1, slot2 and slot3 directly under `target`.
        FillChildren(target, repeat, parameters);
    }
}

XmlElement FillTree(const XmlElement& element, const Parameters& parameters) {
    // Filled before styles are applied, so a style's name can come from a parameter.
    XmlElement filled = FillAttributes(element, parameters);
    // An include's "style" is a parameter like any other.
    if (element.name != "Include") Content::ApplyStyles(filled);
    FillChildren(filled, element, parameters);
    return filled;
}

void FillChildren(XmlElement& target, const XmlElement& element, const Parameters& parameters) {
    for (const XmlElement& child : element.children) {
        if (child.name == "Repeat") {
            Unroll(target, child, parameters);
        } else if (child.name != "Parameter") {
            target.children.push_back(FillTree(child, parameters));
        }
    }
}

Parameters BindParameters(const XmlElement& root, const XmlElement& include) {
    Parameters parameters;
    // Goes in order of declaration, so a default can use the parameters declared above it but not
    // those below.
    for (const XmlElement& declaration : root.children) {
        if (declaration.name != "Parameter") continue;
        const std::string& name = declaration.Require("name").value;
        // An argument that was filled with nothing has already been dropped from the include, so
        // the default applies to it as well.
        if (const XmlAttribute* fallback = declaration.Find("default"); fallback && !include.Find(name)) {
            // A default that fills to nothing still binds the name, to an empty value, so later
            // uses do not count as unknown.
            parameters[name] = Fill(*fallback, parameters).value_or(XmlAttribute{});
        } else {
            parameters[name] = include.Require(name);
        }
    }
    // Catches misspelt arguments; "template" is exempt because it names the file.
    for (const XmlAttribute& argument : include.attributes) {
        if (argument.name != "template" && !parameters.contains(argument.name)) {
            argument.source.Reject(fmt::format("{} has no parameter {}", *root.source.file, argument.name));
        }
    }
    return parameters;
}

void MergeComponent(XmlElement& target, const XmlElement& change) {
    // Attributes are replaced one by one, but children by name as a group: a change with one
    // "Item" removes all the old ones of that name and leaves other names alone. Erasing comes
    // before inserting, or the new children would go too.
    for (const XmlAttribute& attribute : change.attributes) target.Set(attribute);
    std::erase_if(target.children, [&](const XmlElement& child) {
        return std::ranges::count(change.children, child.name, &XmlElement::name) > 0;
    });
    target.children.insert(target.children.end(), change.children.begin(), change.children.end());
}

struct IncludedFiles {
    std::map<std::string, XmlElement> byPath;
};

class Expander {
public:
    void PourFile(NodePlan& plan, const XmlElement& root, const XmlElement& include, int depth) {
        // A node that is the root of several files gets an entry for each, the including file
        // before the included one.
        plan.rootOf.push_back(*root.source.file);
        Pour(plan, FillTree(root, BindParameters(root, include)), depth);
    }

private:
    // Only what was there before, or came by an include, is merged into: a node may well have two children of one
    // name, or two components of one type.
    void Pour(NodePlan& plan, const XmlElement& element, int depth) {
        // The entries that this element has added itself. What an include adds is not listed, so a
        // later `Node` of the same name changes it, while two new "Row" nodes written side by side
        // stay two.
        std::vector<size_t> ownChildren;
        std::vector<size_t> ownComponents;
        for (const XmlElement& child : element.children) {
            if (child.name == "Include") {
                Include(plan, child, depth);
            } else if (child.name == "Node") {
                const auto isSame = [&](const NodePlan& other) { return HaveSameName(other.element, child); };
                Pour(Inherited(plan.children, ownChildren, isSame), child, depth);
            } else {
                const auto isSame = [&](const XmlElement& other) { return other.name == child.name; };
                XmlElement& component = Inherited(plan.components, ownComponents, isSame);
                component.name = child.name;
                component.source = child.source;
                MergeComponent(component, child);
            }
        }
        plan.element.name = element.name;
        plan.element.source = element.source;
        // Set after the children, so that this element's attributes win over those an include has
        // poured into the same plan.
        for (const XmlAttribute& attribute : element.attributes) plan.element.Set(attribute);
    }

    void Include(NodePlan& plan, const XmlElement& include, int depth) {
        if (depth >= DeepestInclude) include.source.Reject("templates include one another in a circle");
        if (!include.children.empty()) include.source.Reject("<Include> holds nothing; write changes after it");
        const XmlAttribute& reference = include.Require("template");
        const std::string path = Content::Resolve(reference.value, Template::Extension, reference.source);
        // The included root merges with the node around the include and does not become its child.
        PourFile(plan, IncludedFile(path), include, depth + 1);
    }

    static bool HaveSameName(const XmlElement& first, const XmlElement& second) {
        // Nodes without a name match nothing, so each gets an entry of its own.
        return first.Find("name") && second.Find("name") && first.Find("name")->value == second.Find("name")->value;
    }

    /// The matching entry that is not one of `own`, or else a new one.
    template <class Entry, class Match>
    static Entry& Inherited(std::vector<Entry>& entries, std::vector<size_t>& own, Match isSame) {
        for (size_t index = 0; index < entries.size(); ++index) {
            if (isSame(entries[index]) && std::ranges::count(own, index) == 0) return entries[index];
        }
        own.push_back(entries.size());
        // The reference holds until the next entry is added here; pouring into a child adds only
        // to that child's own lists.
        return entries.emplace_back();
    }

    // The same widgets come into many windows, and each window's first opening read and parsed them again. They are
    // kept as read for the run, a few kilobytes each.
    static const XmlElement& IncludedFile(const std::string& path) {
        auto& files = PerRun<IncludedFiles>().byPath;
        auto file = files.find(path);
        // A map's entries stay put when others are added, so this file's root remains valid while
        // the files it includes are read.
        if (file == files.end()) file = files.emplace(path, Content::ReadXml(path)).first;
        return file->second;
    }
};

}  // namespace

NodePlan NodePlan::Expand(const XmlElement& root) {
    NodePlan plan;
    // The outermost file is poured as if by an include without arguments, so its parameters have
    // only their defaults to draw on.
    Expander().PourFile(plan, root, XmlElement{.name = "Include", .source = root.source}, 0);
    return plan;
}

}  // namespace Engine
