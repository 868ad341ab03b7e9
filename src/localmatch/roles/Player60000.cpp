/*
 * Lifts the ball to a fixed point near the net, tweens the player up to it, and smashes it when
 * the animation key comes. Dragging the ultimate button works apart from this: it stores an aim
 * and draws the predicted line, and letting go clears only the line. The lift stores the point
 * that the smash later checks the ball against, so the lift has to run first.
 */
#include "localmatch/roles/Player60000.h"

#include "game/GameMgr.h"
#include "game/view/UIAttackEffects.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/ILocalMatchScreen.h"
#include "localmatch/roles/AimLine.h"

namespace EXName {
namespace {

constexpr std::string_view UltimateSmashKey = "UltimateSmashKey";
/// Seconds from the take-off to the smash, which comes at the top of the leap.
constexpr float UltimatePerfectTime = 0.7f;
constexpr float LiftHeight = 5;
constexpr float FurthestAim = 8;
constexpr float SoundDelay = 0.05f;

}  // namespace

void Player60000::OnAwake() {
    RolePlayer::OnAwake();
    LineRenderer = GetNode().GetComponentInChildren<AimLine>();
    ILocalMatchScreen& screen = ILocalMatchScreen::Current();
    screen.OnSpaceDragUpdate().Add(this, &Player60000::OnSpaceDragUpdate);
    screen.OnSpaceDragState().Add(this, &Player60000::OnSpaceDragState);
}

void Player60000::OnSpaceDragUpdate(float angle) {
    // Maps the lower half circle to a distance from the net: 270 gives 90 / 180 * 8 = 4, and 360
    // gives 8. The floor of 181 keeps the aim a little beyond the net.
    const float FallPoint = (Clamp(angle, 181, 360) - 180) / 180 * FurthestAim;
    // Stored without a side; the smash turns it towards the opponent's half.
    UltimateSmashEndPos = Vector3(FallPoint, 0, 0);
    if (KestoBehaviour()) LineRenderer->points = KestoBehaviour()->GetSmashAttackLine(KestoPos(), *UltimateSmashEndPos);
}

void Player60000::OnSpaceDragState(bool isDragging) {
    if (!isDragging) LineRenderer->points.clear();
}

void Player60000::OnShowSpaceSkillEvent() {
    RolePlayer::OnShowSpaceSkillEvent();
    Kestova::GameMgr::WaitTime(*this, SoundDelay, [this] { PlayRoleSound(); });
}

void Player60000::OnAnimKey(std::string_view key) {
    RolePlayer::OnAnimKey(key);
    if (key == UltimateSkillKey) UltimateSkill();
    if (key == UltimateSmashKey && IsRallyOn()) UltimateSmash();
}

void Player60000::UltimateSkill() {
    BallTragetPos = {Side(), LiftHeight};
    KestoBehaviour()->PullBallAnim({BallTragetPos, 0});
    PlayerEffects::Show("Fx-HZ-Skill", Getpos(), PlayerEffects::HudLayer());

    // With Side() at 1 the ball goes to (1, 5), and an offset of (0.5, -1) would put the player at
    // (1.5, 4).
    smashBallOffse = BallTragetPos + Vector2(OffseUltimate.x * Side(), OffseUltimate.y);
    // The smash comes halfway through the tween, at 0.7 of 1.4 seconds.
    const float seconds = 2 * UltimatePerfectTime;
    // An earlier leap's tween would otherwise pull the same node towards another point.
    smashMoveY.Kill();
    smashMoveY = Tweens::MoveLocalY(GetNode(), smashBallOffse.y, seconds)
                     .SetEase(Kestova::GameConfigMgr::GameMainConfig().SmashMoveYCurve);
    smashMoveX.Kill();
    // Nearly all of the way is covered in the first half, so that the foot is at the ball even from the baseline.
    smashMoveX = Tweens::MoveLocalX(GetNode(), smashBallOffse.x, seconds)
                     .SetEase(Ease::OutExpo)
                     .OnUpdate({this, &KestoPlayer::MoveClamp});
    if (IsSelf()) EventManager::PostEvent(EventKey::Game_My_TakeOff);
}

void Player60000::UltimateSmash() {
    RecordUltimate();
    // The ball must be above the player and at exactly the x it was lifted to. If it has been
    // moved sideways, only the miss effect plays, though the ultimate is already recorded.
    if (KestoPos().y <= Getpos().y || KestoPos().x != BallTragetPos.x) {
        return GameMgr->ScreenEffectMgr().PerfectEffectCode.at(ChairType)->PlayeOneEffect(EColliderType::miss);
    }

    AttackBallData smash = PerfectStrike(EAttackBallType::SmashAttack);
    // Without a stored aim the smash lands at random in the last unit before the baseline.
    smash.FallPlanePoint = UltimateSmashEndPos.value_or(Vector3(Random::Range(HalfLength() - 1, HalfLength()), 0, 0));
    // An aim of 5 becomes x = -5 for a player whose Side() is 1.
    smash.FallPlanePoint.x *= -Side();
    smash.ForceChangeSpeedPer = 2;
    KestoBehaviour()->AttackBall(smash);
    CurAttackData = {};
}

}  // namespace EXName
