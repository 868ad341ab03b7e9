/*
 * Applies skills and ultimates to the ball's flight. SkillBall changes the velocity, speed or look
 * of a strike, UseClonedBall adds decoys around the lob, and EndFlightSkills settles what the next
 * striker suffers. ShockWaveBall replaces the path with a level run, which UpdateShockWave then
 * watches on each path update. CurBallSkills is the shared record that ties these together:
 * contacts, wave and pulled ball are all recognised by what it contains.
 */
#include "data/GameConfigMgr.h"
#include "game/GameMgr.h"
#include "localmatch/ball/BallSkillEffects.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/ball/RigidbodyExtension.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "localmatch/skills/KestoSkillBase.h"

using Kestova::EDirection;
using Kestova::GameMgr;

namespace EXName {
namespace {

constexpr float HighLiftApex = 10;
constexpr float ComeNetMostRise = 2;

/// How much further, and higher, each decoy flies than its neighbour.
constexpr Vector2 DecoySpread{0.2f, 0.4f};
constexpr int MostShortDecoys = 9;
constexpr float DecoyScale = 0.25f;
constexpr float FaintDecoy = 0.5f;

constexpr float ShockWaveSpeed = 25;
constexpr float ShockWaveDropSpeed = 10;
/// A wave that would leave the court ends this far inside the baseline.
constexpr float ShockWaveBaselineMargin = 0.6f;
/// How far the ball goes on while it drops, and how far before that the wave gives out.
constexpr float ShockWaveDrop = 0.5f;
constexpr float ShockWaveReach = 1.5f;
constexpr int PlayerLayer = 13;
constexpr Vector3 KnockEffectOffset{0, 1.2f, 0};
constexpr float KnockEffectSeconds = 2;

/// The value of a player's equipped skill at its level.
std::string ValueOf(EBallSkill skill, const PlayerBehaviour& player) {
    // The value is text whose form depends on the skill: QuickBall reads one number, LightningBall
    // and ClonedBall a pair.
    return player.GetSkillBase(static_cast<int>(skill))->curLevleData->numerical;
}

}  // namespace

bool KestovaBehaviour::Carries(EBallSkill skill) const {
    return std::find(CurBallSkills.begin(), CurBallSkills.end(), skill) != CurBallSkills.end();
}

bool KestovaBehaviour::IsComeNetBall() const {
    return Carries(EBallSkill::ComeNetBall) || Carries(EBallSkill::ShockWaveBall);
}

bool KestovaBehaviour::IsTheRainBall() const {
    // Only a falling ball of the rain listens for strokes.
    return GetNode().GetComponent<Kestova::GameEnterCollider>() != nullptr;
}

void KestovaBehaviour::SkillBall(EBallSkill Skill, Vector3 InitPosition, PlayerBehaviour& player) {
    const auto report = [&] { SkillBallOver(static_cast<int>(Skill), player); };
    switch (Skill) {
        case EBallSkill::HighLiftBall:
            // The velocity is set before the report, so a listener that reads AddedV finds the new
            // lob.
            AddedV = UseHighLiftBall(InitPosition, player);
            report();
            break;
        case EBallSkill::ComeNetBall:
            AddedV = UseComeNetBall(InitPosition, player);
            report();
            break;
        case EBallSkill::LightningBall:
            lightningStriker = player;
            report();
            BallBase->SetLightBallEffect(true);
            break;
        case EBallSkill::QuickBall:
            // The value is a percentage of the present speed: 9 with a value of 20 becomes 10.8. A
            // second call would build on the raised speed.
            MoveSpeed += MoveSpeed * Parse<float>(ValueOf(Skill, player)) / 100;
            report();
            BallBase->SetQuickBallTrailEffect(true);
            break;
        case EBallSkill::ClonedBall:
            // Only reports the skill; the decoys themselves are made by UseClonedBall.
            if (CurAttackBallType != EAttackBallType::SmashAttack) report();
            break;
        case EBallSkill::MomentMoveBall:
            momentMoveBehaviour = GetNode().GetOrAddComponent<MomentMoveBehaviour>();
            momentMoveBehaviour->OnEnter();
            break;
        default: break;
    }
}

void KestovaBehaviour::SkillBallOver(int SkillID, PlayerBehaviour& player) {
    GameMgr::Instance().EXSkillAttackBall(SkillID, player);
}

void KestovaBehaviour::EndFlightSkills(PlayerBehaviour& nextStriker) {
    if (Carries(EBallSkill::LightningBall) && lastAttackPlayer != &nextStriker) {
        // The charge works only while its owner is still the last striker. If a shock wave has put
        // someone else in that place, the next striker is spared.
        if (!lightningStriker || lightningStriker != lastAttackPlayer) return;
        const Vector2 secondsAndPower = Util::StrToV2(ValueOf(EBallSkill::LightningBall, *lightningStriker));
        // The pair holds seconds first, but the call takes power first: 3 and 50 become (50, 3).
        nextStriker.LightningBehaviour(secondsAndPower.y, secondsAndPower.x);
    } else if (Carries(EBallSkill::MomentMoveBall) && momentMoveBehaviour) {
        momentMoveBehaviour->OnExit();
    }
}

// Lobs.

Vector3 KestovaBehaviour::LobAtNextPos(Vector3 from, const PlayerBehaviour& player, float apex) const {
    // The minus sign puts the landing on the other half: with a Side of 1 and a distance of 5 the
    // ball is aimed at x -5.
    const Vector3 landing{-player.Side() * NextBallPosX, 0, 0};
    return TowardsOpponent(RigidbodyExtension::CalculateAddedSpeed(from, landing, apex), player);
}

Vector3 KestovaBehaviour::UseHighLiftBall(Vector3 InitPosition, const PlayerBehaviour& player) const {
    return LobAtNextPos(InitPosition, player, HighLiftApex);
}

Vector3 KestovaBehaviour::UseComeNetBall(Vector3 InitPosition, const PlayerBehaviour& player) const {
    // The apex may be as low as the point of the strike, even below the top of the net, because
    // this ball passes through it.
    return LobAtNextPos(InitPosition, player, Random::Range(InitPosition.y, InitPosition.y + ComeNetMostRise));
}

void KestovaBehaviour::UseClonedBall(Vector3 InitPosition, const PlayerBehaviour& player) {
    AddedV = TowardsOpponent(AddedV, player);
    // GetWight and the apex below read the stored parabola, so it has to match the velocity first.
    UpdateParabola(AddedV, InitPosition);
    // The lob meets height 0 at two places, the left one first. A player on the right strikes to
    // the left and so lands at the first, one on the left at the second.
    const float landing = GetWight(0)[player.GetChairType() == EPlayerChair::Right ? 0 : 1];
    const glm::ivec2 counts = Util::StrToV2Int(ValueOf(EBallSkill::ClonedBall, player));
    const int lowOnes = Random::Range(1, MostShortDecoys + 1);

    for (int index = 0; index < counts.x + counts.y; ++index) {
        // The factor skips 0, which would be the real ball's own lob. With 5 decoys and lowOnes at
        // 2 the factors are -1, -2, 1, 2 and 3, so the first decoy's apex is 0.4 lower and the
        // last one's 1.2 higher.
        const Vector2 spread = DecoySpread * static_cast<float>(index < lowOnes ? -(index + 1) : index + 1 - lowOnes);
        const Vector2 velocity = RigidbodyExtension::CalculateAddedSpeed(InitPosition, {landing + spread.x, 0, 0},
                                                                         curParabolaVertex.y + spread.y);
        // Two levels above the skin is the model node, which is copied without this behaviour. The
        // copy hangs beside the ball and not under it, or it would be carried along by the ball's
        // own flight.
        const Ref<Node> model = Ball->Parent()->Parent()->Clone(GetNode().Parent());
        // Removed at once, before the decoy is moved, so that it cannot report a touch.
        model->GetComponentInChildren<Kestova::KestoSphereCollider>()->DestroyComponentNow();
        model->SetLocalScale(DecoyScale);
        model->SetPosition(InitPosition);
        const Ref<ClonedBehaviour> decoy = model->AddComponent<ClonedBehaviour>();
        decoy->TransVal = index < counts.x ? FaintDecoy : 1;
        decoy->SetPath(RigidbodyExtension::CalculateMovements(InitPosition, TowardsOpponent(velocity, player),
                                                              pathInterval, terrainClearance),
                       MoveSpeed);
    }
}

// Ultimates.

void KestovaBehaviour::ShockWaveBall(Vector3 position, PlayerBehaviour& player, float distance) {
    StopFollowing();
    lastAttackPlayer = player;
    const float direction = -player.Side();
    const float baseline = Kestova::GameConfigMgr::GameData->CommonNumData.areaLength();
    float endX = position.x + direction * distance;
    // Multiplying by the direction makes one test serve both sides. With a baseline of 9, a wave
    // from x 2 over a distance of 10 would end at 12 and is brought back to 8.4.
    if (endX * direction > baseline) endX = direction * (baseline - ShockWaveBaselineMargin);

    // Only the sign matters here: it tells Land which way to roll the ball.
    AddedV.x = direction;
    CurBallSkills.push_back(EBallSkill::ShockWaveBall);
    BallBase->SetImpactBallEffect(true, direction < 0 ? EDirection::Right : EDirection::Left);
    // The first leg is level and the second drops to the ground. UpdateShockWave relies on point 1
    // being the end of the level leg.
    path = {position, {endX, position.y, position.z}, {endX + direction * ShockWaveDrop, LandingHeight(), 0}};
    MoveSpeed = ShockWaveSpeed;
    GameMgr::Instance().EXGameData->IsServeBall = true;
    IsShockWaveDetection = true;
    SetPathStart();
    // Raised last, because listeners such as PlayerAIControl2 read the end of the path to plan
    // their answer.
    GameMgr::Instance().EXOnPlayerAttackBall(dynamic_cast<KestoPlayer*>(&player));
}

void KestovaBehaviour::UpdateShockWave() {
    if (!lastAttackPlayer || !IsShockWaveDetection) return;
    // At a low frame rate the ball can pass the wave's end without ever being seen near it.
    const bool hasPassedEnd = nextPoint > 1;
    if (hasPassedEnd || glm::distance(BallPosition(), path[1]) < ShockWaveDrop) {
        BallBase->SetImpactBallEffect(false, EDirection::Left);
        SetPathSpeed(ShockWaveDropSpeed);
        IsShockWaveDetection = false;
    } else {
        KnockDownPlayerAhead();
    }
}

void KestovaBehaviour::KnockDownPlayerAhead() {
    const auto isOtherPlayer = [this](const Collider& collider) {
        const Ref<PlayerBehaviour> player = collider.GetNode().GetComponent<PlayerBehaviour>();
        // The striker stands where the wave starts, so it is left out of the cast.
        return collider.GetNode().Layer() == PlayerLayer && player && player != lastAttackPlayer;
    };
    const std::optional<RayHit> hit =
        CastRay(BallPosition(), {-lastAttackPlayer->Side(), 0}, ShockWaveReach, isOtherPlayer);
    if (!hit) return;

    const Ref<PlayerBehaviour> victim = hit->collider->GetNode().GetComponent<PlayerBehaviour>();
    GameMgr::Instance().SoundEffectManger->CreateScreenEffect("Fx-ZOV-Skill-SJ", victim->Getpos() + KnockEffectOffset,
                                                              ScreenEffectMgr::parent(), KnockEffectSeconds);
    victim->OnHitBehaviour();
    BallBase->SetImpactBallEffect(false, EDirection::Left);
    // Without a last striker UpdateShockWave returns early, so a wave knocks down one player at
    // most.
    lastAttackPlayer = nullptr;
}

void KestovaBehaviour::PullBallAnim(Vector3 tarPosition) {
    // Once the rally has ended, a pull must not bring the ball back into play.
    if (GameStateMgr::Instance().GameState() == EGameState::MinGameEnd) return;
    SetPathStop();
    // The mark lets the pulled ball pass the net and lets InterruptPullBall recognise it. No wave
    // runs, since the path is empty and AnimationUpdate returns at once.
    CurBallSkills.push_back(EBallSkill::ShockWaveBall);
    GameMgr::Instance().EXGameData->IsServeBall = true;
    SetFollowing(tarPosition);
}

void KestovaBehaviour::InterruptPullBall() {
    // Balls of the rain are left out, and so is a ball that carries no mark, which would otherwise
    // end a normal rally in mid-flight.
    if (GameMgr::Instance().EXGameData->IsServeBall && !IsTheRainBall() && Carries(EBallSkill::ShockWaveBall)) Land();
}

}  // namespace EXName
