/*
 * Draws one task row and pays its gold. UITask fills the row through SetData, and GoState sets the
 * looks that depend on the claim state. Claim opens the award window, and its callback records the
 * claim and has UITask rebuild the whole list.
 */
#include "hall/rewards/UITaskItem.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/popups/UIAwardView.h"
#include "hall/Toasts.h"
#include "hall/rewards/UITask.h"

using namespace Kestova;

namespace {

constexpr int FirstDescription = 30000;
constexpr int UnfinishedText = 4425;

struct StateLook {
    int text;
    const char* color;
};

/// By `ClaimState`.
constexpr std::array<StateLook, 3> st{{{4422, "#FFFFFF"}, {4423, "#CFC4B5"}, {4424, "#F6EFD9"}}};

}  // namespace

void UITaskItem::OnCreate() {
    // The row must sit somewhere below a UITask, which it needs for the refresh after a claim.
    iTask = GetNode().GetComponentInParent<UITask>();
    btn->onClick.Add(this, &UITaskItem::Claim);
}

void UITaskItem::SetData(const XmlConfig::TaskData& rule, const TaskItem& task) {
    const int progress = task.pro.Value();
    id = rule.id;
    intrduce->SetText(Phrase(FirstDescription + id, rule.count));
    // The label is clamped, so progress of 7 on a task of 5 reads 5/5.
    sliderText->SetText(fmt::format("{0}/{1}", Clamp(progress, 0, rule.count), rule.count));
    awardGold->SetText(fmt::format("+{0}", rule.awardCount));
    active->SetText(fmt::format("+{0}", rule.activeValue));
    // One icon a task, so that neighbours differ; a task that the icons do not reach shows the first.
    icon->sprite = icons.at(static_cast<size_t>(id) < icons.size() ? id : 0);
    // The max keeps a count of zero from dividing by zero. Progress of 3 out of 5 gives 0.6.
    pro->SetValue(static_cast<float>(progress) / static_cast<float>(std::max(rule.count, 1)));
    GetNode().Child(0)->GetComponent<Image>()->sprite = bgs.at(progress >= rule.count ? 0 : 1);
    // Has to come after the bar is set, because GoState overrides it with a full bar for states
    // other than Running.
    GoState(task.state.Value());
}

void UITaskItem::GoState(int state) {
    curstate = state;
    stat->SetText(Util::LoadLibrary(st.at(state).text));
    stat->color = Util::StrToColor(st.at(state).color);
    btn->GetNode().SetActive(state != Claimed);
    btn->image->sprite = buts.at(state == Claimable ? 1 : 0);
    if (state != Running) pro->SetValue(1);
}

void UITaskItem::Claim() {
    PlayClickAudio();
    // A claimed row hides its button, so one refusal text is enough here.
    if (curstate != Claimable) return Toast(UnfinishedText, UITask::MostRefusals);
    const AwardItem gold{.type = EAwardType::Gold, .num = GameConfigMgr::TaskConfig->GetTaskByID(id)->awardCount};
    UIAwardView::ShowAwardViewData({gold}, Util::LoadLibrary(UITask::AwardTitle), {this, &UITaskItem::MarkClaimed},
                                   true, true);
}

void UITaskItem::MarkClaimed() {
    GameMgr::Report(fmt::format("Taskcomplete_{}", id + 1));
    // The claim must be recorded before the refresh, which reads the stored states.
    UserData::Instance().taskLocalData.ReciveTask(id, Claimed);
    // The refresh sorts again and may give this row another task, so id must not be used for the
    // claimed task after this call.
    iTask->UpdateView();
}
