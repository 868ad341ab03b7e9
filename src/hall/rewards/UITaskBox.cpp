/*
 * Shows one chest on the activity bar and pays it out. UITask passes in the threshold and the
 * current activity, SetData turns them into a state, and GoState draws and stores that state. A
 * click on a claimable chest opens the award window, whose callback marks it claimed.
 */
#include "hall/rewards/UITaskBox.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/popups/UIAwardView.h"
#include "game/view/ImageMaterial.h"
#include "hall/Toasts.h"
#include "hall/rewards/UITask.h"

using namespace Kestova;

namespace {

constexpr int FirstChestRow = 1001;
constexpr int TooLittleActivityText = 4426;
constexpr int AlreadyOpenedText = 4427;

}  // namespace

void UITaskBox::OnCreate() {
    boxBtn->onClick.Add(this, &UITaskBox::Claim);
    ani = boxBtn->GetNode().GetComponent<Animator>();
}

const XmlConfig::ActiveCfg& UITaskBox::Rule() const {
    // boxId counts from zero, so chest 0 reads row 1001 and chest 2 reads row 1003.
    const XmlConfig::ActiveCfg* row = GameConfigMgr::ActiveConfig->GetByID(FirstChestRow + boxId);
    if (!row) Fail("the activity table has no chest {}", boxId);
    return *row;
}

void UITaskBox::SetData(int threshold, int activity) {
    activeText->SetText(std::to_string(threshold));
    if (activity < threshold) return GoState(Running);
    // A stored claim counts only once the threshold is reached; below it the chest is set to
    // Running whatever was stored.
    GoState(UserData::Instance().GetBobByID(boxId) == Claimed ? Claimed : Claimable);
}

void UITaskBox::GoState(int state) {
    curstate = state;
    // Each redraw also writes the state to the user data, which SetData reads back next time.
    UserData::Instance().ChangeBoxState(boxId, state);
    const ImageMaterial& gray = GameMgr::Instance().SpritesDiffuse();
    (state == Claimed ? gray : ImageMaterial()).ApplyTo(*boxImage);
    boxImage->sprite = box.at(state == Claimed ? 1 : 0);
    activeImage->SetActive(state == Running);
    gou->SetActive(state != Claimable);
    effect->SetActive(state == Claimable);
    ani->Play(state == Claimable ? "Move" : "Null");
}

void UITaskBox::Claim() {
    PlayClickAudio();
    // Refused clicks still explain themselves, with one text for an opened chest and another for
    // too little activity.
    if (curstate != Claimable)
        return Toast(curstate == Claimed ? AlreadyOpenedText : TooLittleActivityText, UITask::MostRefusals);
    const AwardItem contents{.type = static_cast<EAwardType>(Rule().awardtype), .num = Rule().awardcount};
    UIAwardView::ShowAwardViewData({contents}, Util::LoadLibrary(UITask::AwardTitle), {this, &UITaskBox::MarkClaimed},
                                   true, true);
}

// Storing the claim here is what makes the next SetData keep the chest open.
void UITaskBox::MarkClaimed() {
    GoState(Claimed);
    GameMgr::Report(fmt::format("Taskboxcomplete_{}", boxId + 1));
}
