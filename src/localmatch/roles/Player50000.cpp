/*
 * Pulls the ball in front of the player on one animation key and drives it off as a shock wave on
 * the next. The distance is fixed by the order, but a second press during the wind-up can shorten
 * it. The wave reads the distance only when its key arrives, so a change up to then still counts.
 */
#include "localmatch/roles/Player50000.h"

#include "frame/helpers/WaitForTheDelay.h"
#include "localmatch/ball/KestovaBehaviour.h"

namespace EXName {
namespace {

constexpr std::string_view TaiChi = "TaiChi";
/// The share of that clip at which the push is about to come.
constexpr float JustBeforePush = 0.65f;
constexpr float SoundDelay = 0.1f;
constexpr Vector3 HeldAbove{0, 0.5f, 0};

}  // namespace

void Player50000::UseUltFirstOrder() {
    Distance = FirstOrderDistance;
    RolePlayer::UseUltFirstOrder();
}

void Player50000::UseUltSecondOrder() {
    isUseSecondOrder = !isUseSecondOrder;
    if (isUseSecondOrder) {
        Distance = FirstOrderDistance;
        return RoleSkill();
    }
    // Outside this clip the press only spends the button, and the wave keeps its distance of 4.
    if (CurAnimName() == TaiChi) {
        // The show may still hold time frozen, and the clip has to run on to its push key.
        Time::SetScale(1);
        Distance = FirstSecondDistance;
        m_Animator->Play(TaiChi, JustBeforePush);
    }
    SpendButton();
}

void Player50000::OnAnimKey(std::string_view key) {
    RolePlayer::OnAnimKey(key);
    if (!IsRallyOn()) return;
    if (key == PullBallKey) PullBallAnim();
    if (key == UltimateSkillKey) UltimateSkill();
}

void Player50000::PullBallAnim() {
    PlayerEffects::Show("Fx-ZOV-Skill", Getpos(), ScreenAnchor(), ChairType == EPlayerChair::Right);
    WaitForTheDelay::WaitTime(*this, SoundDelay, [this] { PlayRoleSound(); });
    RecordUltimate();
    // With Side() at 1, a player at x = 4 draws the ball to x = 3, half a unit above its own
    // position.
    KestoBehaviour()->PullBallAnim(Getpos() + TowardsNet(1) + HeldAbove);
}

void Player50000::UltimateSkill() {
    // The button goes dark here, so the next press is a first one again.
    isUseSecondOrder = false;
    SpendButton();
    const Vector3 hand = SkeletonPoint->RightHand->Position();
    KestoBehaviour()->ShockWaveBall({hand.x, hand.y, 0}, *this, Distance);
}

void Player50000::OnGameOver() {
    RolePlayer::OnGameOver();
    // Covers a game that ends before the wave's key has cleared the flag.
    isUseSecondOrder = false;
}

}  // namespace EXName
