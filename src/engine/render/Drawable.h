#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Drawable;
class Painter;
struct Sprite;

/// What a node hands down to everything that is drawn on it and below it.
struct Appearance {
    /// From the node's space to the world's, or on a canvas to the screen's.
    Placement placement;
    /// In screen points.
    std::optional<Rect> clip;
    float alpha = 1;
    bool grey = false;
    /// Within a window that waits for its pictures before it is shown.
    bool isArriving = false;
    bool blocksPointer = true;
    int layer = 0;

    /// Pixels per unit of the canvas that it lies on; 0 in the court.
    float canvasScale = 0;
    /// Sprites on the canvas are measured as in the court.
    bool courtUnits = false;
    int canvasDepth = 0;
    int sortOrder = 0;
    /// The tree position of the outermost `SortGroup`, and what the groups within it add to a member's order.
    std::optional<int> group;
    int orderInGroup = 0;

    /// One drawable that is to show another sprite.
    const Drawable* swapped = nullptr;
    const Sprite* swappedSprite = nullptr;
};

/// A component that has a say in the picture.
class Visual : public Component {
public:
    /// `treePosition` counts the nodes that were visited before this one.
    virtual void Affect(Appearance& /*appearance*/, int /*treePosition*/) const {}
    virtual Drawable* AsDrawable() { return nullptr; }
};

/// A component that shows something while it is enabled.
class Drawable : public Visual {
public:
    void Fields(auto& field) {
        field("color", color);
        field("order", order);
    }

    virtual void Draw(Painter& painter) = 0;
    Drawable* AsDrawable() final { return this; }

    void SetAlpha(float alpha) { color.a = alpha; }

    Color color = White;
    /// Higher is in front: in the court, and among the members of a `SortGroup` anywhere.
    int order = 0;
};

/// Keeps a subtree together at one order, as a figure's limbs must be. Within it the members' own orders count.
class SortGroup final : public Visual {
public:
    void Fields(auto& field) {
        field("order", order);
        field("courtUnits", courtUnits);
    }

    void Affect(Appearance& appearance, int treePosition) const override {
        appearance.courtUnits |= courtUnits;
        if (appearance.group) {
            appearance.orderInGroup += order;
            return;
        }
        appearance.group = treePosition;
        if (appearance.canvasScale == 0) appearance.sortOrder = order;
    }

    int order = 0;
    /// Lets a figure of the court stand on a canvas. The node's scale is then the canvas units to one of the court.
    bool courtUnits = false;
};

}  // namespace Engine
