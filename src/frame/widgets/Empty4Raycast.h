#pragma once

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"

namespace MKBasic::UI {

/// Catches pointers over its node's rectangle, and costs nothing to draw.
class Empty4Raycast final : public Graphic {
public:
    void Draw(Painter&) override {}
};

}  // namespace MKBasic::UI
