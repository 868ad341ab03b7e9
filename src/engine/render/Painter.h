#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct Sprite;

struct Paint {
    Color color = White;
    bool additive = false;
    /// Draws the picture without its colours, as things are that cannot be had.
    bool grey = false;
};

/// What a `Drawable` draws with, in its node's own space. It applies the camera, the groups' alpha and the clip.
class Painter {
public:
    virtual ~Painter() = default;

    /// Stretches the sprite over `place`; without one it fills `place` with the colour.
    virtual void DrawSprite(const Sprite* sprite, const Rect& place, const Paint& paint) = 0;
    /// The same, moved by `within` first.
    virtual void DrawSprite(const Sprite* sprite, const Rect& place, const Paint& paint, const Placement& within) = 0;
    virtual void DrawLine(Vector2 from, Vector2 to, float width, Color color) = 0;

    /// A drawing's unit in the node's space: 1 on a canvas, a hundredth in the court.
    virtual float SpriteUnit() const = 0;
};

}  // namespace Engine
