#pragma once

#include <functional>
#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

/// Words in its node's rectangle. It understands `<color=#rrggbb>...</color>`, and lets pointers through by default.
class Text : public Graphic {
public:
    Text() { blocksPointer = false; }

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
    /// Where a caret before that character of a single line stands, in the node's space.
    float CaretX(size_t index);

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
    TextLayout::Request Request(Vector2 room) const;
    void DrawLetters(Painter& painter, float outlineWidth, Vector2 offset, bool isFill) const;
    Vector2 OriginOf(const TextLayout::Letter& letter) const;

    std::string text;
    bool isLiteral = false;
    mutable std::optional<std::string> translated;
    TextLayout drawn;
    mutable TextLayout measured;
};

}  // namespace Engine
