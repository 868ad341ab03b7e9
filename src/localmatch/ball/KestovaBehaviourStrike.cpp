/*
 * Turns one strike into the ball's next flight: it settles what the last strike left, fixes speed
 * and velocity, plans the path as a lob or a line, and then tells the rest of the game. AttackBall
 * drives this in a fixed order, since the planners read the velocity and position that the steps
 * before them leave. The aiming helpers work out a velocity as if towards +x, and TowardsOpponent
 * turns it round for the right player. The path's points come from RigidbodyExtension.
 */
#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/profile/UserData.h"
#include "engine/platform/Device.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/view/UIAttackEffects.h"
#include "localmatch/ai/AIBallData.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/ball/RigidbodyExtension.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"

using Kestova::GameConfigMgr;
using Kestova::GameMgr;

namespace EXName {
namespace {

constexpr float DefaultLobSpeed = 8.2f;
constexpr float DefaultSmashSpeed = 13.1f;
/// The drawn apex of a ball that is struck at a baseline, and what a header adds to any.
constexpr float BaselineApex = 8;
constexpr Vector2 HeaderLift{0.2f, 1};
constexpr int NetTries = 3;

constexpr float SmashShakeAmount = 0.25f;
constexpr float SmashShakeLeast = 0.2f;
constexpr float SmashShakePerHalfCourt = 0.25f;
constexpr float HitEffectSeconds = 1;

float HalfCourt() {
    return GameConfigMgr::GameData->CommonNumData.areaLength();
}

bool IsSmash(const AttackBallData& data) {
    return data.AttackBallType == EAttackBallType::SmashAttack;
}

bool IsPerfect(const AttackBallData& data) {
    return data.ColliderType == EColliderType::perfect;
}

// An attackSpeed of 0 stands for the stroke's default. A perfect hit scales either: a lob without
// its own speed and a perfectSpeedPer of 1.5 gives 8.2 * 1.5 = 12.3.
float SpeedOf(const AttackBallData& data) {
    const float usual = IsSmash(data) ? DefaultSmashSpeed : DefaultLobSpeed;
    const float speed = data.attackSpeed != 0 ? data.attackSpeed : usual;
    return IsPerfect(data) ? speed * GameConfigMgr::GameMainConfig().perfectSpeedPer : speed;
}

int SoundOf(const AttackBallData& data) {
    namespace Music = Kestova::Music;
    const bool isMiss = data.ColliderType == EColliderType::miss;
    if (IsSmash(data)) return isMiss ? Music::SmashMiss : Music::Smash;
    if (IsPerfect(data)) return Music::Perfect;
    return isMiss ? Music::Miss : Music::Kick;
}

}  // namespace

void KestovaBehaviour::AttackBall(const AttackBallData& record) {
    if (GameStateMgr::Instance().GameState() == EGameState::MinGameEnd) return;
    // Those who hear of the strike may begin the striker's next record.
    const AttackBallData data = record;
    PlayerBehaviour& striker = *data.player;
    DismissBackdrops();
    ResetBallState(striker);

    MoveSpeed = SpeedOf(data);
    CurBallSkills = data.BallSkillTypes;
    CurAttackBallType = data.AttackBallType;
    EPathType = data.PathType;
    // In force mode AddedV is left for PlanLob to fill from attackForce, which is used as it is,
    // without being turned towards the opponent.
    if (!data.isForceMode) AddedV = TowardsOpponent(UseFallPlaneBall(data), striker);
    for (const EBallSkill skill : data.BallSkillTypes) SkillBall(skill, BallPosition(), striker);

    // Settled only after the skills have run, so a path type that they leave in the member counts.
    // Only none falls back on the stroke.
    if (EPathType == EPathType::none) EPathType = IsSmash(data) ? EPathType::line : EPathType::parabola;
    if (EPathType == EPathType::parabola) {
        PlanLob(data);
    } else {
        PlanSmash(data);
    }
    const Vector3 struckAt = BallPosition();
    GameMgr::Instance().SoundEffectManger->CreateScreenEffect(IsPerfect(data) ? "Fx-wanmei" : "UI/Fx-PuTongJQ",
                                                              struckAt, ScreenEffectMgr::parent(), HitEffectSeconds);
    SetPathStart();
    if (Carries(EBallSkill::ClonedBall) && !IsSmash(data)) UseClonedBall(struckAt, striker);

    AnnounceStrike(data);
    RandomNextBallPosX();
    Kestova::Music::PlayEffect(SoundOf(data));
    if (IsPerfect(data) && !IsSmash(data) && striker.IsSelf()) Device::Vibrate(Device::Haptic::Tick);
    if (striker.IsSelf() || striker.IsEnemy()) ShowGrade(data);
    BallBase->AttactState();
}

void KestovaBehaviour::ResetBallState(PlayerBehaviour& player) {
    StopFollowing();
    BallBase->ResetState();
    EndFlightSkills(player);
    CurBallState = EBallState::None;
    IsShockWaveDetection = false;
    // Must come before the next line, which overwrites the striker whose smash is being judged.
    PunishSmashReturn(player);
    lastAttackPlayer = player;
    smashPause.Stop();
    SetPathPause(false);
}

// Acts on the player who now returns the ball, by the previous striker's count of smashes in a
// row. Nothing happens without a previous striker, after a stroke other than a smash, or when both
// strikes come from the same side. The knock-down takes its count or more, the repel exactly its
// own.
void KestovaBehaviour::PunishSmashReturn(PlayerBehaviour& player) const {
    if (!lastAttackPlayer || lastAttackPlayer->curAttackState != EAttackBallType::SmashAttack) return;
    if (lastAttackPlayer->GetChairType() == player.GetChairType()) return;
    const int series = lastAttackPlayer->GameRecord().curSeriesSmashAttackCount;
    if (series >= Kestova::MatchData::SmashesThatKnockDown) {
        player.PlayerStateBase->EnterState(EPlayerState::StateHit);
    } else if (series == Kestova::MatchData::SmashesThatRepel) {
        player.PlayerStateBase->EnterState(EPlayerState::StateRepel);
    }
}

void KestovaBehaviour::PlanLob(const AttackBallData& data) {
    if (data.isForceMode) AddedV = data.attackForce;
    UpdateParabola(AddedV, BallPosition());
    path = RigidbodyExtension::CalculateMovements(BallPosition(), AddedV, pathInterval, LandingHeight());
}

void KestovaBehaviour::PlanSmash(const AttackBallData& data) {
    CurSmashAttackStartPos = BallPosition();
    CurSmashAttackEndPos = {data.FallPlanePoint.x, LandingHeight(), data.FallPlanePoint.z};
    path = RigidbodyExtension::SmashAttack(CurSmashAttackStartPos, CurSmashAttackEndPos);

    if (data.player->IsSelf()) Device::Vibrate(Device::Haptic::Tick);
    const float reach = std::abs(GetPathStartPoint() - GetPathFallPlanePoint());
    // Starts at 0.2 and grows by 0.25 per half court: a reach of two half courts gives 0.2 + 2 *
    // 0.25 = 0.7. Without any reach there is no shake.
    const float shake = reach == 0 ? 0 : SmashShakeLeast + reach / HalfCourt() * SmashShakePerHalfCourt;
    GameMgr::Instance().ShakeCameraSize(shake, SmashShakeAmount);
}

void KestovaBehaviour::AnnounceStrike(const AttackBallData& data) {
    AIBallData::Instance().UpdateData();
    GameMgr& game = GameMgr::Instance();
    game.EXAttackBall(data.player, data.AttackBallType);
    game.EXOnPlayerAttackBall(data.player.As<KestoPlayer>());
    // The exchange raises the flag before the event goes out, and posts the event only if the flag
    // was down. Until it is up, KestoCubeCollider ignores the ball.
    if (!std::exchange(game.EXGameData->IsServeBall, true)) EventManager::PostEvent(EventKey::Game_Ball_Serve);
}

void KestovaBehaviour::ShowGrade(const AttackBallData& data) {
    const EPlayerChair chair = data.player->GetChairType();
    GameMgr::Instance().ScreenEffectMgr().PerfectEffectCode[chair]->PlayeOneEffect(data.ColliderType);
    if (IsSmash(data)) {
        data.player->OnMinDougCount();
    } else if (data.AttackBallType != EAttackBallType::UltimateSkill) {
        data.player->OnAddDougCount();
    }
}

// Aiming.

Vector3 KestovaBehaviour::TowardsOpponent(Vector2 velocity, const PlayerBehaviour& striker) {
    // CalculateAddedSpeed yields an x of 0 or more, so only the right player's needs turning: (5,
    // 7) becomes (-5, 7, 0).
    return {striker.GetChairType() == EPlayerChair::Right ? -std::abs(velocity.x) : velocity.x, velocity.y, 0};
}

float KestovaBehaviour::DrawLandingDistance() {
    const std::vector<Vector2>& ranges = GameConfigMgr::GameMainConfig().BallFallPointRange;
    const int tier = Kestova::UserData::Instance().GetLocalGameData().kind;
    // Tiers count from 1 and are held within the table: with three ranges, a kind of 0 draws from
    // the first and 7 from the third. An empty table makes at() throw.
    const Vector2 range = ranges.at(Clamp(tier, 1, static_cast<int>(ranges.size())) - 1);
    return Random::Range(range.x, range.y);
}

float KestovaBehaviour::RandomBallHight(Vector3, const PlayerBehaviour& player) const {
    const float netHeight = GameConfigMgr::GameData->CommonNumData.netHeight;
    // Runs from the net's height at the net to 8 at a baseline: with a net height of 4, halfway
    // out gives 6. It is not clamped, so a strike from behind the baseline continues the same
    // slope.
    const float apex = LerpUnclamped(netHeight, BaselineApex, std::abs(BallPosition().x) / HalfCourt());
    const auto* striker = dynamic_cast<const KestoPlayer*>(&player);
    const bool isHeader = striker && striker->CurAttackData.AttackBallType == EAttackBallType::HeadAttack;
    return isHeader ? apex + Random::Range(HeaderLift.x, HeaderLift.y) : apex;
}

Vector3 KestovaBehaviour::UseFixationBall(const PlayerBehaviour& player, Vector3 InitPosition, Vector3 endPos,
                                          float hight) const {
    const float apex = hight != 0 ? hight : RandomBallHight(InitPosition, player);
    return {RigidbodyExtension::CalculateAddedSpeed(InitPosition, endPos, apex), 0};
}

Vector3 KestovaBehaviour::UseFallPlaneBall(const AttackBallData& data) const {
    using namespace RigidbodyExtension;
    const Vector3 from = BallPosition();
    const auto drawLob = [&] { return UseFixationBall(*data.player, from, data.FallPlanePoint); };
    if (data.isError) return drawLob();
    // The height is passed on even when a bad hit leaves it at 0. CalculateAddedSpeed then lifts
    // the apex just 0.1 over a ball that is at or above the ground, and the net is not checked.
    if (data.ColliderType == EColliderType::bad || data.hight != 0) {
        return {CalculateAddedSpeed(from, data.FallPlanePoint, data.hight), 0};
    }

    Vector3 velocity{0};
    for (int tries = 1; tries <= NetTries; ++tries) {
        velocity = drawLob();
        // The height over the net depends on the sign of x, so the test needs the turned velocity.
        // The unturned one is returned, because AttackBall turns it. After the last try it is used
        // even if it does not clear the net.
        const Vector3 flight = TowardsOpponent(velocity, *data.player);
        const Vector3 apex = CalculateVertex(from, flight, 1);
        if (CalculatePointHight(flight, apex, CalculateParabolaA(apex, from), 0) > NetHight()) {
            if (tries > 1) Log::Info(fmt::format("运算次数：{}", tries));
            break;
        }
    }
    return velocity;
}

}  // namespace EXName
