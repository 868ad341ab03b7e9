#pragma once

#include "rooms/wire/TableRecords.h"
#include "server/game/TableMatch.h"

namespace Server {

/// Two chairs, kept for two users and one match. The match begins when both have sat down and asked for it, so nobody
/// loses one to which the other never came.
class Table {
public:
    struct Listeners {
        /// The match has ended or been called off. The players may still be sitting.
        std::function<void()> onOver;
        /// Nobody is left. It comes in a turn of the loop of its own, and may destroy the table.
        std::function<void()> onEmpty;
    };

    Table(EventLoop& eventLoop, const TableRules& tableRules, uint16_t number, const std::array<uint32_t, 2>& users,
          Listeners tableListeners);

    /// The chair that is kept for the user, until he has left.
    std::optional<size_t> ChairOf(uint32_t userId) const;
    bool IsSeated(size_t chair) const { return seats.at(chair).isSeated; }
    tagUserStatus StatusOf(size_t chair) const;
    tagTableStatus Status() const;

    /// Also for one who comes back to his chair.
    void SitDown(size_t chair, Connection& client);
    void StandUp(size_t chair);
    /// His chair waits for a while.
    void LoseConnection(size_t chair);
    /// A message from a seated player, to the game or its frame.
    void Receive(size_t chair, const MPInfo& message);

    const uint16_t Number;

private:
    struct Seat {
        uint32_t userId = 0;
        Timer absence;
        Engine::Ref<Connection> client;
        bool isSeated = false;
        bool hasAskedForMatch = false;
        bool hasLeft = false;
    };

    void Introduce(size_t chair, Connection& to) const;
    void Announce(size_t chair) const;
    void OnGameOption(size_t chair);
    void BeginMatch();
    void CallOff();
    void OnOver();

    EventLoop& loop;
    const TableRules rules;
    const Listeners listeners;
    std::array<Seat, 2> seats;
    std::optional<TableMatch> match;
    bool isOver = false;
    /// Ends the gathering, and later the time after the match.
    Timer deadline{loop};
};

}  // namespace Server
