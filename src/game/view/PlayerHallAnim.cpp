/*
 * Plays a random fidget soon after the role is shown and again after each wait of 10 to 30
 * seconds. A tap plays one in between without changing that rhythm.
 */
#include "game/view/PlayerHallAnim.h"

#include "data/GameDefine.h"

namespace {

constexpr float minWaitTime = 10;
constexpr float maxWaitTime = 30;
constexpr std::string_view LeisureAnimName = "Leisure_";

}  // namespace

Routine PlayerHallAnim::Idle() {
    co_await NextFrame();
    while (true) {
        RandomAnim();
        co_await Seconds(Random::Range(minWaitTime, maxWaitTime));
    }
}

// The states are the standing one and the numbered fidgets.
void PlayerHallAnim::RandomAnim() {
    if (!Animator) Animator = GetNode().GetComponentInChildren<Engine::Animator>();
    const int stateCount = static_cast<int>(Animator->StateNames().size());
    // Goes back to standing first, so that the trigger starts from there even when a fidget is
    // still playing.
    Animator->Play(GameDefine::AnimState_Standby);
    Animator->SetTrigger(fmt::format("{}{}", LeisureAnimName, Random::Range(1, stateCount)));
}
