#pragma once

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/NodePlan.h"

namespace Engine {

/// Makes the nodes that a template or scene file describes. They are outside the scene, so no hook runs.
class TemplateBuilder {
public:
    static std::unique_ptr<Node> Build(const XmlElement& root, std::string_view rootName);

private:
    std::unique_ptr<Node> MakeNode(const NodePlan& plan);
    void ReadComponents(Node& node, const NodePlan& plan);
    Node& FindNode(Node& from, std::string_view path, const SourceLine& source) const;

    std::unordered_map<const Node*, const NodePlan*> plans;
};

}  // namespace Engine
