/*
 * Runs a charge from animation keys: one key sets the animator's charge flag, a later one stores
 * the start position and lets the frame update push the player forward. Each update moves, rumbles
 * and looks for a player ahead, and the first step that reports the end sends the player back to
 * the stored start. That stored position, more than the charging flag, marks the ultimate as under
 * way: it turns the clamp off and gives a second press its other meaning.
 */
#include "localmatch/roles/Player20000.h"

#include "engine/scene/Collider.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"

namespace EXName {
namespace {

constexpr std::string_view AnimBoolBunt = "BUNT";
/// Units per second.
constexpr float buntSpeed = 8;
/// The reach of the horns.
constexpr float rayDistance = 1.1f;
constexpr int BrakingSteps = 3;
constexpr float RumbleSeconds = 0.03f;
constexpr float RumbleStrength = 0.03f;

}  // namespace

void Player20000::UseUltSecondOrder() {
    if (!BuntStartPos) return RoleSkill();
    SpendButton();
    isMeetBunt = false;
    // Movement stops at once, but the start stays stored for these three fixed steps, so the clamp
    // is still off while the player stands in the other half.
    WaitForTheDelay::WaitFixedFrame(*this, BrakingSteps, {this, &Player20000::ExitBuntBehaviour});
}

void Player20000::OnShowSpaceSkillEvent() {
    RolePlayer::OnShowSpaceSkillEvent();
    PlayRoleSound();
}

void Player20000::OnAnimKey(std::string_view key) {
    RolePlayer::OnAnimKey(key);
    if (key == GameDefine::KEY_ANIM_Skill_show_Start_C) m_Animator->SetBool(AnimBoolBunt, true);
    if (key == GameDefine::KEY_ANIM_Skill_show_End_C) StartBuntBehaviour();
}

void Player20000::StartBuntBehaviour() {
    // If the rally ended during the show, this clears the flag that the earlier key had set, and
    // no charge begins.
    m_Animator->SetBool(AnimBoolBunt, IsRallyOn());
    if (!IsRallyOn()) return;
    isMeetBunt = true;
    BuntStartPos = Vector2(Getpos());
    if (!BuntEffect) BuntEffect = PlayerEffects::AttachChargeDust(ChairType);
    if (BuntEffect) BuntEffect->SetActive(true);
    RecordUltimate();
}

void Player20000::OnUpdate() {
    RolePlayer::OnUpdate();
    if (isMeetBunt && !Charge()) ExitBuntBehaviour();
}

// Position times -Side() is negative on the own half and positive beyond the net. With Side() at
// 1, a start at x = 5 counts as -5, and the charge ends once x is below -HalfLength().
bool Player20000::Charge() {
    if (!IsRallyOn()) return false;
    SetPos(Getpos() + TowardsNet(buntSpeed * Time::Delta()));
    GameMgr->ShakeCamera(RumbleSeconds, RumbleStrength);
    // A bull that sets out from its own baseline is not out of the court.
    if (Getpos().x * -Side() > HalfLength()) return false;

    const Ref<PlayerBehaviour> victim = PlayerAhead();
    // With nobody ahead the charge goes on, unless this player has itself been knocked into the
    // hit clip.
    if (!victim) return CurAnimName() != GameDefine::AnimState_Hit;
    PlayerEffects::Show("Fx-NiuNiu-Skill-SJ", victim->Getpos(), PlayerEffects::HudLayer());
    victim->OnHitBehaviour();
    KestoBehaviour()->InterruptPullBall();
    return false;
}

Ref<PlayerBehaviour> Player20000::PlayerAhead() const {
    // The filter leaves out the caster's own body, which lies at the ray's origin, and anything on
    // the layer that is not a player.
    const auto hit = CastRay(Vector2(Getpos()), Vector2(TowardsNet(1)), rayDistance, [this](const Collider& body) {
        const Node& node = body.GetNode();
        return node.Layer() == groundLayer && &node != &GetNode() && node.GetComponent<PlayerBehaviour>();
    });
    return hit ? hit->collider->GetNode().GetComponent<PlayerBehaviour>() : nullptr;
}

void Player20000::ExitBuntBehaviour() {
    // Without a stored start there is nothing to undo, so game over or a delayed call after the
    // charge has ended changes nothing.
    if (!BuntStartPos) return;
    if (BuntEffect) BuntEffect->SetActive(false);
    m_Animator->SetBool(AnimBoolBunt, false);
    SetPos({*BuntStartPos, 0});
    BuntStartPos.reset();
    isMeetBunt = false;
    ExitBackdrop();
}

void Player20000::MoveClamp() {
    if (!BuntStartPos) RolePlayer::MoveClamp();
}

void Player20000::OnGameOver() {
    RolePlayer::OnGameOver();
    ExitBuntBehaviour();
}

void Player20000::OnDestroy() {
    RolePlayer::OnDestroy();
    if (BuntEffect) BuntEffect->DestroyNow();
}

}  // namespace EXName
