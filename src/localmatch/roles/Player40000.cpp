/*
 * Builds a rain from clones of the ball plus the ball itself, then drops them one after another
 * from a coroutine. The order chosen sets the number of clones and the fall speed before the
 * shared ultimate starts, and the animation key later reads both. The list of balls is posted in
 * an event before the first one falls. A ball reaching the ground stops further drops, and game
 * over or destruction clears the list.
 */
#include "localmatch/roles/Player40000.h"

#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/roles/RoleSkillClonedBall.h"

namespace EXName {
namespace {

constexpr float DecoyRadius = 0.2f;
/// Fixed steps between two balls; the longest is never drawn.
constexpr int ShortestGap = 30;
constexpr int LongestGap = 60;

}  // namespace

void Player40000::OnAwake() {
    RolePlayer::OnAwake();
    EventManager::RegisterEvent(EventKey::Game_Ball_Plane, {this, &Player40000::OnBallPlane});
}

void Player40000::UseUltFirstOrder() {
    rainCount = 3;
    speed = 3;
    RolePlayer::UseUltFirstOrder();
}

void Player40000::UseUltSecondOrder() {
    rainCount = 4;
    speed = 4;
    // This goes to the base version on purpose: this class's own first order would set the count
    // and speed back to 3.
    RolePlayer::UseUltFirstOrder();
}

void Player40000::OnShowSpaceSkillEvent() {
    RolePlayer::OnShowSpaceSkillEvent();
    PlayerEffects::ShowRainCloud(ChairType);
    PlayRoleSound();
}

void Player40000::OnAnimKey(std::string_view key) {
    RolePlayer::OnAnimKey(key);
    if (key == UltimateSkillKey && IsRallyOn()) UltimateSkill();
}

void Player40000::UltimateSkill() {
    PlayerEffects::Show("Fx-NSX-Skill", Getpos(), ScreenAnchor());
    // A rain still dropping from an earlier ultimate must not go on beside the new one.
    rain.Stop();
    rain = Run(CreateSkillBall());
}

Routine Player40000::CreateSkillBall() {
    GatherRain();
    RecordUltimate();
    EventMessageArgs args(EventKey::Game_BallType_AI_RianModel, cloneds);
    args.AddOrReplaceMessage(EventKey::Game_BallType_AI_Rian_Player, Ref<PlayerBehaviour>(this));
    EventManager::PostEvent(EventKey::Game_BallType_AI, args);

    // The loop suspends between drops, and clearing the rain meanwhile empties the member, so it
    // walks a copy.
    const std::vector<Ref<Node>> waiting = cloneds;
    for (const Ref<Node>& ball : waiting) {
        // A decoy may have burst while it waited, so a ball that is gone is skipped without a
        // pause.
        const Ref<RoleSkillClonedBall> drop = ball ? ball->GetComponentInChildren<RoleSkillClonedBall>() : nullptr;
        if (!drop) continue;
        drop->StartMove();
        // The upper bound is exclusive, so the pause is 30 to 59 fixed steps.
        for (int gap = Random::Range(ShortestGap, LongestGap); gap > 0; --gap) co_await NextFixedStep();
    }
}

Vector3 Player40000::GetRandomPos() const {
    constexpr Vector3 Overhead{0, 8, 0};
    return Overhead + TowardsNet(Random::Range(0.0f, HalfLength()));
}

void Player40000::GatherRain() {
    ClearCloned();
    GameData->IsServeBall = true;
    const Ref<KestovaBehaviour> ball = KestoBehaviour();
    ball->BallBase->ResetState();
    ball->SetPathStop();

    // The decoys go in before the real ball, which puts it last in the list and so last to fall. A
    // count of 3 makes four balls.
    for (int made = 0; made < rainCount; ++made) {
        const Ref<Node> decoy = ball->cloningRoot->Clone(GameData->ModelRoot());
        const auto collider = decoy->GetComponentInChildren<Kestova::KestoSphereCollider>();
        collider->Key = GameDefine::Collider_Ball_Cloned;
        collider->Radius = DecoyRadius;
        // The component sits on the collider's node, while the whole clone is what moves.
        AddToRain(*decoy, collider->GetNode());
    }
    // The other bear's rain may hold the ball already.
    if (const auto earlier = ball->GetNode().GetComponent<RoleSkillClonedBall>()) earlier->DestroyComponentNow();
    AddToRain(ball->GetNode(), ball->GetNode());
}

void Player40000::AddToRain(Node& ball, Node& carrier) {
    carrier.AddComponent<RoleSkillClonedBall>()->SetData(*this, ball, speed);
    cloneds.emplace_back(ball);
    KestoBehaviour()->RainClonedBall.emplace_back(ball);
}

void Player40000::ClearCloned() {
    // The member is emptied before the first ball is ended, so the list is already clear if that
    // call leads back here.
    for (const Ref<Node>& ball : std::exchange(cloneds, {})) {
        if (ball) ColliderClonedBallOver(*ball);
    }
}

void Player40000::OnGameOver() {
    RolePlayer::OnGameOver();
    ClearCloned();
}

void Player40000::OnDestroy() {
    RolePlayer::OnDestroy();
    ClearCloned();
}

}  // namespace EXName
