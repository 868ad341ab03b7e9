#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite at its own size, hung by the drawing's origin.
class SpriteRenderer final : public Drawable {
public:
    void Fields(auto& field) {
        Drawable::Fields(field);
        field("sprite", sprite);
        field("additive", additive);
        field("centred", centred);
    }

    void Draw(Painter& painter) override;

    Asset<Sprite> sprite;
    bool additive = false;
    /// Hangs it by its middle instead.
    bool centred = false;
};

}  // namespace Engine
