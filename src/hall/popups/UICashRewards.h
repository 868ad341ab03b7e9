#pragma once

#include "engine/ui/InputField.h"
#include "hall/popups/HallPopup.h"
#include "services/web/CashRewardsConnect.h"

namespace Kestova {

/// Trades an exchange code for its reward.
class UICashRewards final : public HallPopup {
public:
    void Fields(auto& field) {
        HallPopup::Fields(field);
        field("input", input);
        field("button", button);
    }

private:
    void OnCreate() override;
    void SendCode();
    /// False when no answer was awaited.
    bool StopWaiting();
    void GiveUp();
    void OnAnswer(const std::optional<ExchangeCodeGood>& good);

    Ref<::CashRewardsConnect> CashRewardsConnect;
    Ref<InputField> input;
    Ref<Button> button;
    bool isWaiting = false;
};

}  // namespace Kestova
