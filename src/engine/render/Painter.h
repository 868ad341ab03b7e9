#pragma once

#include <span>

#include "engine/render/DrawList.h"

namespace Engine {

struct Paint {
    Color color = White;
    bool additive = false;
    /// Draws the picture without its colours, as things are that cannot be had.
    bool grey = false;
};

/// What a `Drawable` draws with, in its node's own space. It applies the camera, the groups' alpha and the clip.
class Painter {
public:
    static constexpr Rect Whole{{0, 0}, {1, 1}};

    Painter(DrawList& list, const Stage::Item& item);

    /// Stretches a part of the sprite over `place`, moved by `within`. Without a sprite it is a plain colour.
    void DrawSprite(const Sprite* sprite, const Rect& place, const Paint& paint, const Rect& part = Whole,
                    const Placement& within = {});
    /// Like `DrawSprite` over the whole sprite, but leaves out what lies within `hidden`, a convex polygon in the
    /// node's space over which something opaque is drawn afterwards. A convex `outline` in the node's space, where
    /// given, stands for the sprite's own.
    void DrawSpriteAround(const Sprite* sprite, const Rect& place, const Paint& paint, std::span<const Vector2> hidden,
                          std::span<const Vector2> outline = {});
    /// Whether a polygon drawn with the paint lets nothing through where its picture is opaque.
    bool IsSolid(const Paint& paint) const;
    /// A convex one, of at most eight corners.
    void DrawPolygon(const Sprite* sprite, std::span<const Vertex> corners, const Paint& paint);
    void DrawPicture(PictureId picture, const Rect& place, Color color);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);

    /// Shows only what lies within the rectangle from here on.
    void Clip(const Rect& local);

    /// A drawing's unit in the node's space: 1 on a canvas, a hundredth in the court.
    float SpriteUnit() const;
    /// Pixels per unit at which to render letters. It changes in steps, so that a growing text reuses its glyphs.
    float LetterScale() const;
    /// The nearest point on the pixel grid, unless the node is turned or scaled.
    Vector2 Snap(Vector2 local) const;
    /// The sprite that a pressed or disabled control wants shown in place of `own`.
    const Sprite* Shown(const Sprite* own) const;

private:
    void Add(DrawList::Polygon polygon, std::span<const Vertex> corners, const Placement& placement);

    DrawList& list;
    const Stage::Item& item;
    Rect clip;
};

}  // namespace Engine
