/*
 * Shuts a curtain over the match, shows a caption after a delay, then slides the two halves apart
 * and closes the window. OnState reports true on entry and false when the opening begins, before
 * the halves have moved. ShowCaption sets isMeetColse and OnExit uses it up.
 */
#include "matchui/tutorial/InterludeGuideRoleAnim.h"

#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/profile/UserData.h"
#include "engine/ui/Canvas.h"
#include "localmatch/match/GameStateMgr.h"
#include "matchui/tutorial/UIGuideMgr.h"

using namespace Kestova;
using MKBasic::UI::UIBase;

namespace {

constexpr float CaptionDelay = 3;
constexpr float CaptionFadeSeconds = 0.55f;

}  // namespace

void InterludeGuideRoleAnim::OnStart() {
    skipGuide->onClick.Add(this, &InterludeGuideRoleAnim::OnSkipGuide);
    Music::SwitchTrack(Music::MatchMusic, Music::HallMusic);
}

void InterludeGuideRoleAnim::OnEnter() {
    AnimRoot->SetActive(true);
    OnState(true);
    Run(ShowCaption());
}

Routine InterludeGuideRoleAnim::ShowCaption() {
    co_await RealSeconds(CaptionDelay);
    isMeetColse = true;
    textRect->SetActive(true);
    UIBase::PlayFadeAnim(textRect->GetOrAddComponent<CanvasGroup>(), CaptionFadeSeconds);
    skipGuide->GetNode().SetActive(GameConfigMgr::GameMainConfig().testActive);
}

void InterludeGuideRoleAnim::OnExit() {
    // An exit asked for before the caption is dropped, not kept for later, and a second call while
    // the curtain opens does nothing.
    if (!std::exchange(isMeetColse, false)) return;
    animTween = Tweens::Scale(AnimRoot, {1, 0, 1}, exitTime);
    OnState(false);
    for (Node* node : {textRect.Get(), &skipGuide->GetNode(), &ImageBG->GetNode()}) node->SetActive(false);

    const float screenHeight = GetNode().Size().y;
    Tweens::MoveLocalY(maskDown, -screenHeight, exitMaskTime);
    Tweens::MoveLocalY(maskUp, screenHeight, exitMaskTime)
        .OnComplete({GetNode().GetComponent<UIBase>().Get(), &UIBase::Close});
}

void InterludeGuideRoleAnim::OnSkipGuide() {
    if (!isMeetColse) return;
    UIGuideMgr::Instance().SaveAllGuideData();
    UserData::Instance().SaveAllGuideData();
    EXName::GameStateMgr::Instance().SetGameState(EGameState::ExitGame);
    // Has to come before OnExit, which reads it for both halves: 1.25 seconds become 2.5.
    exitMaskTime *= 2;
    OnExit();
}
