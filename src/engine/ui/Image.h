#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct Paint;

/// `Stretch` slices a sprite that has a border. `Fit` keeps its proportions inside the rectangle, `Cover` keeps them
/// and crops it to the rectangle.
enum class ImageFit { Stretch, Fit, Cover, Tile };
ENUM_NAMES(ImageFit, Stretch, Fit, Cover, Tile)

/// Where a partly filled image starts. The round ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
ENUM_NAMES(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A sprite over its node's rectangle. Without a sprite it is a plain colour.
class Image : public Graphic {
public:
    void Fields(auto& field) {
        Graphic::Fields(field);
        field("sprite", sprite);
        field("fit", fit);
        field("fill", fill);
        field("fillFrom", fillFrom);
        field("grey", grey);
        field("additive", additive);
        field("outline", outline);
        field("outlineColor", outlineColor);
    }

    void Draw(Painter& painter) override;
    Vector2 PreferredSize(float width) const override;

    void SetFill(float share) { fill = Clamp01(share); }
    /// Gives the node the sprite's size.
    void SetNativeSize();

    Asset<Sprite> sprite;
    ImageFit fit = ImageFit::Stretch;
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    bool grey = false;
    bool additive = false;
    /// Width in canvas units.
    float outline = 0;
    Color outlineColor = Black;

private:
    Rect Place(const Sprite* shown) const;
    void DrawBody(Painter& painter, const Sprite* shown, const Rect& place, const Paint& paint) const;
    void DrawSector(Painter& painter, const Sprite* shown, const Rect& place, const Paint& paint) const;
};

}  // namespace Engine
