#pragma once

#include "engine/Engine.h"
#include "engine/render/Drawable.h"

namespace EXName {

/// Shows the line that a smash would take.
class AimLine final : public Drawable {
public:
    void Fields(auto& field) {
        Drawable::Fields(field);
        field("width", width);
    }

    void Draw(Painter& painter) override;

    /// In the court, wherever the node goes.
    std::vector<Vector3> points;
    float width = 0.1f;
};

}  // namespace EXName
