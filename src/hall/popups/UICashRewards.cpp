#include "hall/popups/UICashRewards.h"

#include "data/GameAwardData.h"
#include "game/popups/UIAwardView.h"
#include "hall/HallTexts.h"

namespace Kestova {

void UICashRewards::OnCreate() {
    HallPopup::OnCreate();
    CashRewardsConnect = GetNode().GetOrAddComponent<::CashRewardsConnect>();
    CashRewardsConnect->Action.Add(this, &UICashRewards::OnAnswer);
    button->onClick.Add(this, &UICashRewards::SendCode);
}

void UICashRewards::SendCode() {
    if (input->Value().empty()) return HallTexts::Refuse(HallTexts::CodeMissing);
    CashRewardsConnect->SendData(input->Value());
}

// The code is spent by now, so its reward does not wait for the player to confirm.
void UICashRewards::OnAnswer(const std::optional<ExchangeCodeGood>& good) {
    if (!good || (good->CodeType == 0 && good->GoodNum == 0)) return HallTexts::Refuse(HallTexts::CodeRefused);
    Log::Info(fmt::format("exchange code: type {}, amount {}", good->CodeType, good->GoodNum));
    const AwardItem reward{.type = static_cast<EAwardType>(good->CodeType), .num = good->GoodNum};
    GameAwardData::GetAward(reward);
    UIAwardView::ShowAwardViewData({reward}, Util::LoadLibrary(HallTexts::CodeReward), {}, true, false);
    Close();
}

}  // namespace Kestova
