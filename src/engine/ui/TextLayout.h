#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Glyphs.h"

namespace Engine {

/// A text broken into lines. It is worked out again only when the request changes.
class TextLayout {
public:
    static constexpr float LineHeight = 1.2f;

    struct Request {
        Font font = Font::Body;
        float size = 0;
        float lineSpacing = 1;
        bool tags = false;
        bool wrap = false;
        bool shrink = false;
        /// 0 for an axis without limit.
        Vector2 room;

        bool operator==(const Request&) const = default;
    };

    /// Lengths are shares of the font's size.
    struct Letter {
        char32_t code = 0;
        std::optional<Color> color;
        float advance = 0;
        float x = 0;
        int line = 0;
    };

    void Update(const std::string& newText, const Request& newRequest);

    /// What the lines take up, at `size`.
    Vector2 Extent() const;

    std::vector<Letter> letters;
    std::vector<float> lineWidths;
    /// Less than was asked for when the text had to shrink.
    float size = 0;

private:
    void ReadLetters();
    void BreakLines();
    void KeepLastLinesCompany(std::vector<size_t>& ends, const std::vector<bool>& wrapped, float widest) const;
    void PlaceLine(size_t first, size_t end);
    bool Fits() const;

    std::string text;
    Request request;
};

}  // namespace Engine
