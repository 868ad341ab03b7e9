#pragma once

#include "engine/Engine.h"

namespace Kestova {

/// Swells the node and lets it shrink back, to draw the eye to a change.
inline void Pop(const Ref<Node>& node, float scale) {
    constexpr float SwellSeconds = 0.25f;
    constexpr float ShrinkSeconds = 0.15f;
    Tweens::Kill(node);
    node->SetLocalScale(1);
    Tweens::Scale(node, scale, SwellSeconds).OnComplete([node] { Tweens::Scale(node, 1.0f, ShrinkSeconds); });
}

}  // namespace Kestova
