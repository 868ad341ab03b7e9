/*
 * Carries out what each skill does to the networked ball. OnEnterState sets an effect up at the
 * strike, OnUpdate moves it on by one logic step, and OnExitState takes it back. Lightning,
 * hiding, decoys and the straight flight accompany a normal flight, whereas the shock wave and the
 * rain place the ball themselves and report the landing through OnFallPlane. Speeds given in units
 * a step tie those two to the number of steps and not to the clock.
 */
#include "lockstep/ball/BallSkillStates.h"

#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/fixed/FSTime.h"
#include "game/fixed/FSTool.h"
#include "lockstep/ball/GameBallNet.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "lockstep/skills/KestoSkillBase.h"

using namespace Kestova;

namespace {

using MKFrameSync::Componet::FSTime;
using MKFrameSync::Componet::FSTool;
using ShowType = MKFrameSync::Componet::FSTransform::ShowType;

// Decoys. Each further one lands that much shorter or longer, and crosses that much lower or higher.
constexpr int MostShortDecoys = 9;
constexpr float DecoyScale = 0.25f;
const FixedPoint DecoySpacing{0.2f};
const FixedPoint DecoyRise{0.4f};

// The hidden ball's flashes.
constexpr FixedPoint minDis = 4;
constexpr float FlashSeconds = 0.5f;

// The shock wave. Its speed is in units a step.
constexpr FixedPoint ShockWaveDis = 10;
const FixedPoint minHight{1.5f};
// From the striker's x, 62 steps cover 9.92 units, still short of ShockWaveDis, so a 63rd takes
// the wave to 10.08 before it stops.
const FixedPoint WaveSpeed{0.16f};
// Longer than one step of the wave, so the rays of successive steps overlap and leave no gap for a
// player to stand in.
const FixedPoint WaveReach{0.3f};
const FixedPoint WaveHangSeconds{0.3f};

// The rain. Its speed is in units a step.
constexpr int rainCount = 5;
constexpr FixedPoint LowestDrop = 8;
// The copies start at 8, 10, 12, 14 and 16 and the ball itself at 18. At fallSpeed the lowest
// needs about 200 steps to reach the ground.
constexpr FixedPoint hightInterval = 2;
const FixedPoint minRandge{1.5f};
const FixedPoint maxRandge{6.5f};
const FixedPoint fallSpeed{0.04f};

MiniKestovaData& Match() {
    return *GameMgr::Instance().GameData;
}

/// The sign of x on the striker's opponent's half.
FixedPoint HeadingOf(const KestoPlayer& striker) {
    return -striker.Side();
}

}  // namespace

void LightningBall::OnEnterState(KestoPlayer&) {
    IsStateIng = true;
    ball.ballShowState->SetLightBallEffect(true);
}

void LightningBall::OnExitState() {
    IsStateIng = false;
    ball.ballShowState->SetLightBallEffect(false);
}

void CloneShow::Launch(KestovaBehaviour& mainBall, FixedPoint height, FixedPoint landing) {
    ball = mainBall;
    FSTransform = GetNode().AddComponent<MKFrameSync::Componet::FSTransform>();
    FSTransform->mShowType = ShowType::Tween;
    FSTransform->Init();

    const Fix64Vector2 start = FSTransform->FSPosition();
    pathFunc = PathCompute::CreatParabola(start, {FixedPoint(0), height}, {landing, FixedPoint(0)});
    way = landing - start.X;
    // No step is played after a rally's end, so it would hang in the air.
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &CloneShow::Vanish});
    EventManager::RegisterEvent(EventKey::Game_State_GameOver, {this, &CloneShow::Vanish});
}

// It keeps pace with the ball, or it would fool nobody.
void CloneShow::OnUpdate() {
    const FixedPoint share = ball->ballspeed() * FSTime::Current().fixedDeltaTime;
    // The step is a share of the decoy's own way, so long and short decoys take equally many
    // steps: a way of 6 and a share of 0.02 move it by 0.12.
    const FixedPoint x = FSTransform->FSPosition().X + way * share;
    FSTransform->SetFSPosition({x, pathFunc(x)});
    covered += share;
    if (pathFunc(x) < 0 || covered > 1) Vanish();
}

void CloneBall::OnEnterState(KestoPlayer& striker) {
    IsStateIng = true;
    const auto skill = striker.SkillState.GetSkillBase(static_cast<int>(EBallSkill::ClonedBall));
    // Without the striker's skill or a drawn landing point there is nothing to derive decoys from;
    // the state still counts as running.
    if (!skill || ball.NextFallPlanePoint() == KestovaBehaviour::NotDrawn) return;

    const glm::ivec2 counts = Util::StrToV2Int(skill->curLevleData->numerical);
    const int shortOnes = Random::Range(1, MostShortDecoys + 1);
    for (int index = 0; index < counts.x + counts.y; ++index) {
        const bool isShort = index < shortOnes;
        // With three short ones, indexes 0 to 2 give places -1, -2 and -3, and indexes 3 and 4
        // give 1 and 2. For a fall point of 5 the decoys land at 4.8, 4.6, 4.4, 5.2 and 5.4 from
        // the net, on the side that HeadingOf gives.
        const int place = isShort ? -(index + 1) : index - shortOnes + 1;
        AddDecoy(ball.NextHight() + place * (isShort ? DecoySpacing : DecoyRise),
                 HeadingOf(striker) * (ball.NextFallPlanePoint() + place * DecoySpacing));
    }
}

void CloneBall::AddDecoy(FixedPoint height, FixedPoint landing) {
    const Ref<Node> decoy = ball.Ball->Parent()->Parent()->Clone(Match().ModelRoot());
    decoy->SetLocalScale(DecoyScale);
    // Must come before Launch, which takes the start of the path from the node's position.
    decoy->SetPosition(ball.BallPosition().ToVector3());
    cloneList.push_back(decoy->AddComponent<CloneShow>());
    cloneList.back()->Launch(ball, height, landing);
}

// There is no test of IsStateIng, so decoys already in the air finish their flight after the skill
// has ended. One that vanishes during the loop leaves the list at the next step, before it would
// be used again.
void CloneBall::OnUpdate() {
    std::erase_if(cloneList, [](const Ref<CloneShow>& decoy) { return !decoy; });
    for (const Ref<CloneShow>& decoy : cloneList) decoy->OnUpdate();
}

void MomentMoveBall::OnEnterState(KestoPlayer&) {
    IsStateIng = true;
    // Counting from the strike, the first flash comes only once the ball is minDis away.
    lastShowPos = ball.BallPosition();
    ball.ballShowState->SetIsShow(false);
}

void MomentMoveBall::OnExitState() {
    IsStateIng = false;
    ball.ballShowState->SetIsShow(true);
}

void MomentMoveBall::OnUpdate() {
    if (!IsStateIng) return;
    const Fix64Vector2 position = ball.BallPosition();
    if (position.Y < 0) OnExitState();
    if (Fix64Vector2::Distance(lastShowPos, position) < minDis) return;

    lastShowPos = position;
    const Ref<Node> flash = GameMgr::Instance().SoundEffectManger->CreateEffect("Fx-KXJ-Skill-HJ", position.ToVector3(),
                                                                                nullptr, FlashSeconds);
    if (flash) flash->SetRotation(ball.GetNode().Rotation());
}

void ShockWaveBall::OnEnterState(KestoPlayer& striker) {
    IsStateIng = true;
    state = {.heading = HeadingOf(striker), .initPos = {striker.LogicPosition().X, minHight}, .isMeetMove = true};
    // Shows the ball again if a MomentMoveBall entered earlier has hidden it.
    ball.ballShowState->SetIsShow(true);
    ball.ballShowState->SetImpactBallEffect(true, state.heading > 0 ? EDirection::Left : EDirection::Right);
    GameBallNet::IsComeNet() = true;
}

void ShockWaveBall::OnExitState() {
    IsStateIng = GameBallNet::IsComeNet() = false;
    state = {};
}

void ShockWaveBall::OnUpdate() {
    if (!IsStateIng) return;
    const FixedPoint now = FSTime::Current().fixTime;
    // The phases run in order: advance, one step that switches the effect off and sets waitTime, a
    // hang, then the drop. If the wave stops at match time 12, it starts to drop at the first step
    // after 12.3.
    if (state.isWaitFallState) {
        if (now > state.waitTime) Drop();
    } else if (state.isMeetMove && Fix64Vector2::Distance(state.initPos, ball.BallPosition()) < ShockWaveDis) {
        Advance();
    } else {
        ball.ballShowState->SetImpactBallEffect(false, EDirection::Left);
        state.isWaitFallState = true;
        state.waitTime = now + WaveHangSeconds;
    }
}

void ShockWaveBall::Advance() {
    const Fix64Vector2 forward{state.heading, FixedPoint(0)};
    const Fix64Vector2 position{ball.BallPosition().X + state.heading * WaveSpeed, minHight};
    ball.SetPos(position);
    ball.Face(forward);
    if (const Ref<KestoPlayer> player = KestoPlayer::FirstOnRay(position, position + forward * WaveReach)) {
        // The next OnUpdate sees this and begins the hang, so the wave fells at most one player.
        state.isMeetMove = false;
        player->PlayerStateBase.EnterState(EPlayerState::StateHit);
    }
}

void ShockWaveBall::Drop() {
    ball.SetPos(ball.BallPosition() - Fix64Vector2::Up * WaveSpeed);
    ball.Face(-Fix64Vector2::Up);
    // From a height of 1.5 at 0.16 a step, the tenth step is the first below the ground, at -0.1.
    if (ball.BallPosition().Y < 0) ball.OnFallPlane();
}

void ShockWaveBall::WalkState(StateWalk& walk) {
    BallSkillBase::WalkState(walk);
    walk(state);
}

// The match's ball list is the list of drops: a copy leaves it in the very step in which it is struck.
void RainBall::OnEnterState(KestoPlayer& striker) {
    IsStateIng = true;
    // The flight has to stop first, since from now on OnUpdate alone lowers the ball.
    ball.StopFlight();
    for (int index = 0; index <= rainCount; ++index) {
        // The loop runs once more than rainCount; that last turn places the ball itself, highest
        // of all.
        KestovaBehaviour& drop = index < rainCount ? *Match().CreateBall() : ball;
        drop.isClone = &drop != &ball;
        drop.JumpTo({HeadingOf(striker) * FSTool::Randge(minRandge, maxRandge), LowestDrop + hightInterval * index});
        drop.FSTransform->mShowType = ShowType::Tween;
    }
}

void RainBall::OnExitState() {
    IsStateIng = false;
    // Loops over a copy, because Remove takes the drop out of the match's list.
    const std::vector<Ref<KestovaBehaviour>> RainList = Match().ballList;
    for (const Ref<KestovaBehaviour>& drop : RainList) {
        if (drop->IsClone()) drop->Remove();
    }
}

void RainBall::OnUpdate() {
    if (!IsStateIng) return;
    Ref<KestovaBehaviour> landed;
    for (const Ref<KestovaBehaviour>& drop : Match().ballList) {
        drop->SetPos(drop->BallPosition() - Fix64Vector2::Up * fallSpeed);
        // All drops still move in this step; if several land together, the first in the list
        // counts.
        if (!landed && drop->BallPosition().Y < 0) landed = drop;
    }
    if (!landed) return;
    // The copies go with the rally, so the ball that stays is put where the point was made.
    ball.JumpTo(landed->BallPosition());
    ball.OnFallPlane();
}

// Acts once and leaves IsStateIng false, so GetCurSkillState does not report this kind as running.
void CycloneSmashBall::OnEnterState(KestoPlayer&) {
    ball.FlyStraight();
}
