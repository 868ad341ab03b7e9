#include "server/game/TableMatch.h"

#include <algorithm>
#include <random>

#include "net/wire/NetMessages.h"

namespace Server {

using namespace MKFrameSync::Network;
using namespace NetMessages;
using namespace OnlineGame::Define;
using namespace OnlineGameDefine;

namespace {

constexpr size_t LongestRound = MaxSecond * MaxFramePerSecond;

int32_t NewSeed() {
    std::random_device source;
    return std::uniform_int_distribution<int32_t>(1, INT32_MAX - 1)(source);
}

}  // namespace

TableMatch::TableMatch(EventLoop& loop, const TableRules& tableRules, std::function<void()> onEnd)
    : rules(tableRules), ended(std::move(onEnd)), frameTimer(loop), waitTimer(loop) {
    rounds.userRoundConfigs[0].RndSeed = NewSeed();
    AwaitReadiness(GameStatus::Ready);
}

void TableMatch::Attach(size_t chair, Connection& client) {
    Player& player = players.at(chair);
    player.client = client;
    client.Send(MDM_GF_GAME, SUB_S_GAME_CONFIG, CMD_S_GameConfig{.FramePerSecond = MaxFramePerSecond});
    client.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, CMD_S_GameStatus{status, StatusOf(player), rounds});

    // One who comes back gets the full time to catch up.
    if (IsOver()) {
        client.Send(MDM_GF_GAME, SUB_S_GAME_END);
    } else if (status != GameStatus::RoundPlaying) {
        Wait(rules.readiness);
    } else if (players[0].verdict || players[1].verdict) {
        Wait(rules.verdict);
    }
}

void TableMatch::Detach(size_t chair) {
    Player& player = players.at(chair);
    player.client = nullptr;
    player.isReady = false;
    player.input.StopMoving();
}

void TableMatch::Receive(size_t chair, const MPInfo& message) {
    Player& player = players.at(chair);
    if (!player.client) return;
    switch (message.subId) {
        case SUB_C_GAME_READY:
            if (!MarkReady(player, GameStatus::Ready)) return;
            AwaitReadiness(GameStatus::RoundWaiting);
            return Broadcast(SUB_S_GAME_READY);
        case SUB_C_ROUND_START:
            if (MarkReady(player, GameStatus::RoundWaiting)) StartRound();
            return;
        case SUB_C_UPDATE_FRAME: return player.input.Set(Connection::Read<CMD_C_UpdateFrame>(message).Data);
        case SUB_C_REQUEST_RETRANSMIT:
            return Retransmit(*player.client, Connection::Read<CMD_C_ReqRetransmit>(message).FromIndex);
        case SUB_C_ROUND_END: return TakeVerdict(player, Connection::Read<CMD_C_RoundEnd>(message).roundData.winType);
        // What it claims to have won is not read: each device books its own rewards into its profile.
        case SUB_C_GAME_END: return End();
    }
}

void TableMatch::End() {
    if (IsOver()) return;
    status = GameStatus::End;
    frames.clear();
    frameTimer.Cancel();
    waitTimer.Cancel();
    Broadcast(SUB_S_GAME_END);
    ended();
}

GameStatus TableMatch::StatusOf(const Player& player) const {
    if (status == GameStatus::Ready && !player.isReady) return GameStatus::Free;
    if (status == GameStatus::RoundWaiting && !player.isReady) return GameStatus::Ready;
    return status;
}

template <class Payload>
void TableMatch::Broadcast(int subId, const Payload& payload) {
    for (const Player& player : players) {
        if (player.client) player.client->Send(MDM_GF_GAME, subId, payload);
    }
}

void TableMatch::AwaitReadiness(GameStatus next) {
    status = next;
    for (Player& player : players) player.isReady = false;
    Wait(rules.readiness);
}

bool TableMatch::MarkReady(Player& player, GameStatus expected) {
    if (status != expected) return false;
    player.isReady = true;
    return players[0].isReady && players[1].isReady;
}

void TableMatch::Wait(Clock::duration patience) {
    waitTimer.Start(patience, [this] { OnWaitedInVain(); });
}

void TableMatch::OnWaitedInVain() {
    // The table decides how long an absent player is waited for, and his return starts this wait again.
    if (!players[0].client || !players[1].client) return;
    status == GameStatus::RoundPlaying ? EndRound(WinType::NoWin) : End();
}

void TableMatch::StartRound() {
    status = GameStatus::RoundPlaying;
    waitTimer.Cancel();
    for (Player& player : players) player.input.SkipToLatest();
    Broadcast(SUB_S_ROUND_START, CMD_S_RoundStart{rounds.curRoudIndex, rounds.userRoundConfigs});
    roundStart = Clock::now();
    SendFrame();
}

void TableMatch::SendFrame() {
    if (frames.size() == LongestRound) return EndRound(WinType::NoWin);
    frames.push_back({{players[0].input.NextFrame(), players[1].input.NextFrame()}});
    Broadcast(SUB_S_UPDATE_FRAME, CMD_S_UpdateFrame::NewestOf(frames));
    // From the round's start, so that one late frame does not delay all the rest.
    frameTimer.StartAt(roundStart + rules.framePeriod * std::ssize(frames), [this] { SendFrame(); });
}

/// Also when there is nothing to send: a client has one request out at a time, and waits for its end.
void TableMatch::Retransmit(Connection& client, uint32_t first) const {
    client.Send(MDM_GF_GAME, SUB_S_REUPDATE_FRMAE_BEGIN);
    client.Send(MDM_GF_GAME, SUB_S_REUPDATE_FRMAE, CMD_S_ReUpdateFrame::From(frames, first));
    client.Send(MDM_GF_GAME, SUB_S_REUPDATE_FRMAE_END);
}

void TableMatch::TakeVerdict(Player& player, WinType verdict) {
    if (status != GameStatus::RoundPlaying || player.verdict) return;
    // The device knows that it is out of step, and no second verdict could change the result.
    if (verdict == WinType::NoWin) return EndRound(verdict);
    player.verdict = verdict;
    if (!players[0].verdict || !players[1].verdict) return Wait(rules.verdict);
    EndRound(RoundResult(*players[0].verdict, *players[1].verdict));
}

void TableMatch::EndRound(WinType result) {
    frameTimer.Cancel();
    frames.clear();
    for (Player& player : players) player.verdict.reset();

    // Each device reads its own chair's entry, so both must be the same.
    const RoundResults results{{{result}, {result}}};
    rounds.userRoundResults.at(rounds.curRoudIndex++) = results;
    Broadcast(SUB_S_ROUND_END, CMD_S_RoundEnd{results});

    if (rounds.curRoudIndex == MaxRoundCnt) return End();
    rounds.userRoundConfigs.at(rounds.curRoudIndex).RndSeed = NewSeed();
    AwaitReadiness(GameStatus::RoundWaiting);
}

}  // namespace Server
