#pragma once

#include "engine/Engine.h"
#include "engine/render/Drawable.h"

/// Draws a grid, and a path through the court, over a canvas that its node fills. The tuning asset switches each on.
class DrawRectangle final : public Drawable {
public:
    void Fields(auto& field) {
        field("rectColor", rectColor);
        field("lineColor", lineColor);
    }

    void Draw(Painter& painter) override;
    /// From the screen's lower left corner, in the units of the reference canvas.
    void drawRect(Painter& painter, const Rect& rect) const;

    /// Points of the court.
    static std::vector<Vector3>& path();

private:
    void OnStart() override;

    Color rectColor{0, 1, 0, 1};
    Color lineColor{0, 1, 0, 1};
    std::vector<Rect> rects;
};
