#pragma once

#include "engine/Engine.h"
#include "engine/render/Drawable.h"

namespace Kestova {

/// Shows everything on and below its node in grey, while it is enabled.
class UIEffect final : public Visual {
public:
    void Fields(auto& field) { field("OnAwakeEnabled", OnAwakeEnabled); }

    void Affect(Appearance& appearance, int) const override { appearance.grey = true; }

    bool OnAwakeEnabled = false;

private:
    void OnCreate() override { SetEnabled(OnAwakeEnabled); }
};

}  // namespace Kestova
