#include "hall/popups/UICashRewards.h"

#include "data/GameAwardData.h"
#include "game/GameMgr.h"
#include "game/popups/UIAwardView.h"
#include "hall/HallTexts.h"
#include "hall/Toasts.h"
#include "net/login/UINetLoading.h"
#include "services/web/NetMgr.h"

namespace Kestova {
namespace {

/// Just longer than the web channel waits.
constexpr float AnswerSeconds = 16;

}  // namespace

void UICashRewards::OnCreate() {
    HallPopup::OnCreate();
    CashRewardsConnect = GetNode().GetOrAddComponent<::CashRewardsConnect>();
    CashRewardsConnect->Action.Add(this, &UICashRewards::OnAnswer);
    GameMgr::Instance().RankNetMgr->ResisterErrorListener({this, &UICashRewards::GiveUp});
    button->onClick.Add(this, &UICashRewards::SendCode);
}

// The server spends the code at once, and only this window hears the answer: until then nothing may close it.
void UICashRewards::SendCode() {
    if (input->Value().empty()) return Toast(HallTexts::CodeMissing);
    isWaiting = true;
    UINetLoading::StartLoading(AnswerSeconds, {this, &UICashRewards::GiveUp});
    CashRewardsConnect->SendData(input->Value());
}

bool UICashRewards::StopWaiting() {
    if (isWaiting) UINetLoading::EndLoading();
    return std::exchange(isWaiting, false);
}

void UICashRewards::GiveUp() {
    if (StopWaiting()) Toast(HallTexts::NotConnected);
}

// The code is spent by now, so its reward does not wait for the player to confirm.
void UICashRewards::OnAnswer(const std::optional<ExchangeCodeGood>& good) {
    StopWaiting();
    if (good && good->CodeType == ExchangeCodeGood::Spent) return Toast(HallTexts::CodeSpent);
    if (!good || (good->CodeType == 0 && good->GoodNum == 0)) return Toast(HallTexts::CodeRefused);
    Log::Info(fmt::format("exchange code: type {}, amount {}", good->CodeType, good->GoodNum));
    const AwardItem reward{.type = static_cast<EAwardType>(good->CodeType), .num = good->GoodNum};
    GameAwardData::GetAward(reward);
    UIAwardView::ShowAwardViewData({reward}, Util::LoadLibrary(HallTexts::CodeReward), {}, true, false);
    Close();
}

}  // namespace Kestova
