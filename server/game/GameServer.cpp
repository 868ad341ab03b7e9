/*
 * Seats two users at each reserved table and passes their messages on to it. A connection starts
 * as a `Client` without a user; a logon that `checkLogon` accepts enters it in `clients`, and from
 * then on its messages find their table through `PlaceOf`. `ReserveTable` fills `tables` and
 * `reservations`, and `Remove` clears both once the table reports itself empty. A lost connection
 * ends neither at once: the table keeps the chair for a time, and a logon within it takes the
 * chair back.
 */
#include "server/game/GameServer.h"

#include "engine/core/Failure.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/NetMessages.h"
#include "server/game/Table.h"

namespace Server {

using namespace GameRoomDefine;
using namespace NetMessages;
using OnlineGame::Define::OnlineGameDefine::KIND_ID;

namespace {

/// In a request to sit down: whichever table is kept for the user. No table has this number.
constexpr uint16_t OwnTable = 0;

ConnectionLimits WithLogon(ConnectionLimits limits, Clock::duration logon) {
    limits.logon = logon;
    return limits;
}

}  // namespace

/// One connection: its logon, and the way from its messages to its user's table.
class GameServer::Client final : public Connection {
public:
    explicit Client(GameServer& owner) : server(owner) {}

private:
    void OnMessage(const MPInfo& message) override {
        if (!userId) return CheckLogon(message);
        const std::optional<Place> place = server.PlaceOf(*userId);
        if (message.Is(MDM_GR_USER, SUB_GR_USER_SITDOWN)) {
            SitDown(Read<CMD_GR_UserSitDown>(message), place);
        } else if (message.Is(MDM_GR_USER, SUB_GR_C_ChangeTable)) {
            Send(MDM_GR_USER, SUB_GR_S_ChangeTable, CMD_GR_S_ChangeTable{"Tables cannot be changed."});
        } else if (place && place->table->IsSeated(place->chair)) {
            message.Is(MDM_GR_USER, SUB_GR_USER_STANDUP) ? place->table->StandUp(place->chair)
                                                         : place->table->Receive(place->chair, message);
        }
    }

    void OnClosed() override { LogOff(); }

    void CheckLogon(const MPInfo& message) {
        if (!message.Is(MDM_GR_LOGON, SUB_GR_LOGON_MOBILE)) {
            Engine::Fail("the message {}/{} came before the logon", message.mainId, message.subId);
        }
        const auto logon = Read<CMD_GR_LogonUserID>(message);
        if (logon.wKindID == KIND_ID && server.checkLogon(logon.dwUserID, logon.szPassword))
            return LogOn(logon.dwUserID);
        Send(MDM_GR_LOGON, SUB_GR_LOGON_FAILURE,
             CMD_GR_LogonFailure{.szDescribeString = "The match server refused the login."});
        Close();
    }

    void LogOn(uint32_t user) {
        MarkLoggedOn();
        // Mostly his own earlier connection, which has died without the server noticing.
        if (const Engine::Ref<Client> earlier = server.clients[user]) earlier->Eject();
        // Only after `Eject`, whose `LogOff` erases the user's entry in `clients`; the other way
        // round the new connection's entry would go.
        userId = user;
        server.clients[user] = this;

        const std::optional<Place> place = server.PlaceOf(user);
        const tagUserStatus status =
            place ? place->table->StatusOf(place->chair) : tagUserStatus{.cbUserStatus = US_FREE};
        Send(MDM_GR_LOGON, SUB_GR_LOGON_SUCCESS, CMD_GR_LogonSuccess{});
        Send(MDM_GR_USER, SUB_GR_USER_ENTER, tagMobileUserInfoHead::Of(user, status));
        // True for one whose seat outlived his last connection: he gets the chair back without
        // asking. Without a place the status is `US_FREE`, which must fail this test, as `place`
        // is empty then.
        if (IsAtTable(status.cbUserStatus)) place->table->SitDown(place->chair, *this);
        Send(MDM_GR_STATUS, SUB_GR_TABLE_INFO, server.TableInfo());
        Send(MDM_GR_LOGON, SUB_GR_LOGON_FINISH);
    }

    void Eject() {
        Send(MDM_CM_SYSTEM, SUB_CM_SYSTEM_MESSAGE,
             CMD_CM_SystemMessage{SMT_EJECT | SMT_CLOSE_LINK, "You have logged on from somewhere else."});
        Close();
        LogOff();
    }

    void LogOff() {
        // `Eject` logs off at once, and `OnClosed` does so again when it follows. The second call
        // must stop here, or it would erase the entry of the connection that took over.
        if (!userId) return;
        server.clients.erase(*userId);
        if (const std::optional<Place> place = server.PlaceOf(*userId)) place->table->LoseConnection(place->chair);
        userId.reset();
    }

    void SitDown(const CMD_GR_UserSitDown& request, const std::optional<Place>& place) {
        // With chair 1 of table 3 kept for him, a user may ask for table 0 or 3 with chair 1;
        // chair 0 is refused.
        const bool isOwn = place && request.wChairID == place->chair &&
                           (request.wTableID == OwnTable || request.wTableID == place->table->Number);
        if (isOwn) return place->table->SitDown(place->chair, *this);
        if (!place && request.wTableID == OwnTable && WaitAtTestTable(request.wChairID)) return;
        Send(MDM_GR_USER, SUB_GR_REQUEST_FAILURE,
             CMD_GR_RequestFailure{.szDescribeString = "No seat is kept for you."});
    }

    /// False when there is no such chair, or somebody else waits on it.
    bool WaitAtTestTable(size_t chair) {
        auto& waiting = server.atTestTable;
        // Frees the chairs of connections that have logged off, and this client's own, so that
        // asking for the other chair moves him instead of pairing him with himself.
        for (Engine::Ref<Client>& client : waiting) {
            if (client && (client == this || !client->userId)) client = nullptr;
        }
        if (!server.rules.hasTestTable || chair >= waiting.size() || waiting[chair]) return false;
        waiting[chair] = this;
        if (!waiting[1 - chair]) return true;

        const auto pair = std::exchange(waiting, {});
        const std::optional<uint16_t> table = server.ReserveTable({*pair[0]->userId, *pair[1]->userId}, [] {});
        for (size_t seat = 0; table && seat < pair.size(); ++seat) server.tables.at(*table)->SitDown(seat, *pair[seat]);
        return table.has_value();
    }

    GameServer& server;
    std::optional<uint32_t> userId;
};

// `rules` has to be set before `listener`, which takes the logon deadline from it. The listener is
// also the last member, so it is destroyed before the clients and tables that its connections use.
GameServer::GameServer(EventLoop& eventLoop, const std::string& address, uint16_t port, LogonCheck check,
                       const TableRules& tableRules, const ConnectionLimits& limits)
    : loop(eventLoop),
      checkLogon(std::move(check)),
      rules(tableRules),
      listener(
          loop, address, port, [this] { return std::make_unique<Client>(*this); }, WithLogon(limits, rules.logon)) {}

GameServer::~GameServer() = default;

tagGameServer GameServer::Entry(const std::string& host) const {
    // Table numbers run from 1 to `MAX_TABLE - 1`, with two users each: a limit of 10 would make 9
    // tables and a full count of 18.
    return {.wKindID = KIND_ID,
            .wServerID = ServerId,
            .wServerPort = Port(),
            .dwOnLineCount = static_cast<uint32_t>(clients.size()),
            .dwFullCount = (MAX_TABLE - 1) * 2,
            .szServerAddr = host,
            .szServerName = "Kestova"};
}

std::optional<uint16_t> GameServer::ReserveTable(const std::array<uint32_t, 2>& users, std::function<void()> onOver) {
    uint16_t number = OwnTable + 1;
    while (tables.contains(number)) ++number;
    if (number >= MAX_TABLE) return std::nullopt;

    // The old place must be left before `reservations` is overwritten, as `PlaceOf` finds it
    // there.
    for (const uint32_t user : users) {
        if (const std::optional<Place> place = PlaceOf(user)) place->table->StandUp(place->chair);
        reservations[user] = number;
    }
    // A table can report its end in the middle of `StandUp` or `CallOff`, so the callback is
    // posted and runs when that work is done.
    Table::Listeners listeners{.onOver = [this, told = std::move(onOver)] { loop.Post(told); },
                               .onEmpty = [this, number, users] { Remove(number, users); }};
    tables[number] = std::make_unique<Table>(loop, rules, number, users, std::move(listeners));
    return number;
}

std::optional<GameServer::Place> GameServer::PlaceOf(uint32_t userId) const {
    if (!reservations.contains(userId)) return std::nullopt;
    // `at` relies on each reservation naming a table that exists, which is why `Remove` drops both
    // together.
    Table& table = *tables.at(reservations.at(userId));
    const std::optional<size_t> chair = table.ChairOf(userId);
    return chair ? std::optional(Place{&table, *chair}) : std::nullopt;
}

CMD_GR_TableInfo GameServer::TableInfo() const {
    CMD_GR_TableInfo info;
    for (const auto& [number, table] : tables) {
        // Makes the index equal the table number. With tables 1 and 3 the list grows to 4 entries,
        // and 0 and 2 stay at their defaults. The map goes upwards, so `resize` never cuts
        // anything off.
        info.tables.resize(number);
        info.tables.push_back(table->Status());
    }
    return info;
}

void GameServer::Remove(uint16_t number, const std::array<uint32_t, 2>& users) {
    for (const uint32_t user : users) {
        // A user may have moved on: if 7 went from table 2 to table 5, removing 2 must leave his
        // reservation for 5.
        if (reservations.contains(user) && reservations.at(user) == number) reservations.erase(user);
    }
    tables.erase(number);
}

}  // namespace Server
