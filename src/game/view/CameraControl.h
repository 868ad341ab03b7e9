#pragma once

#include "frame/patterns/Singletion.h"
#include "game/view/CameraShake.h"
#include "game/view/TransformData.h"

namespace Kestova {

/// Moves the court camera in on a player when the match is over, and back to where it began.
class CameraControl final : public MKBasic::Common::SceneSingletion<CameraControl> {
public:
    void Fields(auto& field) {
        field("ModelCamera", ModelCamera);
        field("UICamera", UICamera);
        field("moveXTime", moveXTime);
    }

    void ResetTransform();
    /// The close-up, which stays until `ResetTransform`. Only the x of `pos` counts.
    void ShotBehavior(Vector2 pos, float size);
    /// A knock-down asks for slow motion here; the camera grants none.
    void TheTimeScale(float /*inTime*/, float /*outTime*/) {}

    /// The node's own, unless set.
    Ref<Camera> ModelCamera;
    Ref<Camera> UICamera;
    Ref<Kestova::CameraShake> CameraShake;
    float moveXTime = 0.5f;

private:
    void OnCreate() override;
    void StopCloseUp();

    float initSize = 0;
    TransformData initData;
    Tween animMove;
    Tween animSize;
};

}  // namespace Kestova
