#pragma once

#include "lockstep/wire/HeldInput.h"
#include "lockstep/wire/OnlineRecords.h"
#include "server/game/TableRules.h"
#include "server/net/Connection.h"

namespace Server {

/// One match, as the server sees it: rounds of numbered frames, each ended by the two devices' verdicts. The server
/// plays nothing and keeps no score; the devices do, and they say when the match is over.
class TableMatch {
public:
    /// `onEnd` is called once, and must not destroy the match.
    TableMatch(EventLoop& loop, const TableRules& tableRules, std::function<void()> onEnd);

    /// Tells the client where the match stands, and from then on all that happens in it.
    void Attach(size_t chair, Connection& client);
    /// A running round goes on without him; no other begins.
    void Detach(size_t chair);
    /// A message of the game's own. One that does not fit the moment is ignored.
    void Receive(size_t chair, const MPInfo& message);
    void End();

    bool IsOver() const { return status == GameStatus::End; }

private:
    using GameStatus = OnlineGame::Define::GameStatus;
    using WinType = OnlineGame::Define::WinType;

    struct Player {
        Engine::Ref<Connection> client;
        /// For the match or for the next round, whichever is awaited.
        bool isReady = false;
        MKFrameSync::Network::HeldInput input;
        std::optional<WinType> verdict;
    };

    GameStatus StatusOf(const Player& player) const;
    template <class Payload = Bytes>
    void Broadcast(int subId, const Payload& payload = {});

    void AwaitReadiness(GameStatus next);
    /// True when that was the last one awaited.
    bool MarkReady(Player& player, GameStatus expected);
    void Wait(Clock::duration patience);
    void OnWaitedInVain();

    void StartRound();
    void SendFrame();
    void Retransmit(Connection& client, uint32_t first) const;
    void TakeVerdict(Player& player, WinType verdict);
    void EndRound(WinType result);

    const TableRules rules;
    const std::function<void()> ended;
    GameStatus status = GameStatus::Free;
    std::array<Player, 2> players;
    OnlineGame::Define::RoundData rounds;

    /// Of the running round, and empty between rounds.
    std::vector<MKFrameSync::Network::OneFrame> frames;
    Clock::time_point roundStart;
    Timer frameTimer;
    Timer waitTimer;
};

}  // namespace Server
