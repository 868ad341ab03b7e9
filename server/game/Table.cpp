/*
 * Runs one reserved table from its reservation to its removal. Both users sit down, and when both
 * have asked for the match, `BeginMatch` makes it; until then `deadline` would call the table off.
 * The same timer later empties the chairs after the end and finally reports the table as empty.
 * Leaving, by choice or by too long an absence, goes through `StandUp`, which ends the match or
 * calls the table off for both.
 */
#include "server/game/Table.h"

#include <utility>

#include "net/wire/NetMessages.h"

namespace Server {

using namespace GameRoomDefine;
using namespace NetMessages;

namespace {

constexpr size_t Chairs[] = {0, 1};

}  // namespace

Table::Table(EventLoop& eventLoop, const TableRules& tableRules, uint16_t number, const std::array<uint32_t, 2>& users,
             Listeners tableListeners)
    : Number(number),
      loop(eventLoop),
      rules(tableRules),
      listeners(std::move(tableListeners)),
      seats{Seat{users[0], Timer(loop)}, Seat{users[1], Timer(loop)}} {
    deadline.Start(rules.gathering, [this] { CallOff(); });
}

std::optional<size_t> Table::ChairOf(uint32_t userId) const {
    for (const size_t chair : Chairs) {
        if (seats[chair].userId == userId && !seats[chair].hasLeft) return chair;
    }
    return std::nullopt;
}

tagUserStatus Table::StatusOf(size_t chair) const {
    const Seat& seat = seats.at(chair);
    if (!seat.isSeated) return {.cbUserStatus = US_FREE};
    return {Number, static_cast<uint16_t>(chair), !seat.client ? US_OFFLINE : match ? US_PLAYING : US_SIT};
}

tagTableStatus Table::Status() const {
    // `match` stays set after the end, so the table still reads as playing, and only
    // `cbPlayStatus` drops.
    return {.cbPlayStatus = match && !isOver,
            .eStatus = match ? TableStatus::TableStatus_Playing : TableStatus::TableStatus_Reserved};
}

void Table::SitDown(size_t chair, Connection& client) {
    Seat& seat = seats.at(chair);
    const Seat& other = seats.at(1 - chair);
    seat.client = client;
    seat.isSeated = true;
    // An opponent who is offline is still shown to the newcomer, but has no connection on which to
    // be told of him.
    if (other.isSeated) Introduce(1 - chair, client);
    if (other.client) Introduce(chair, *other.client);
    Announce(chair);
}

void Table::StandUp(size_t chair) {
    Seat& seat = seats.at(chair);
    if (std::exchange(seat.hasLeft, true)) return;
    seat.absence.Cancel();
    // While the client is still set, so that the one who leaves hears of his new status too.
    if (std::exchange(seat.isSeated, false)) Announce(chair);
    seat.client = nullptr;

    if (match) {
        match->Detach(chair);
        match->End();
    } else {
        CallOff();
    }
    // By the timer and not by a direct call: `onEmpty` makes the game server destroy this table,
    // while callers such as `CallOff` are still looping over its chairs.
    if (seats[0].hasLeft && seats[1].hasLeft) deadline.Start({}, listeners.onEmpty);
}

void Table::LoseConnection(size_t chair) {
    Seat& seat = seats.at(chair);
    if (!seat.isSeated) return;
    seat.client = nullptr;
    Announce(chair);
    // Only a return to the match itself stops the wait, so logging on again and again does not lengthen it.
    if (!std::exchange(seat.hasAskedForMatch, false) || !match) return;
    match->Detach(chair);
    seat.absence.Start(rules.reconnect, [this, chair] { StandUp(chair); });
}

void Table::Receive(size_t chair, const MPInfo& message) {
    if (message.Is(MDM_GF_FRAME, SUB_GF_GAME_OPTION)) {
        OnGameOption(chair);
    } else if (message.mainId == MDM_GF_GAME && match) {
        match->Receive(chair, message);
    }
}

void Table::Introduce(size_t chair, Connection& to) const {
    to.Send(MDM_GR_USER, SUB_GR_USER_ENTER, tagMobileUserInfoHead::Of(seats.at(chair).userId, StatusOf(chair)));
}

void Table::Announce(size_t chair) const {
    const CMD_GR_UserStatus status{seats.at(chair).userId, StatusOf(chair)};
    for (const Seat& seat : seats) {
        if (seat.client) seat.client->Send(MDM_GR_USER, SUB_GR_USER_STATUS, status);
    }
}

void Table::OnGameOption(size_t chair) {
    Seat& seat = seats.at(chair);
    // `LoseConnection` clears the flag, so one who returns gets past this line and is attached to
    // the running match again.
    if (std::exchange(seat.hasAskedForMatch, true)) return;
    if (match) {
        seat.absence.Cancel();
        match->Attach(chair, *seat.client);
    } else if (seats[0].hasAskedForMatch && seats[1].hasAskedForMatch) {
        // Both flags set also means both connected, which `BeginMatch` needs, as it uses the
        // clients unchecked.
        BeginMatch();
    }
}

void Table::BeginMatch() {
    deadline.Cancel();
    match.emplace(loop, rules, [this] { OnOver(); });
    // After `match` is made, since `StatusOf` says `US_PLAYING` only then.
    for (const size_t chair : Chairs) Announce(chair);
    for (const size_t chair : Chairs) {
        seats[chair].client->Send(MDM_GR_STATUS, SUB_GR_TABLE_STATUS, CMD_GR_TableStatus{Number, Status()});
        match->Attach(chair, *seats[chair].client);
    }
}

void Table::CallOff() {
    // Without a match, `StandUp` below calls this again for the other chair, and the end must be
    // reported only once.
    if (isOver) return;
    OnOver();
    // Told before they stand up, as `StandUp` lets go of the connection.
    for (const Seat& seat : seats) {
        if (!seat.client) continue;
        seat.client->Send(MDM_GR_USER, SUB_GR_REQUEST_FAILURE,
                          CMD_GR_RequestFailure{.szDescribeString = "Your opponent did not come to the match."});
    }
    for (const size_t chair : Chairs) StandUp(chair);
}

void Table::OnOver() {
    isOver = true;
    // Long enough for one who is away to come back and learn how it ended.
    deadline.Start(rules.reconnect, [this] {
        for (const size_t chair : Chairs) StandUp(chair);
    });
    listeners.onOver();
}

}  // namespace Server
