/*
 * Places a sprite's extent in the painter's units, around the drawing's origin or shifted to its
 * middle; without a sprite nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    const Vector2 shift = centred ? sprite->extent.Center() : Vector2();
    const float unit = painter.SpriteUnit();
    const Rect place{(sprite->extent.min - shift) * unit, (sprite->extent.max - shift) * unit};
    painter.DrawSprite(sprite.get(), place, {color, additive});
}

}  // namespace Engine
