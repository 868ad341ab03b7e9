#pragma once

#include "engine/ui/Control.h"
#include "frame/windows/UIBase.h"
#include "game/popups/UIGrading.h"

namespace Kestova {

/// Shows the star that a networked match has won or cost, and leads on to the hall.
class UIGameOverGrading final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        UIBase::Fields(field);
        field("UIGrading", UIGrading);
        field("winShow", winShow);
        field("loseShow", loseShow);
        field("close", close);
        field("scaleTime", scaleTime);
        field("addStarDelay", addStarDelay);
        field("scaleCurve", scaleCurve);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine BlinkName();

    Ref<Kestova::UIGrading> UIGrading;
    Ref<Node> winShow, loseShow;
    Ref<Button> close;
    /// Seconds in which the badge lands, and until its name appears.
    float scaleTime = 0.5f;
    float addStarDelay = 0.5f;
    Curve scaleCurve;

    int oldLevel = 0;
    int newLevel = 0;
    bool IsWin = false;
};

}  // namespace Kestova
