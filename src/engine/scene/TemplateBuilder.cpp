/*
 * Builds a node tree from XML in two passes over an expanded `NodePlan`. `MakeNode` creates the
 * nodes, applies their attributes and attaches their components, and `ReadComponents` then fills
 * in the components' fields. By then every node exists, so `FindNode` can resolve a reference to
 * any of them. The second pass pairs plans with nodes and components by index, so both must keep
 * the same order.
 */
#include "engine/scene/TemplateBuilder.h"

#include <map>

namespace Engine {
namespace {

struct Anchors {
    Vector2 min, max;
};

// The four shares are min x, min y, max x and max y, from the lower left. So "stretch-top" is 0,
// 1, 1, 1: the full width along the top edge. Text that is not one of the names is read as a
// `Vector4` in the same order.
void ParseField(const FieldText& field, Anchors& anchors) {
    static const std::map<std::string_view, Vector4> Named{
        {"top-left", {0, 1, 0, 1}},      {"top", {0.5, 1, 0.5, 1}},        {"top-right", {1, 1, 1, 1}},
        {"left", {0, 0.5, 0, 0.5}},      {"center", {0.5, 0.5, 0.5, 0.5}}, {"right", {1, 0.5, 1, 0.5}},
        {"bottom-left", {0, 0, 0, 0}},   {"bottom", {0.5, 0, 0.5, 0}},     {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},       {"stretch-x", {0, 0.5, 1, 0.5}},  {"stretch-y", {0.5, 0, 0.5, 1}},
        {"stretch-top", {0, 1, 1, 1}},   {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}},
        {"stretch-right", {1, 0, 1, 1}},
    };
    Vector4 shares;
    if (Named.contains(field.text)) {
        shares = Named.at(field.text);
    } else {
        Engine::ParseField(field, shares);
    }
    anchors = {{shares.x, shares.y}, {shares.z, shares.w}};
}

// The values that hold when an attribute is absent. The optional ones leave the node's own setting
// alone, so a node without anchor, size, pivot or margin is not made a rectangle here.
struct NodeAttributes {
    std::string name = "Node";
    bool active = true;
    std::optional<int> layer;
    Vector3 at;
    float angle = 0;
    Vector3 rotation;
    Vector3 scale{1};
    std::optional<Anchors> anchor;
    std::optional<Vector2> size;
    std::optional<Vector2> pivot;
    std::optional<Insets> margin;

    void Fields(auto& field) {
        field("name", name);
        field("active", active);
        field("layer", layer);
        field("at", at);
        field("angle", angle);
        field("rotation", rotation);
        field("scale", scale);
        field("anchor", anchor);
        field("size", size);
        field("pivot", pivot);
        field("margin", margin);
    }

    void ApplyTo(Node& node) const {
        node.SetName(name);
        node.SetActive(active);
        if (layer) node.SetLayer(*layer);
        node.SetAnchoredPosition3D(at);
        // `angle` is a short form for the turn about z and adds to `rotation` if both are given.
        node.SetLocalRotation(rotation + Vector3(0, 0, angle));
        node.SetLocalScale(scale);
        if (anchor) node.SetAnchors(anchor->min, anchor->max);
        if (size) node.SetSizeDelta(*size);
        if (pivot) node.SetPivot(*pivot);
        // Must come last, since it works from the anchors, pivot, size and position set above.
        if (margin) ApplyMargin(node, {margin->left, margin->bottom}, {margin->right, margin->top});
    }

    // Turns distances from the anchored edges into a size delta and a position. With margins of 10
    // and 30 and a pivot of 0.5, the delta is -40 and the offset 10 - 20 = -10. In a parent 200
    // wide that leaves 160 units, 10 from the low edge and 30 from the high one.
    static void ApplyMargin(Node& node, Vector2 low, Vector2 high) {
        Vector2 delta = node.SizeDelta();
        Vector2 offset = node.AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // An axis whose anchors coincide does not stretch, so it ignores the margin and keeps
            // its size and position.
            if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) continue;
            delta[axis] = -low[axis] - high[axis];
            offset[axis] = low[axis] + delta[axis] * node.Pivot()[axis];
        }
        node.SetSizeDelta(delta);
        node.SetAnchoredPosition(offset);
    }
};

/// Reads the one attribute that every component has, and leaves the others to the component's own type.
void ReadEnabled(XmlElement& element, Component& component) {
    const XmlAttribute* attribute = element.Find("enabled");
    if (!attribute) return;
    if (attribute->value != "true" && attribute->value != "false") attribute->source.Reject("enabled is true or false");
    component.SetEnabled(attribute->value == "true");
    // Removed so that the component's own reader does not meet an attribute it has no field for.
    element.Remove("enabled");
}

}  // namespace

std::unique_ptr<Node> TemplateBuilder::Build(const XmlElement& root, std::string_view rootName) {
    if (root.name != rootName) root.source.Reject(fmt::format("the root must be <{}>", rootName));
    const NodePlan plan = NodePlan::Expand(root);
    TemplateBuilder builder;
    // Fields may refer to any node or component, so all are made before the first is read.
    std::unique_ptr<Node> node = builder.MakeNode(plan);
    builder.ReadComponents(*node, plan);
    return node;
}

std::unique_ptr<Node> TemplateBuilder::MakeNode(const NodePlan& plan) {
    auto node = std::make_unique<Node>();
    // Points into the plan tree, which `Build` keeps alive until both passes are over.
    plans[node.get()] = &plan;
    NodeAttributes attributes;
    ReadFields(plan.element, attributes);
    attributes.ApplyTo(*node);
    for (const XmlElement& element : plan.components) {
        const ComponentType* type = ComponentTypes::Find(element.name);
        // Rejecting unknown types here lets `ReadComponents` use the result of `Find` unchecked.
        if (!type) element.source.Reject(fmt::format("unknown component <{}>", element.name));
        node->Attach(type->create());
    }
    for (const NodePlan& child : plan.children) node->Adopt(MakeNode(child));
    return node;
}

void TemplateBuilder::ReadComponents(Node& node, const NodePlan& plan) {
    // Resolves a reference for a field: the node at the path if the field accepts it, otherwise
    // the first of its components that fits.
    const ObjectFinder finder = [&](std::string_view path, const SourceLine& source, auto isWanted) -> Object& {
        Node& target = FindNode(node, path, source);
        if (isWanted(target)) return target;
        for (const auto& component : target.components) {
            if (isWanted(*component)) return *component;
        }
        Fail("the node {} lacks the component", path);
    };
    for (size_t index = 0; index < plan.components.size(); ++index) {
        // A copy, because `ReadEnabled` takes an attribute out and the plan is constant.
        XmlElement element = plan.components[index];
        ReadEnabled(element, *node.components[index]);
        ComponentTypes::Find(element.name)->read(*node.components[index], element, finder);
    }
    for (size_t index = 0; index < plan.children.size(); ++index) {
        ReadComponents(*node.children[index], plan.children[index]);
    }
}

// Follows a path from `from`: a leading "/" goes to the root of the file, "." stays, each ".."
// goes up one parent, and the rest is searched for below. So "../../Panel/Title" climbs twice and
// then looks for "Panel/Title". Climbing past the top or finding nothing is an error.
Node& TemplateBuilder::FindNode(Node& from, std::string_view path, const SourceLine& source) const {
    Node* node = &from;
    std::string_view rest = path;
    // Takes a step only if it is whole, so a node named "..x" is not mistaken for "..". The slash
    // after the step goes with it.
    const auto take = [&](std::string_view step) {
        if (!rest.starts_with(step) || (rest.size() > step.size() && rest[step.size()] != '/')) return false;
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        return true;
    };
    // The root meant is that of the file in which the reference is written. An included template
    // therefore reaches its own root, not that of the file that includes it. If no node on the way
    // up is marked with that file, the topmost one serves.
    if (rest.starts_with('/')) {
        rest.remove_prefix(1);
        while (node->parent && std::ranges::count(plans.at(node)->rootOf, *source.file) == 0) node = node->parent;
    }
    take(".");
    while (node && take("..")) node = node->parent;
    // An empty rest means that the climb alone has named the node, as with "/" or "..".
    if (node && !rest.empty()) node = node->FindBelow(rest);
    if (!node) Fail("there is no node {}", path);
    return *node;
}

}  // namespace Engine
