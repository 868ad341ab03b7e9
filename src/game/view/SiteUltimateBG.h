#pragma once

#include "game/MatchEnums.h"
#include "game/view/InterludeBase.h"

/// Holds the backdrop of each chair's ultimate, for the length of a match.
class SiteUltimateBG final : public Component {
public:
    /// A role may have no backdrop; its chair then shows none.
    void SetData(Kestova::EPlayerChair chair, int kind);
    void EnterAnim(Kestova::EPlayerChair chair) const;
    void ExitAnim(Kestova::EPlayerChair chair) const;

private:
    void OnCreate() override;
    void OnMinGameEnd() const;
    void OnGoHall() const { GetNode().DestroyNow(); }
    Ref<InterludeBase> BackdropOf(Kestova::EPlayerChair chair) const;

    Ref<InterludeBase> curLeftAnim;
    Ref<InterludeBase> curRightAnim;
};
