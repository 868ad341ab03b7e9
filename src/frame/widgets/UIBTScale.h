#pragma once

#include "engine/Engine.h"
#include "engine/ui/Pointer.h"

/// Makes a button duck and spring back when it is pressed.
class UIBTScale final : public Component, public PointerHandler {
public:
    void Fields(auto& field) {
        field("rectTransform", rectTransform);
        field("inTime", inTime);
        field("outTime", outTime);
    }

    bool Wants(PointerAction action) const override { return action == PointerAction::Down; }
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    /// What is scaled; by default this node.
    Ref<Node> rectTransform;
    float inTime = 0.15f;
    float outTime = 0.1f;

private:
    void OnCreate() override;
    void SpringBack();

    Vector3 initScale{1};
    Tween anim;
};
