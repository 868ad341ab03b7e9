#include "lockstep/match/Lockstep.h"

#include "data/GameConfigMgr.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/fixed/FSTool.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"

namespace Kestova {
namespace {

using MKFrameSync::Componet::FSTool;

/// Far above what any role grows to, in units or stamina a second.
constexpr float HighestPlayValue = 100;

MiniKestovaData& Match() {
    return *GameMgr::Instance().GameData;
}

GameStateMgr& Flow() {
    return GameStateMgr::Instance();
}

/// A seat comes from the other device, and its role becomes part of an asset's path.
bool IsPlayable(const MatchSeat& seat) {
    const auto& roles = GameConfigMgr::GetAllRoleKind();
    const std::array values{seat.roleData.MoveSpeed, seat.roleData.PowerConsume, seat.roleData.PowerRecover};
    return std::ranges::count(roles, seat.roleid, &XmlConfig::RoleXml::kind) > 0 &&
           std::ranges::all_of(values, [](float value) { return value >= 0 && value <= HighestPlayValue; });
}

void WalkState(StateWalk& walk) {
    Flow().WalkState(walk);
    Match().WalkState(walk);
}

StateWalk::Snapshot Save() {
    StateWalk walk;
    WalkState(walk);
    return walk.Saved();
}

}  // namespace

void Lockstep::Init() {
    EventManager::RegisterEvent(EventKey::Game_State_Exit, {this, &Lockstep::Forget});
}

void Lockstep::Forget() {
    IMatchHost::current = nullptr;
    isInRound = hasMissedRally = false;
    round = step = stepsSeen = 0;
    roundEnd.reset();
}

bool Lockstep::Begin(IMatchHost& host, const MatchSeats& seats, int ownChair) {
    if (ownChair < 0 || ownChair >= std::ssize(seats) || !std::ranges::all_of(seats, IsPlayable)) return false;
    GameMgr& game = GameMgr::Instance();
    game.SingleGameMode = false;
    game.GameMain->WinMgr->CloseAll(true);
    EventManager::PostEvent(EventKey::UIMatching_OnMatchingDone);

    Forget();
    IMatchHost::current = &host;
    // The last match's court still stands if its grading window was open just now.
    Match().ExitGame();
    Match().playerData = seats;
    Match().selfChair = static_cast<EPlayerChair>(ownChair);
    Match().InitGameConfig();
    Flow().SetGameState(EGameState::TakeTheField);
    matchStart = roundStart = Save();
    return true;
}

bool Lockstep::IsRunning() const {
    return IMatchHost::Current() && !Match().IsSettled();
}

void Lockstep::StartRound(int32_t seed) {
    if (!IsRunning()) return;
    if (step > 0) Restore(roundStart);
    FSTool::StopUse().emplace(seed);
    isInRound = true;
    // The match's first rally has no wait.
    round == 0 ? Flow().SetGameState(EGameState::GameStart) : Flow().WaitGameStart();
}

void Lockstep::PlayStep(const MKFrameSync::Network::OneFrame& frame) {
    if (!isInRound || !IsRunning() || Flow().IsRallyDecided()) return;
    Match().PlayerAt(EPlayerChair::Left)->DoServerFrame(frame.UserFrames[0]);
    Match().PlayerAt(EPlayerChair::Right)->DoServerFrame(frame.UserFrames[1]);
    Match().OnFrameLogicUpdate();
    Flow().OnFrameLogicUpdate();
    if (Flow().IsRallyDecided()) roundEnd = Save();

    if (!IsReplaying() && !OnStep.IsEmpty()) OnStep(round, step, Hash());
    stepsSeen = std::max(stepsSeen, ++step);
}

bool Lockstep::EndRound(WinType result) {
    if (!IsRunning()) return Match().IsSettled();
    const bool hasWinner = result == WinType::WinChair0 || result == WinType::WinChari1;
    Flow().SetGameState(EGameState::MinGameEnd);
    if (!hasWinner) Restore(matchStart);
    // The verdict outlasts a reconnect, so the result may come before the replay has got there again.
    if (hasWinner && roundEnd && IsReplaying()) Restore(*roundEnd);
    hasMissedRally = hasWinner && (hasMissedRally || !roundEnd);

    const bool isGameOver = Match().UpdateUserScore(result);
    EventManager::PostEvent(EventKey::Game_State_ScoreUpdate);
    isInRound = false;
    step = stepsSeen = 0;
    ++round;
    roundStart = Save();
    roundEnd.reset();
    if (isGameOver) Settle(false);
    return isGameOver;
}

bool Lockstep::CatchUp(std::span<const WinType> results) {
    while (IsRunning() && round < std::ssize(results)) EndRound(results[round]);
    EventManager::PostEvent(EventKey::Game_State_ScoreUpdate);
    return Match().IsSettled();
}

void Lockstep::Settle(bool isAbandoned) {
    if (IMatchHost::Current()) Match().GameSettle(isAbandoned);
}

void Lockstep::SettleAsLeftAlone() {
    if (IMatchHost::Current()) Match().GameSettle(false, true);
}

void Lockstep::Leave() {
    if (Match().selfPlayer) Flow().SetGameState(EGameState::ExitGame);
}

// The rally is ended first, as a replay, which takes its effects and its extra balls off the court.
void Lockstep::Restore(const StateWalk::Snapshot& saved) {
    step = 0;
    Flow().SetGameState(EGameState::MinGameEnd);
    StateWalk walk(saved);
    WalkState(walk);
    Match().OnStateRestored();
}

Lockstep::StepState Lockstep::SaveStep() const {
    return {.walked = Save(), .stream = FSTool::StopUse(), .flow = Flow().GameState(), .step = step};
}

// Unlike `Restore`, this leaves a rally that was running at `saved` running, without playing its start again, even when
// it has been decided since. One that has started since is ended, as a replay.
void Lockstep::RestoreStep(const StepState& saved) {
    if (!isInRound || !IsRunning()) return;
    // First, so that the rally's end earns and records nothing.
    step = saved.step;
    if (saved.flow == EGameState::GameStart) {
        Flow().ResumeRally();
    } else {
        Flow().SetGameState(saved.flow);
    }
    StateWalk walk(saved.walked);
    WalkState(walk);
    Match().OnStateRestored();
    FSTool::StopUse() = saved.stream;
    if (!Flow().IsRallyDecided()) roundEnd.reset();
}

uint64_t Lockstep::Hash() const {
    StateWalk walk;
    WalkState(walk);

    // These are never restored: they follow from the round's seed and the results before it.
    EGameState flow = Flow().GameState();
    EPlayerChair server = Match().ServeBallPlayer->GetChairType();
    // Before the round's stream is seeded, an unseeded stream's first draw stands in for it.
    static const int32_t unseededDraw = SeededRandom().Peek();
    const std::optional<SeededRandom>& stream = FSTool::StopUse();
    int32_t nextDraw = stream ? stream->Peek() : unseededDraw;
    walk(flow);
    walk(server);
    walk(nextDraw);
    walk(Match().gameSocre);
    return walk.Hash();
}

}  // namespace Kestova
