/*
 * Throws the ball with a warp shot, and in the second order lets another press throw it again from
 * where it is. Animation keys drive the first throw: one pulls the ball to the right hand, the
 * next launches it. The second throw comes straight from the button, and a toggled flag tells the
 * two presses apart.
 */
#include "localmatch/roles/Player30000.h"

#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"

namespace EXName {
namespace {

constexpr float WarpSpeed = 10;
/// How much further and higher the second press sends the ball.
constexpr float SecondHop = 4;

}  // namespace

void Player30000::UseUltSecondOrder() {
    isUseOneOrderAttack = !isUseOneOrderAttack;
    if (isUseOneOrderAttack) return RoleSkill();
    // The button is spent even when the rally is over and no second shot is made.
    if (IsRallyOn()) SecondOrderAttack();
    SpendButton();
}

void Player30000::OnShowSpaceSkillEvent() {
    RolePlayer::OnShowSpaceSkillEvent();
    PlayerEffects::ShowWarpField((Getpos() + TowardsNet(1)).x);
    PlayRoleSound();
}

void Player30000::OnAnimKey(std::string_view key) {
    RolePlayer::OnAnimKey(key);
    if (!IsRallyOn()) return;
    if (key == PullBallKey) OnPullBallKey();
    if (key == UltimateSkillKey) OneOrderAttack();
}

void Player30000::OnPullBallKey() {
    KestoBehaviour()->PullBallAnim(SkeletonPoint->RightHand->Position());
}

AttackBallData Player30000::WarpShot() {
    AttackBallData shot = PerfectStrike(EAttackBallType::UltimateSkill);
    shot.attackSpeed = WarpSpeed;
    shot.BallSkillTypes = {EBallSkill::MomentMoveBall};
    return shot;
}

void Player30000::OneOrderAttack() {
    AttackBallData shot = WarpShot();
    shot.FallPlanePoint = {shot.GetAttackBallRandomFallPoint(), 0, 0};
    KestoBehaviour()->AttackBall(shot);
    RecordUltimate();
    // Every launch takes the backdrops down.
    EnterBackdrop();
}

void Player30000::SecondOrderAttack() {
    AttackBallData shot = WarpShot();
    // The ball itself turns a lob towards the striker's opponent.
    shot.FallPlanePoint = {KestoPos().x + SecondHop, 0, 0};
    // A ball at x = 2 and height 3 gets a fall point of 6 and a height of 7.
    shot.hight = KestoPos().y + SecondHop;
    KestoBehaviour()->AttackBall(shot);
}

void Player30000::OnGameOver() {
    RolePlayer::OnGameOver();
    // A flag left set would make the next ultimate's first press count as its second.
    isUseOneOrderAttack = false;
}

}  // namespace EXName
