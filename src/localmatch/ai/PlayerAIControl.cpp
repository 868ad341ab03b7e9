/*
 * Decides at each strike how to answer the ball, and carries that out on the fixed steps that
 * follow. `OnPlayerAttackBall` picks a stroke, aims at the flight and may add an error, leaving
 * its plan in `CurAnimKey`, `PerfectAnimPoint` and `PerfectMovePoint`. `OnFixedStep` then tests
 * for a swing and walks towards the place. `IsOnFreeMove` lets the strolling code choose the place
 * instead, and `IsAttackBall` holds the player still; the event handlers switch both.
 */
#include "localmatch/ai/PlayerAIControl.h"

#include "data/profile/UserData.h"
#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/MiniKestovaData.h"

namespace EXName {
namespace {

using Kestova::AILevelStr;
using Kestova::GameConfigMgr;

// Moving freely. Chances are in percent, and pairs are ranges to draw from: seconds, or court units.
constexpr int TraitChance = 50;
constexpr int StrollChance = 50;
constexpr int SideStepChance = 20;
constexpr Vector2 StrollWait{5, 20};
constexpr Vector2 StrollScatter{-1, 1};
/// Shares of the way from the net to the baseline.
constexpr Vector2 ReceivingDepth{0.5f, 0.75f};
constexpr Vector2 SideStepSpell{0, 10};
constexpr Vector2 SideStepWait{0.5f, 3};
constexpr Vector2 SideStepLength{2, 5};
constexpr float GiveWayStep = 0.1f;

// Meeting the ball.
constexpr int HeaderChance = 50;
/// The ball's height at the start of the swing.
constexpr Vector2 HeaderHeight{2.5f, 3};
constexpr Vector2 KickHeight{2, 2.5f};
constexpr float SwingTolerance = 0.2f;
constexpr float SmashTolerance = 0.25f;
constexpr float SmashDropTolerance = 0.1f;
constexpr float ComeNetReach = 2;
constexpr float RainKickHeight = 1.5f;
constexpr float RainPlaceTolerance = 0.5f;
constexpr float LastKickHeight = 0.5f;
constexpr int LastKickChance = 80;

}  // namespace

const PlayerAIControl::Config* PlayerAIControl::SetConfigData(const std::string& level, int index) {
    const auto* rows = GameConfigMgr::AIConfig->AIConfigDic.Find(level);
    // An unknown level, or an index outside its rows, gives null, which `SetAIConfig` turns into a
    // failure.
    return rows && index >= 0 && index < std::ssize(*rows) ? (*rows)[index] : nullptr;
}

const PlayerAIControl::Config* PlayerAIControl::RandomAIConfig() {
    const Kestova::UserData& user = Kestova::UserData::Instance();
    const auto& chances = GameConfigMgr::GameData->GameDifficultyDic.At(user.GetLocalGameData().kind)->Probability;
    // While `isGuide` is set the level is fixed and no roll is made.
    const AILevelStr level = user.isGuide ? AILevelStr::引导 : LevelOfRoll(chances, Random::Range(0, 101));
    const auto* rows = GameConfigMgr::AIConfig->AIConfigDic.Find(NameOf(level));
    return rows ? Random::Pick(*rows) : nullptr;
}

AILevelStr PlayerAIControl::LevelOfRoll(const Kestova::XmlConfig::LevelChances& chances, int roll) {
    int bound = 0;
    for (size_t index = 0; index < chances.size(); ++index) {
        // Adds the chances up until they reach the roll. With 20, 30 and 50, a roll of 20 gives
        // the first level, 21 the second and 51 the third. The enum's values for these start at 1,
        // and a roll above the sum falls through to 引导.
        bound += chances[index];
        if (roll <= bound) return static_cast<AILevelStr>(index + 1);
    }
    return AILevelStr::引导;
}

void PlayerAIControl::SetAIConfig(const Config* config) {
    if (!config) Fail("the AI table lacks the row that this player needs");
    aIConfig = config;
    Player().DampingPowerPer = static_cast<float>(config->dampingPre);
    // The cast drops the fraction, so a draw of 2.7 allows two strikes.
    noErrorCount = static_cast<int>(Draw(config->NoErrors));
}

void PlayerAIControl::OnCreate() {
    const Kestova::GameMainConfig& tuning = GameConfigMgr::GameMainConfig();
    // The row is set before the handlers are registered, because they read `aIConfig` without a
    // check.
    SetAIConfig(tuning.testActive ? SetConfigData(NameOf(tuning.AILevel), tuning.AILevelIndex) : RandomAIConfig());

    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &PlayerAIControl::OnMinGameEnd});
    EventManager::RegisterEvent(EventKey::Game_My_TakeOff, {this, &PlayerAIControl::OnGameMyTakeOff});
    EventManager::RegisterEvent(EventKey::Game_BallType_AI, {this, &PlayerAIControl::OnBallType});
    Kestova::GameMgr::Instance().EXOnPlayerAttackBall.Add(this, &PlayerAIControl::OnPlayerAttackBall);
    Player().OnAnimPlay.Add(this, &PlayerAIControl::OnAnimPlay);
}

void PlayerAIControl::OnStart() {
    // These draws are made once and set the player's temper. The two wait times are upper bounds,
    // from which `ChooseFreeMoveType` draws the length of each spell.
    isCanFreeMove = Util::RandomBool(TraitChance);
    isLeftRightMove = Util::RandomBool(TraitChance);
    FreeMoveWaitTime = Draw(StrollWait);
    LeftRightMoveWaitTime = Draw(SideStepSpell);
    PerfectMovePoint.x = PlaceOnOwnHalf({0, 1});
}

void PlayerAIControl::OnFixedStep() {
    if (!aIConfig || !IsMeetUpdate()) return;
    if (IsOnFreeMove) {
        if (Time::Now() > curChangeControlTypeTime) ChooseFreeMoveType();
        if (Time::Now() > curFreeMoveTime) ChooseFreeMovePoint();
    }
    // Attacking comes first because `ChaseRain` may move the place, and the walk of the same step
    // should already head for it.
    OnAttack();
    OnUpdateAIMove();
}

float PlayerAIControl::PlaceOnOwnHalf(Vector2 depth) const {
    // With a length of 8 and a `Side` of -1, depths of 0.5 to 0.75 give an x from -4 to -6.
    return Draw(depth) * GameConfigMgr::GameData->CommonNumData.areaLength() * Player().Side();
}

void PlayerAIControl::ChooseFreeMoveType() {
    // With both traits the odds are 20 percent for side-stepping, 40 for strolling (half of the
    // remaining 80) and 40 for neither.
    if (Util::RandomBool(SideStepChance) && isLeftRightMove) {
        ControlMoveType = EControlMoveType::quickLeftRight;
        curChangeControlTypeTime = Time::Now() + Draw({0, LeftRightMoveWaitTime});
    } else if (Util::RandomBool(StrollChance) && isCanFreeMove) {
        ControlMoveType = EControlMoveType::normal;
        curChangeControlTypeTime = Time::Now() + Draw({0, FreeMoveWaitTime});
    } else {
        // No new time is set here, so the choice is made again on the next fixed step and the
        // pause lasts only until a roll succeeds.
        ControlMoveType = EControlMoveType::none;
    }
}

void PlayerAIControl::ChooseFreeMovePoint() {
    const KestoPlayer& player = Player();
    if (ControlMoveType == EControlMoveType::quickLeftRight) {
        curFreeMoveTime = Time::Now() + Draw(SideStepWait);
        // The direction flips each time, so the steps alternate: from x 3 a step to the right aims
        // between 5 and 8, and the next one goes left.
        lastMovedirection = !lastMovedirection;
        PerfectMovePoint.x = player.Getpos().x + Draw(lastMovedirection ? SideStepLength : -SideStepLength);
    } else if (ControlMoveType == EControlMoveType::normal) {
        curFreeMoveTime = Time::Now() + Draw(StrollWait);
        PerfectMovePoint.x = player.GameData->IsServeBall
                                 ? (player.KestoBehaviour()->NextBallPosX + Draw(StrollScatter)) * player.Side()
                                 : PlaceOnOwnHalf(ReceivingDepth);
    }
}

void PlayerAIControl::OnUpdateAIMove() {
    // When neither branch applies, the player is holding its place for a stroke and gets no move
    // order at all.
    if (Time::Now() < reactionTime || StandsAt(PerfectMovePoint, PlaceTolerance)) {
        Stand();
    } else if (!IsAttackBall || IsOnFreeMove) {
        WalkTowards(PerfectMovePoint);
    }
    // Puts the place just behind where the player now is, so that from the next step on it yields
    // instead of walking against the push.
    if (Player().IsPushedBack()) PerfectMovePoint.x = Player().Getpos().x + GiveWayStep * Player().Side();
}

void PlayerAIControl::OnPlayerAttackBall(const Ref<KestoPlayer>& striker) {
    const bool isOwnStrike = striker == &Player();
    const bool landsRight = Player().KestoBehaviour()->GetPathFallPlanePoint() > 0;
    if (isOwnStrike) {
        // Only own strikes use up the allowance, and only a strike by someone else costs reaction
        // time.
        --noErrorCount;
    } else {
        reactionTime = Time::Now() + Draw(aIConfig->ReactionTime);
    }
    IsOnFreeMove = isOwnStrike && !landsRight;
    IsAttackBall = false;

    // The order matters: `AimAtFlight` reads the stroke, and `DrawError` shifts the points that
    // were just aimed. Without a stroke the old points stay.
    CurAnimKey = RandomAnimKey();
    if (CurAnimKey.empty()) return;
    AimAtFlight(isOwnStrike);
    DrawError();
}

std::string_view PlayerAIControl::RandomAnimKey() {
    const KestoPlayer& player = Player();
    if (IsFacingSmash() || player.MyBallType() == EAttackBallType::SmashAttack) {
        // An empty key means that the ball is let go, as `OnAttack` then skips `SwingAtFlight`.
        if (!Util::RandomBool(aIConfig->beatSmashAttackPro)) return {};
        return player.IsMeetHeadAttack() ? Stroke::Head : Stroke::Foot;
    }
    if (!isDisabledSmashAttack && Util::RandomBool(aIConfig->smashBallPro)) {
        // A smash without a point in reach falls through to the choice between head and foot.
        if (const std::optional<Vector2> point = DrawSmashPoint()) {
            PerfectAnimPoint = *point;
            PerfectMovePoint.x = point->x + GetBodyOffse() + GetSmashAttackOffse();
            return Stroke::Smash;
        }
    }
    return Util::RandomBool(HeaderChance) && player.IsMeetHeadAttack() ? Stroke::Head : Stroke::Foot;
}

void PlayerAIControl::AimAtFlight(bool isOwnStrike) {
    const KestoPlayer& player = Player();
    const KestovaBehaviour& ball = *player.KestoBehaviour();
    const float landing = ball.GetPathFallPlanePoint();
    const auto* stroke = player.GetAnimEnterColliderHight(CurAnimKey);
    // The distance from the ball at which to stand, away from the net. A foot offset of 0.3 and a
    // body width of 0.5 on the right give 0.8, so a ball met at x 4 is awaited at 4.8. Without
    // stroke data only the body's width counts.
    const float standOff = (stroke ? stroke->FootOffse.x : 0) * player.Side() + GetBodyOffse();

    if (ball.Carries(EBallSkill::ComeNetBall)) {
        PerfectMovePoint.x = landing + standOff;
    } else if (CurAnimKey != Stroke::Smash) {
        const float height = Draw(CurAnimKey == Stroke::Head ? HeaderHeight : KickHeight);
        // A ball comes down on the far side of its apex from the striker.
        const bool comesDownRight = (player.Side() > 0) != (isOwnStrike && IsOnOwnHalf(landing));
        // A smash flies straight and has one crossing. Of a lob's two, a player on the right takes
        // the right one for the opponent's ball, and the left one for an own strike that lands on
        // its own half.
        const float x =
            IsFacingSmash() ? ball.GetSmashAttackPathX(height) : ball.GetWight(height)[comesDownRight ? 1 : 0];
        PerfectAnimPoint = {x, height};
        PerfectMovePoint.x = x;
    }
    if (!isOwnStrike || landing <= 0) PerfectMovePoint.x += standOff;
}

void PlayerAIControl::DrawError() {
    // An allowance of 2 rules out errors until the second own strike. After that each aimed flight
    // may go wrong, until `OnMinGameEnd` draws a new allowance.
    curIsError = noErrorCount < 1 && Util::RandomBool(aIConfig->OffsetPro());
    if (!curIsError) return;
    const float error = Draw(aIConfig->OffsetRange());
    // Both points move by the same amount, so the player stands consistently with its wrong idea
    // of the ball.
    PerfectMovePoint.x += error;
    PerfectAnimPoint.x += error;
}

void PlayerAIControl::OnAttack() {
    // Until its own serve is made, nothing below applies.
    if (IsMyServeBall()) return ServeWhenDue();
    KestoPlayer& player = Player();
    const float distanceToPlace = DistanceTo(PerfectMovePoint);
    if (player.KestoBehaviour()->Carries(EBallSkill::ComeNetBall) && BallDistanceTo(player.Getpos()) < ComeNetReach) {
        player.OnAttack(CurAnimKey);
    }
    if (player.IsFacingRain()) {
        ChaseRain(distanceToPlace);
    } else if (player.GameData->IsServeBall && !CurAnimKey.empty() && BallIsCurArea()) {
        SwingAtFlight(distanceToPlace);
    }
}

void PlayerAIControl::ChaseRain(float distanceToPlace) {
    if (rainIndex < rainsModel.size() && rainsModel[rainIndex]) {
        curRainTarget = rainsModel[rainIndex];
        // Read anew on each step, so the place follows the falling ball. Past the end of the list
        // the last target stays.
        PerfectMovePoint.x = curRainTarget->Position().x + GetBodyOffse();
        PerfectAnimPoint = {PerfectMovePoint.x, RainKickHeight};
    }
    // A ball at height 1.4 with the player 0.3 from its place is kicked, and the next step turns
    // to the following ball.
    if (curRainTarget && distanceToPlace < RainPlaceTolerance && curRainTarget->Position().y < RainKickHeight) {
        ++rainIndex;
        Player().OnAttack(Stroke::Foot);
    }
}

void PlayerAIControl::SwingAtFlight(float distanceToPlace) {
    KestoPlayer& player = Player();
    const float height = player.KestoPos().y;
    if (const auto* swing = GameConfigMgr::GameData->AIDataDic.Find(std::string(CurAnimKey))) {
        // Against a smash it swings at once, without testing any distance.
        if (IsFacingSmash()) return player.OnAttack(CurAnimKey);

        const float ballDistance = BallDistanceTo(PerfectAnimPoint);
        if (CurAnimKey == Stroke::Smash) {
            // With an aim at height 3, the ball must be within 0.25 of the point and no lower than
            // 2.9.
            const bool isHighEnough = height >= PerfectAnimPoint.y - SmashDropTolerance;
            if (ballDistance < SmashTolerance && isHighEnough) player.OnAttack(CurAnimKey);
        } else {
            if (ballDistance < SwingTolerance && distanceToPlace < (*swing)->moveDis) player.OnAttack(CurAnimKey);
            // Having misjudged the ball, it swings at the right height wherever it stands.
            if (curIsError && std::abs(height - PerfectAnimPoint.y) < (*swing)->yDIs) {
                player.OnAttack(CurAnimKey);
                // Cleared so that one misjudged ball brings only one such swing.
                curIsError = false;
            }
        }
    }
    // A last resort for a ball near the ground. The roll is repeated on each step below 0.5, so
    // two steps already give a 96 percent chance of a kick.
    if (height < LastKickHeight && Util::RandomBool(LastKickChance)) player.OnAttack(Stroke::Foot);
}

void PlayerAIControl::OnMinGameEnd() {
    IsAttackBall = false;
    IsOnFreeMove = true;
    PerfectMovePoint.x = PlaceOnOwnHalf({0, 1});
    noErrorCount = static_cast<int>(Draw(aIConfig->NoErrors));
}

void PlayerAIControl::OnGameMyTakeOff() {
    // Both flags must be off for the walk to the ball's next place: the first would hold the
    // player still, and the second would let a stroll replace the target.
    IsAttackBall = false;
    IsOnFreeMove = false;
    PerfectMovePoint.x = Player().KestoBehaviour()->NextBallPosX;
}

void PlayerAIControl::OnBallType(const EventMessageArgs& args) {
    IsAttackBall = false;
    IsOnFreeMove = false;
    if (const std::vector<Ref<Node>>* rain = AnnouncedRain(args)) {
        rainIndex = 0;
        // Copied, since the list belongs to the message. The index restarts with it, so the chase
        // begins at the first ball.
        rainsModel = *rain;
    }
}

void PlayerAIControl::OnAnimPlay(std::string_view key) {
    const KestoPlayer& player = Player();
    const bool isFacingUltimate = player.EnemyBallType() == EAttackBallType::UltimateSkill;
    // Once the planned stroke plays against an ultimate, the player stops walking; the next strike
    // or announced ball releases it. Rain is left out, as it has to keep moving from ball to ball.
    if (key == CurAnimKey && isFacingUltimate && !player.IsFacingRain()) IsAttackBall = true;
}

}  // namespace EXName
