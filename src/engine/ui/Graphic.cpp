/*
 * Answers pointer hit tests by the node's local rectangle alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace Engine {

bool Graphic::Covers(Vector2 local) const {
    return GetNode().LocalRect().Contains(local);
}

}  // namespace Engine
