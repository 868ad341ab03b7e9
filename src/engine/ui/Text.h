#pragma once

#include <functional>
#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class Font { Body, Title };
ENUM_NAMES(Font, Body, Title)

/// Words in its node's rectangle. It understands `<color=#rrggbb>...</color>`, and lets pointers through by default.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    void Fields(auto& field) {
        Graphic::Fields(field);
        field("text", text);
        field("font", font);
        field("size", size);
        field("align", align);
        field("wrap", wrap);
        field("shrink", shrink);
        field("lineSpacing", lineSpacing);
        field("tags", tags);
        field("outline", outline);
        field("outlineColor", outlineColor);
        field("shadow", shadow);
    }

    /// Looks up the texts that templates write as "@" and a number. What code sets is shown as it is.
    static void SetTranslator(std::function<std::string(int id)> translator);

    const std::string& GetText() const;
    void SetText(std::string newText);

    void Draw(Painter& painter) override;
    Vector2 PreferredSize(float width) const override;

    Font font = Font::Body;
    float size = 24;
    Alignment align = Alignment::Center;
    bool wrap = false;
    /// Makes the letters smaller where they would not fit the rectangle.
    bool shrink = true;
    float lineSpacing = 1;
    /// Off for what a player typed.
    bool tags = true;
    /// Width in canvas units.
    float outline = 0;
    Color outlineColor = Black;
    /// Offset of a copy in the outline's colour.
    Vector2 shadow;

private:
    std::string text;
};

}  // namespace Engine
