#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A drawable that fills its node's rectangle and can be hit by a pointer.
class Graphic : public Drawable {
public:
    void Fields(auto& field) {
        Drawable::Fields(field);
        field("blocksPointer", blocksPointer);
    }

    /// Whether a point of the node's own space lies on it. The whole rectangle does, transparent or not.
    virtual bool Covers(Vector2 local) const;
    /// The size that it would take if it could, for layouts. Text wraps to `width`, unless that is 0.
    virtual Vector2 PreferredSize(float /*width*/) const { return {}; }

    /// The pointer's events go to the nearest handler on or above the graphic that it hits, and to nothing behind it.
    bool blocksPointer = true;
};

}  // namespace Engine
