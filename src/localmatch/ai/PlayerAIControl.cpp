#include "localmatch/ai/PlayerAIControl.h"

#include "data/profile/UserData.h"
#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "game/ball/KestovaBehaviour.h"
#include "game/match/GameStateMgr.h"
#include "game/match/MiniKestovaData.h"

namespace EXName {
namespace {

using namespace Kestova;

// The heights at which it starts a stroke; the ball drops on while the stroke winds up.
constexpr Vector2 KickHeights{2, 2.5f};
constexpr Vector2 HeaderHeights{2.5f, 3};
constexpr float RainKickHeight = 1.5f;
/// Below this it kicks at any ball, however hopeless.
constexpr float LastMomentHeight = 0.5f;
constexpr int LastMomentChance = 80;

// How near is near enough.
constexpr float PlaceTolerance = 0.2f;
constexpr float RainPlaceTolerance = 0.5f;
constexpr float BallTolerance = 0.2f;
constexpr float SmashBallTolerance = 0.25f;
constexpr float ComeNetReach = 2;

float Within(Vector2 range) {
    return Random::Range(range.x, range.y);
}

bool CarriesComeNet(const KestovaBehaviour& ball) {
    return std::ranges::count(ball.CurBallSkills, EBallSkill::ComeNetBall) > 0;
}

}  // namespace

// Difficulty and temper.

const PlayerAIControl::Config* PlayerAIControl::SetConfigData(const std::string& level, int index) {
    const auto* rows = GameConfigMgr::AIConfig->AIConfigDic.Find(level);
    return rows && index >= 0 && index < std::ssize(*rows) ? (*rows)[index] : nullptr;
}

AILevelStr PlayerAIControl::LevelOfRoll(const XmlConfig::LevelChances& chances, int roll) {
    int sum = 0;
    for (size_t index = 0; index < chances.size(); ++index) {
        sum += chances[index];
        if (roll <= sum) return static_cast<AILevelStr>(index + 1);
    }
    return AILevelStr::引导;
}

const PlayerAIControl::Config* PlayerAIControl::RandomAIConfig() {
    const UserData& user = UserData::Instance();
    const auto& chances = GameConfigMgr::GameData->GameDifficultyDic.At(user.GetLocalGameData().kind)->Probability;
    const AILevelStr level = user.isGuide ? AILevelStr::引导 : LevelOfRoll(chances, Random::Range(0, 101));
    const auto* rows = GameConfigMgr::AIConfig->AIConfigDic.Find(NameOf(level));
    return rows ? Random::Pick(*rows) : nullptr;
}

void PlayerAIControl::SetAIConfig(const Config* config) {
    if (!config) Fail("the AI table has no row for {}", GetNode().Name());
    aIConfig = config;
    Player().DampingPowerPer = static_cast<float>(config->dampingPre);
    noErrorCount = static_cast<int>(Within(config->NoErrors));
}

void PlayerAIControl::OnCreate() {
    const auto& tuning = GameConfigMgr::GameMainConfig();
    SetAIConfig(tuning.testActive ? SetConfigData(NameOf(tuning.AILevel), tuning.AILevelIndex) : RandomAIConfig());

    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &PlayerAIControl::OnMinGameEnd});
    EventManager::RegisterEvent(EventKey::Game_My_TakeOff, {this, &PlayerAIControl::OnGameMyTakeOff});
    EventManager::RegisterEvent(EventKey::Game_BallType_AI, {this, &PlayerAIControl::OnBallType});
    GameMgr::Instance().EXOnPlayerAttackBall.Add(this, &PlayerAIControl::OnPlayerAttackBall);
    Player().OnAnimPlay.Add(this, &PlayerAIControl::OnAnimPlay);
}

void PlayerAIControl::OnStart() {
    isCanFreeMove = Util::RandomBool(50);
    isLeftRightMove = Util::RandomBool(50);
    FreeMoveWaitTime = Random::Range(5.0f, 20.0f);
    LeftRightMoveWaitTime = Random::Range(0.0f, 10.0f);
    PerfectMovePoint.x = Random::Range(0.0f, GameConfigMgr::GameData->CommonNumData.areaLength()) * Player().Side();
}

void PlayerAIControl::OnFixedStep() {
    if (!aIConfig || GameStateMgr::Instance().GameState() != EGameState::GameStart) return;
    if (!Player().KestoBehaviour()) return;
    if (IsOnFreeMove) {
        ChooseFreeMoveType();
        ChooseFreeMovePoint();
    }
    OnAttack();
    OnUpdateAIMove();
}

// Walking.

float PlayerAIControl::Depth() const {
    return std::max(std::abs(Player().LeftMoveRange), std::abs(Player().RightMoveRange));
}

void PlayerAIControl::ChooseFreeMoveType() {
    if (Time::Now() <= curChangeControlTypeTime) return;
    if (Util::RandomBool(20) && isLeftRightMove) {
        ControlMoveType = EControlMoveType::quickLeftRight;
        curChangeControlTypeTime = Time::Now() + Random::Range(0.0f, LeftRightMoveWaitTime);
    } else if (Util::RandomBool(50) && isCanFreeMove) {
        ControlMoveType = EControlMoveType::normal;
        curChangeControlTypeTime = Time::Now() + Random::Range(0.0f, FreeMoveWaitTime);
    } else {
        ControlMoveType = EControlMoveType::none;
    }
}

void PlayerAIControl::ChooseFreeMovePoint() {
    if (Time::Now() <= curFreeMoveTime) return;
    const KestoPlayer& player = Player();
    if (ControlMoveType == EControlMoveType::quickLeftRight) {
        curFreeMoveTime = Time::Now() + Random::Range(0.5f, 3.0f);
        lastMovedirection = !lastMovedirection;
        PerfectMovePoint.x = player.Getpos().x + Random::Range(2.0f, 5.0f) * (lastMovedirection ? 1.0f : -1.0f);
    } else if (ControlMoveType == EControlMoveType::normal) {
        curFreeMoveTime = Time::Now() + Random::Range(5.0f, 20.0f);
        const float fromNet = player.GameData->IsServeBall
                                  ? player.KestoBehaviour()->NextBallPosX + Random::Range(-1.0f, 1.0f)
                                  : Depth() * Random::Range(0.5f, 0.75f);
        PerfectMovePoint.x = fromNet * player.Side();
    }
}

void PlayerAIControl::OnUpdateAIMove() {
    if (Time::Now() <= reactionTime || StandsAt(PerfectMovePoint, PlaceTolerance)) {
        Stand();
    } else if (!IsAttackBall || IsOnFreeMove) {
        WalkTowards(PerfectMovePoint);
    }
    if (Player().IsPushedBack()) PerfectMovePoint.x = Player().Getpos().x + 0.1f * Player().Side();
}

// Reading a strike.

void PlayerAIControl::OnPlayerAttackBall(const Ref<KestoPlayer>& striker) {
    const KestoPlayer& player = Player();
    const KestovaBehaviour& ball = *player.KestoBehaviour();
    const float landing = ball.GetPathFallPlanePoint();
    const bool isOwnStrike = striker == &player;
    const bool isOwnShortBall = isOwnStrike && IsOnOwnHalf(landing);
    if (isOwnStrike) {
        --noErrorCount;
    } else {
        reactionTime = Time::Now() + Within(aIConfig->ReactionTime);
    }
    IsOnFreeMove = isOwnStrike && !isOwnShortBall;
    IsAttackBall = false;

    CurAnimKey = RandomAnimKey();
    const XmlConfig::AnimationEventData* timing = player.GetAnimEnterColliderHight(CurAnimKey);
    if (!timing) return;
    if (CarriesComeNet(ball)) {
        PerfectMovePoint.x = landing + StandOff(*timing);
    } else if (CurAnimKey != Stroke::Smash) {
        AimAtFlight(isOwnShortBall);
    }
    if (!isOwnShortBall) PerfectMovePoint.x += StandOff(*timing);
    DrawError();
}

float PlayerAIControl::StandOff(const XmlConfig::AnimationEventData& timing) const {
    return timing.FootOffse.x * Player().Side() + GetBodyOffse();
}

std::string_view PlayerAIControl::RandomAnimKey() {
    const KestoPlayer& player = Player();
    const auto headOrFoot = [&] { return player.IsMeetHeadAttack() ? Stroke::Head : Stroke::Foot; };
    if (player.EnemyBallType() == EAttackBallType::SmashAttack || player.MyBallType() == EAttackBallType::SmashAttack) {
        return Util::RandomBool(aIConfig->beatSmashAttackPro) ? headOrFoot() : std::string_view();
    }
    if (!isDisabledSmashAttack && Util::RandomBool(aIConfig->smashBallPro) && player.IsAnimMeetMove()) {
        if (const std::optional<Vector2> point = DrawSmashPoint()) {
            PerfectAnimPoint = *point;
            PerfectMovePoint.x = point->x + GetBodyOffse() + GetSmashAttackOffse();
            return Stroke::Smash;
        }
    }
    return Util::RandomBool(50) ? headOrFoot() : Stroke::Foot;
}

void PlayerAIControl::AimAtFlight(bool isOwnShortBall) {
    const KestovaBehaviour& ball = *Player().KestoBehaviour();
    const float height = Within(CurAnimKey == Stroke::Head ? HeaderHeights : KickHeights);
    // A lob passes that height twice. It comes down nearer the baseline, unless it set out from this half.
    const bool takesRightCrossing = (Player().ChairType == EPlayerChair::Right) != isOwnShortBall;
    const float x = Player().EnemyBallType() == EAttackBallType::SmashAttack
                        ? ball.GetSmashAttackPathX(height)
                        : ball.GetWight(height)[takesRightCrossing ? 1 : 0];
    PerfectAnimPoint = {x, height};
    PerfectMovePoint.x = x;
}

void PlayerAIControl::DrawError() {
    curIsError = noErrorCount < 1 && Util::RandomBool(aIConfig->OffsetPro());
    if (!curIsError) return;
    const float error = Within(aIConfig->OffsetRange());
    PerfectMovePoint.x += error;
    PerfectAnimPoint.x += error;
}

// Swinging.

void PlayerAIControl::OnAttack() {
    if (IsMyServeBall()) return ServeWhenDue();
    KestoPlayer& player = Player();
    const float distanceToPlace = glm::distance(Vector2(player.Getpos()), PerfectMovePoint);
    if (CarriesComeNet(*player.KestoBehaviour()) && glm::distance(player.KestoPos(), player.Getpos()) < ComeNetReach) {
        player.OnAttack(CurAnimKey);
    }
    if (player.IsFacingRain()) return ChaseRain();
    if (player.GameData->IsServeBall && !CurAnimKey.empty() && BallIsCurArea()) SwingAtFlight(distanceToPlace);
}

void PlayerAIControl::ChaseRain() {
    if (rainIndex < rainsModel.size() && rainsModel[rainIndex]) {
        curRainTarget = rainsModel[rainIndex];
        PerfectMovePoint.x = curRainTarget->Position().x + GetBodyOffse();
        PerfectAnimPoint = {PerfectMovePoint.x, RainKickHeight};
    }
    if (!curRainTarget || curRainTarget->Position().y >= RainKickHeight) return;
    if (glm::distance(Vector2(Player().Getpos()), PerfectMovePoint) >= RainPlaceTolerance) return;
    ++rainIndex;
    Player().OnAttack(Stroke::Foot);
}

void PlayerAIControl::SwingAtFlight(float distanceToPlace) {
    KestoPlayer& player = Player();
    const auto* reach = XmlConfig::RowOf(GameConfigMgr::GameData->AIDataDic, std::string(CurAnimKey));
    if (!reach) return;
    if (player.EnemyBallType() == EAttackBallType::SmashAttack) return player.OnAttack(CurAnimKey);

    const Vector2 ball = player.KestoPos();
    const float distanceToBall = glm::distance(ball, PerfectAnimPoint);
    if (CurAnimKey == Stroke::Smash) {
        if (distanceToBall < SmashBallTolerance && ball.y >= PerfectAnimPoint.y - 0.1f) player.OnAttack(CurAnimKey);
    } else {
        if (distanceToBall < BallTolerance && distanceToPlace < reach->moveDis) player.OnAttack(CurAnimKey);
        // Having misjudged the ball, it swings when the height is right, wherever it stands.
        if (curIsError && std::abs(std::abs(ball.y) - std::abs(PerfectAnimPoint.y)) < reach->yDIs) {
            player.OnAttack(CurAnimKey);
            curIsError = false;
        }
    }
    if (ball.y < LastMomentHeight && Util::RandomBool(LastMomentChance)) player.OnAttack(Stroke::Foot);
}

// Other events.

void PlayerAIControl::OnMinGameEnd() {
    IsAttackBall = false;
    IsOnFreeMove = true;
    PerfectMovePoint.x = Random::Range(0.0f, Depth()) * Player().Side();
    noErrorCount = static_cast<int>(Within(aIConfig->NoErrors));
}

void PlayerAIControl::OnGameMyTakeOff() {
    IsAttackBall = false;
    IsOnFreeMove = false;
    PerfectMovePoint.x = Player().KestoBehaviour()->NextBallPosX;
}

void PlayerAIControl::OnBallType(const EventMessageArgs& args) {
    IsAttackBall = false;
    IsOnFreeMove = false;
    // A stopped ball is announced under the same key, with a position.
    const auto* rain = std::any_cast<std::vector<Ref<Node>>>(args.GetMessage(EventKey::Game_BallType_AI_RianModel));
    if (!rain || !Player().IsFacingRain()) return;
    if (args.GetMessage<Ref<PlayerBehaviour>>(EventKey::Game_BallType_AI_Rian_Player) == &Player()) return;
    rainIndex = 0;
    rainsModel = *rain;
}

void PlayerAIControl::OnAnimPlay(std::string_view key) {
    const bool isFacingUltimate = Player().EnemyBallType() == EAttackBallType::UltimateSkill;
    if (key == CurAnimKey && isFacingUltimate && !Player().IsFacingRain()) IsAttackBall = true;
}

}  // namespace EXName
