#pragma once

#include "lockstep/wire/OnlineGameDefine.h"
#include "server/net/EventLoop.h"

namespace Server {

/// How fast a game server plays, and how long it waits.
struct TableRules {
    using Seconds = std::chrono::seconds;

    /// Between two frames. Clients are always told of 20 a second, so a shorter one plays the same match faster.
    Clock::duration framePeriod = Clock::duration(Seconds(1)) / OnlineGame::Define::OnlineGameDefine::MaxFramePerSecond;
    /// For a new connection to log on.
    Clock::duration logon = Seconds(10);
    /// For both players to come to a reserved table.
    Clock::duration gathering = Seconds(20);
    /// For a player who has lost his connection. His device may take 10 s to notice, and then tries for 18.
    Clock::duration reconnect = Seconds(45);
    /// For the second verdict on a rally, after the first.
    Clock::duration verdict = Seconds(15);
    /// For both players to be ready for the match, or for the next round.
    Clock::duration readiness = Seconds(30);
    /// For developers: two users without a table who ask for the two chairs of table 0 are given one together.
    bool hasTestTable = false;
};

}  // namespace Server
