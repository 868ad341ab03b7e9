#pragma once

#include "engine/Engine.h"

namespace GameUtils {

/// An outline on the canvas, and the nodes that mark its corners.
struct PolygonColliderGroup {
    std::vector<Vector2> canvasPoint;
    std::vector<Ref<Node>> Point;
};

}  // namespace GameUtils
