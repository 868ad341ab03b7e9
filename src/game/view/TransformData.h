#pragma once

#include "engine/Engine.h"

namespace Kestova {

/// Where a node stood, so that it can be put back there.
struct TransformData {
    TransformData() = default;
    explicit TransformData(const Node& node) { RecordTransform(node); }

    void RecordTransform(const Node& node) {
        position = node.Position();
        rotation = node.Rotation();
        scale = node.LocalScale();
    }

    static void SetTransform(Node& node, const TransformData& data) {
        node.SetPosition(data.position);
        node.SetRotation(data.rotation);
        node.SetLocalScale(data.scale);
    }

    Vector3 position{0};
    Vector3 rotation{0};
    Vector3 scale{1};
};

}  // namespace Kestova
