#pragma once

#include "engine/Engine.h"
#include "engine/render/Drawable.h"

namespace Kestova {

/// Shows everything on and below its node in grey, while it is enabled.
class UIEffect final : public Visual {
public:
    void Fields(auto& field) { field("OnAwakeEnabled", OnAwakeEnabled); }

    /// Greys a node, or gives it its colours back.
    static void SetActive(Node& target, bool state) {
        const Ref<UIEffect> present = target.GetComponent<UIEffect>();
        if (state && !present) {
            const Ref<UIEffect> added = target.AddComponent<UIEffect>();
            // On a hidden node it is created later.
            added->OnAwakeEnabled = true;
            added->SetEnabled(true);
        } else if (!state && present) {
            present->DestroyComponentNow();
        }
    }

    /// The same, but by switching a component that stays, which a template may have put there already.
    static void Switch(Node& target, bool state) {
        const Ref<UIEffect> effect = target.GetOrAddComponent<UIEffect>();
        effect->OnAwakeEnabled = state;
        effect->SetEnabled(state);
    }

    void Affect(Appearance& appearance, int) const override { appearance.grey = true; }

    bool OnAwakeEnabled = false;

private:
    void OnCreate() override { SetEnabled(OnAwakeEnabled); }
};

}  // namespace Kestova
