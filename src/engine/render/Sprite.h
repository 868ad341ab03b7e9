#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Pictures.h"

namespace Engine {

/// A picture's measures, read from its drawing. The pixels are loaded by the renderer, when it first draws them.
struct Sprite {
    static constexpr std::string_view Extension = ".png";
    static constexpr float UnitsPerCourtUnit = 100;

    static std::shared_ptr<Sprite> Read(const std::string& path);

    Vector2 Size() const { return extent.Size(); }

    std::string path;
    /// The file's name without its extension.
    std::string name;
    /// Where the picture lies around the drawing's origin, with y up.
    Rect extent;
    Insets border;
    float pixelsPerUnit = 1;
    PictureId picture = Pictures::Plain;
    /// Convex parts, in shares from the lower left, outside which every pixel is clear: only they are drawn. Empty
    /// for a picture that is drawn whole.
    std::vector<std::vector<Vector2>> shown;
    /// A convex part, in shares, in which every pixel is opaque, so that what lies under it need not be drawn.
    std::vector<Vector2> solid;
};

/// Sprites by name.
class SpriteAtlas {
public:
    static constexpr std::string_view Extension = ".spriteatlas";

    static std::shared_ptr<SpriteAtlas> Read(const std::string& path);

    /// Empty for a name that the atlas lacks.
    Asset<Sprite> Find(const std::string& name) const;
    const OrderedMap<std::string, Asset<Sprite>>& Sprites() const { return sprites; }

private:
    OrderedMap<std::string, Asset<Sprite>> sprites;
};

}  // namespace Engine
