/*
 * Keeps two currency labels in step with the player profile, filling them once on creation and
 * again on each user-data event.
 */
#include "hall/rewards/Purse.h"

#include "frame/events/EventManager.h"
#include "hall/Shortcuts.h"
#include "matchui/widgets/Pop.h"

namespace Kestova {
namespace {

constexpr float GainScale = 1.4f;

void ShowBalance(Text& counter, int balance) {
    // A label that holds no number falls back to the new balance, so it never jumps. Going from
    // 120 to 150 jumps; 150 to 120 only rewrites the text.
    if (TryParse<int>(counter.GetText()).value_or(balance) < balance) Pop(counter.GetNode(), GainScale);
    counter.SetText(std::to_string(balance));
}

}  // namespace

void Purse::OnCreate() {
    // The template's numbers are no balance to have grown from.
    goldText->SetText("");
    couponText->SetText("");
    ShowBalances();
    EventManager::RegisterEvent(EventKey::USER_DATA_Update, {this, &Purse::ShowBalances});
}

void Purse::ShowBalances() {
    const PlayerData& profile = Profile();
    ShowBalance(*goldText, profile.playerGold.Value());
    ShowBalance(*couponText, profile.playerCoupon.Value());
}

}  // namespace Kestova
