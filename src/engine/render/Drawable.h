#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// A component that shows something while it is enabled.
class Drawable : public Component {
public:
    void Fields(auto& field) {
        field("color", color);
        field("order", order);
    }

    virtual void Draw(Painter& painter) = 0;

    void SetAlpha(float alpha) { color.a = alpha; }

    Color color = White;
    /// Higher is in front: in the court, and among the members of a `SortGroup` anywhere.
    int order = 0;
};

/// Keeps a subtree together at one order, as a figure's limbs must be. Within it the members' own orders count.
class SortGroup final : public Component {
public:
    void Fields(auto& field) { field("order", order); }

    int order = 0;
};

}  // namespace Engine
