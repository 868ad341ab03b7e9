#pragma once

#include "engine/assets/Xml.h"

namespace Engine {

/// A template's node with its includes, parameters, repeats and styles worked out.
struct NodePlan {
    /// A malformed template is a `ContentError`.
    static NodePlan Expand(const XmlElement& root);

    /// Only the node's own attributes.
    XmlElement element;
    std::vector<XmlElement> components;
    std::vector<NodePlan> children;
    /// The files whose root this node is.
    std::vector<std::string> rootOf;
};

}  // namespace Engine
