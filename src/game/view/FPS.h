#pragma once

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace Kestova {

/// Shows the frames per second in the top right corner.
class FPS final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> label;
    int frames = 0;
    /// On the real clock.
    double nextReading = 0;
};

}  // namespace Kestova
