/*
 * Keeps the rooms in which players meet before a match, and turns a full, ready room into a table
 * on a game server. Requests come through OnMessage; those about the user's own room pass
 * InOwnRoom, which refuses them during a match. `rooms` holds each room by its number and `seated`
 * names each seated user's room; SeatUser, Unseat and SendEverybodyOut change the seats and
 * `seated` together, since RoomOf relies on their agreement. `browsing` holds the users who are
 * told of changes to public rooms. Start reserves the table, OnSeated announces it, and EndMatch
 * closes the room.
 */
#include "server/platform/PrivateRooms.h"

#include "net/wire/NetMessages.h"
#include "server/game/GameServer.h"
#include "server/platform/ServerList.h"

namespace Server {
namespace {

using namespace GRMessage;
using namespace GRMessage::Message;
using NetMessages::MDM_GP_Manager;
using OnlineGame::Define::OnlineGameDefine::KIND_ID;

/// The whole list then still fits a connection's backlog many times over.
constexpr size_t MostRooms = 2000;
constexpr uint32_t LowestNumber = 100'000;
constexpr uint32_t HighestNumber = 999'999;

}  // namespace

// A free chair has user id 0, so SeatOf(0) finds the first free one, and null then means that the
// room is full.
PrivateRooms::Seat* PrivateRooms::Room::SeatOf(uint32_t userId) {
    const auto seat = std::ranges::find(seats, userId, &Seat::userId);
    return seat == seats.end() ? nullptr : &*seat;
}

uint8_t PrivateRooms::Room::Count() const {
    return static_cast<uint8_t>(std::ranges::count_if(seats, &Seat::userId));
}

// Without a user name: the nickname is in the player's data, and an account's name is nobody else's business.
CMD_GP_S_PlazaRoomUserEnter PrivateRooms::Room::Entry(const Seat& seat) const {
    // The chair's number is the seat's offset in the array, 1 for the second, so `seat` must refer
    // into this room's `seats` and not to a copy.
    return {id, static_cast<uint16_t>(&seat - seats.data()), seat.userId, seat.isReady, {}, seat.userData};
}

template <class T>
void PrivateRooms::Tell(uint32_t userId, int subId, const T& record) const {
    // Somebody who is offline is skipped, and so is a free chair, as nobody is logged on as user
    // 0.
    if (const Engine::Ref<PlatformClient> client = platform.ClientOf(userId))
        client->Send(MDM_GP_Manager, subId, record);
}

template <class T>
void PrivateRooms::TellRoom(const Room& room, int subId, const T& record) const {
    for (const Seat& seat : room.seats) Tell(seat.userId, subId, record);
}

template <class T>
void PrivateRooms::TellList(const Room& room, int subId, const T& record) const {
    if (!room.isPublic) return;
    for (const uint32_t userId : browsing) Tell(userId, subId, record);
}

// Only a room that is playing keeps the seat of a player who is gone.
void PrivateRooms::OnLogon(PlatformClient& client) {
    const Room* room = RoomOf(client.UserId());
    if (!room) return;
    // All chairs are taken in a room that is playing, so none needs to be skipped here.
    for (const Seat& seat : room->seats) {
        client.Send(
            MDM_GP_Manager, SUB_GP_S_PlazaRoomUserInfo_Reconnect,
            CMD_GP_S_PlazaRoomUserInfo_Reconnect{room->Entry(seat).nIndexChair, seat.userId, {}, seat.userData});
    }
    client.Send(MDM_GP_Manager, SUB_GP_S_PlazaRoomInfo_Reconnect,
                CMD_GP_S_PlazaRoomInfo_Reconnect{room->id, room->server, room->name, room->Count(), room->host});
}

void PrivateRooms::OnLogoff(uint32_t userId) {
    browsing.erase(userId);
    if (!IsPlaying(userId)) LeaveAnyRoom(userId, UserLeaveRoomReason_Disconnect);
}

bool PrivateRooms::OnMessage(PlatformClient& client, const MPInfo& message) {
    if (message.mainId != MDM_GP_Manager) return false;
    const uint32_t user = client.UserId();
    switch (message.subId) {
        case SUB_GP_C_RefreshPlazaRoom:
            SendList(client, Connection::Read<CMD_GP_C_RefreshPlazaRoom>(message).nIDKind);
            return true;
        case SUB_GP_C_DisShowPlazaRoom: browsing.erase(user); return true;
        case SUB_GP_C_RequestCreateGame_Select:
            AnswerEntry(client, message.subId,
                        Create(user, Connection::Read<CMD_GP_C_RequestCreateGame_Select>(message)));
            return true;
        case SUB_GP_C_RequestJoinGame_Select:
        case SUB_GP_C_RequestJoinGameID_Select:
            // Both kinds of join are read as the same record; the answer goes out under the sub id
            // of the one that came.
            AnswerEntry(client, message.subId, Join(user, Connection::Read<CMD_GP_C_RequestJoinGame_Select>(message)));
            return true;
        default: return OnRoomMessage(client, message);
    }
}

bool PrivateRooms::OnRoomMessage(PlatformClient& client, const MPInfo& message) {
    switch (message.subId) {
        case SUB_GP_C_PlazaRoomKickUser: return InOwnRoom(client, message, &PrivateRooms::Kick);
        case SUB_GP_C_PlazaRoomHostDismiss: return InOwnRoom(client, message, &PrivateRooms::Dismiss);
        case SUB_GP_C_PlazaRoomUserLeave: return InOwnRoom(client, message, &PrivateRooms::Leave);
        case SUB_GP_C_PlazaRoomUserReady: return InOwnRoom(client, message, &PrivateRooms::SetReady);
        case SUB_GP_C_PlazaRoomUserChangeData: return InOwnRoom(client, message, &PrivateRooms::ChangeData);
        default: return false;
    }
}

// An answer has its request's sub id.
template <class Request>
bool PrivateRooms::InOwnRoom(PlatformClient& client, const MPInfo& message,
                             Result (PrivateRooms::*serve)(Room&, uint32_t, const Request&)) {
    const auto request = Connection::Read<Request>(message);
    Room* room = RoomOf(client.UserId());
    Result result = ResultType_Private_UserNotInRoom;
    // The request names a room, and it must be the user's own: one that was sent about a room he
    // has left since changes nothing.
    if (room && room->id == request.nIDTable)
        result = room->IsPlaying() ? ResultType_Private_Playing : (this->*serve)(*room, client.UserId(), request);
    // `room` may be gone by now, as Dismiss and the last player's Leave erase it, so the answer
    // uses nothing of it.
    client.Send(MDM_GP_Manager, message.subId, PlazaRoomResult{result});
    return true;
}

void PrivateRooms::SendList(PlatformClient& client, uint16_t kind) {
    if (kind != KIND_ID)
        return client.Send(MDM_GP_Manager, SUB_GP_S_RefreshPlazaRoomResult,
                           PlazaRoomResult{ResultType_Private_NoExistGame});
    // From now on TellList reaches this user, until he takes a seat, asks for it to stop or logs
    // off.
    browsing.insert(client.UserId());
    uint16_t count = 0;
    // Those that can be joined come first.
    for (const bool isFull : {false, true}) {
        for (auto& [id, room] : rooms) {
            // With a free chair `!room.SeatOf(0)` is false, so the room goes out in the first
            // pass; a full one gives true and waits for the second.
            if (!room.isPublic || isFull != !room.SeatOf(0)) continue;
            client.Send(MDM_GP_Manager, SUB_GP_S_PlazaRoomInfo, room.Info());
            ++count;
        }
    }
    client.Send(MDM_GP_Manager, SUB_GP_S_PlazaRoomSendEnd, CMD_GP_S_PlazaRoomSendEnd{count});
}

PrivateRooms::Result PrivateRooms::Create(uint32_t userId, const CMD_GP_C_RequestCreateGame_Select& request) {
    if (request.nIDKind != KIND_ID) return ResultType_Private_NoExistGame;
    if (request.arrnUserData.empty()) return ResultType_Private_Fail;
    if (IsPlaying(userId)) return ResultType_Private_NoInTable;
    if (rooms.size() >= MostRooms) return ResultType_Private_NoFreeTable;

    // Comes after the refusals, so a request that is turned down does not cost the user the seat
    // he has.
    LeaveAnyRoom(userId, UserLeaveRoomReason_Mmanual);
    const uint32_t id = UnusedNumber();
    Room& room = rooms.try_emplace(id, loop).first->second;
    room.id = id;
    room.name = request.arrcName;
    room.password = PasswordHash::Fingerprint(request.arrcPassword);
    room.isPublic = request.bPublic != 0;
    SeatUser(room, userId, request.arrnUserData);
    return ResultType_Private_Success;
}

PrivateRooms::Result PrivateRooms::Join(uint32_t userId, const CMD_GP_C_RequestJoinGame_Select& request) {
    if (request.arrnUserData.empty()) return ResultType_Private_Fail;
    if (IsPlaying(userId)) return ResultType_Private_NoInTable;
    if (!rooms.contains(request.nIndexTable)) return ResultType_Private_NoExistIDTable;
    Room& room = rooms.at(request.nIndexTable);
    // Asked before the password, so somebody who has a seat already gets his room again without
    // it.
    if (room.SeatOf(userId))
        return room.host == userId ? ResultType_Private_CreatedTable_Play : ResultType_Private_JoinedTable_Play;
    // Ahead of the two checks below, so a wrong password gets the same answer whether the room is
    // playing, full or open.
    if (room.password != PasswordHash::Fingerprint(request.arrcPassword)) return ResultType_Private_PasswordError;
    if (room.IsPlaying()) return ResultType_Private_Playing;
    if (!room.SeatOf(0)) return ResultType_Private_NoFreeChair;

    // This can close the room that he leaves, but not `room`, in which he has no seat, so the
    // reference stays valid.
    LeaveAnyRoom(userId, UserLeaveRoomReason_Mmanual);
    SeatUser(room, userId, request.arrnUserData);
    return ResultType_Private_Success;
}

// The client builds its picture of the room from what comes ahead of the answer.
void PrivateRooms::AnswerEntry(PlatformClient& client, int subId, Result result) {
    const bool isInside = result == ResultType_Private_Success || result == ResultType_Private_CreatedTable_Play ||
                          result == ResultType_Private_JoinedTable_Play;
    CMD_GP_S_RequestJoinGame_Select answer{result};
    if (isInside) {
        // These three results come only with a seat, so RoomOf is not null here.
        const Room& room = *RoomOf(client.UserId());
        client.Send(MDM_GP_Manager, SUB_GP_S_PlazaRoomInfo, room.Info());
        for (const Seat& seat : room.seats) {
            if (seat.userId != 0) client.Send(MDM_GP_Manager, SUB_GP_S_PlazaRoomUserEnter, room.Entry(seat));
        }
        client.Send(MDM_GP_Manager, SUB_GP_S_PlazaRoomHostChange, CMD_GP_S_PlazaRoomHostChange{room.host});
        answer.nIDTable = room.id;
        // `room.server` is 0 until a match has been given its server.
        answer.nIDGameServer = room.server != 0 ? room.server : GameServer::ServerId;
    }
    client.Send(MDM_GP_Manager, subId, answer);
}

PrivateRooms::Result PrivateRooms::Kick(Room& room, uint32_t userId, const CMD_GP_C_PlazaRoomKickUser& request) {
    const uint32_t guest = request.nIDUserKicked;
    if (userId != room.host || guest == userId) return ResultType_Private_NoRightKick;
    // Id 0 has to be stopped here: SeatOf(0) would find a free chair, and the room would hear that
    // user 0 was kicked.
    if (guest == 0 || !room.SeatOf(guest)) return ResultType_Private_UserNotInRoom;
    Unseat(room, guest, PlazaRoomUserLeaveReason_Kicked);
    // Unseat has taken the guest out of the room, so TellRoom would no longer reach him.
    Tell(guest, SUB_GP_S_PlazaRoomKickUserResult, PlazaRoomResult{ResultType_Private_Success});
    return ResultType_Private_Success;
}

PrivateRooms::Result PrivateRooms::Dismiss(Room& room, uint32_t userId, const CMD_GP_C_PlazaRoomHostDismiss&) {
    if (userId != room.host) return ResultType_Private_NoRightDismiss;
    Close(room, PlazaRoomCloseReason_Dismiss);
    return ResultType_Private_Success;
}

PrivateRooms::Result PrivateRooms::Leave(Room& room, uint32_t userId, const CMD_GP_C_PlazaRoomUserLeave&) {
    Unseat(room, userId, UserLeaveRoomReason_Mmanual);
    return ResultType_Private_Success;
}

PrivateRooms::Result PrivateRooms::SetReady(Room& room, uint32_t userId, const CMD_GP_C_PlazaRoomUserReady& request) {
    // The host's ready mark is not set here: his being ready is the order to start, and taking it
    // back changes nothing.
    if (userId == room.host) return request.bReady ? Start(room) : ResultType_Private_Success;
    room.SeatOf(userId)->isReady = request.bReady != 0;
    TellRoom(room, SUB_GP_S_PlazaRoomUserReady, CMD_GP_S_PlazaRoomUserReady{userId, request.bReady != 0});
    return ResultType_Private_Success;
}

PrivateRooms::Result PrivateRooms::ChangeData(Room& room, uint32_t userId,
                                              const CMD_GP_C_PlazaRoomUserChangeData& request) {
    if (request.arrnUserData.empty()) return ResultType_Private_Fail;
    room.SeatOf(userId)->userData = request.arrnUserData;
    TellRoom(room, SUB_GP_S_PlazaRoomUserChangeData, CMD_GP_S_PlazaRoomUserChangeData{userId, request.arrnUserData});
    return ResultType_Private_Success;
}

PrivateRooms::Result PrivateRooms::Start(Room& room) {
    // A free chair fails this as well: its mark is false and its id 0 is not the host's. With host
    // 7 beside a free chair the start is refused; once guest 9 sits there and is ready, it goes
    // ahead.
    const auto isReady = [&room](const Seat& seat) { return seat.isReady || seat.userId == room.host; };
    if (!std::ranges::all_of(room.seats, isReady)) return ResultType_Private_StartGameFail;
    // The callbacks carry the room's number, and look the room up when they are called.
    const bool isReserved = servers.ReserveTable(
        {room.seats[0].userId, room.seats[1].userId},
        [this, id = room.id](uint16_t server, uint16_t table) { OnSeated(id, server, table); },
        [this, id = room.id] { EndMatch(id); });
    if (!isReserved) return ResultType_Private_NoFreeTable;

    // Only after the reservation, so a start that finds no table leaves the room as it was. From
    // here on InOwnRoom turns away the players' requests and Join turns away newcomers, which
    // keeps the seats as they were reserved.
    room.status = PlazaRoomStatus_Playing;
    TellList(room, SUB_GP_S_PlazaRoomStatusChange, CMD_GP_S_PlazaRoomStatusChange{room.id, room.status});
    return ResultType_Private_Success;
}

// A server elsewhere may have registered after the players logged on, so they are told of it first.
void PrivateRooms::OnSeated(uint32_t roomId, uint16_t server, uint16_t table) {
    Room& room = rooms.at(roomId);
    room.server = server;
    // After the host's answer, which uncovers his screen: the notice covers it until he sits at the table.
    room.next.Start({}, [this, &room, notice = CMD_GP_S_PlazaRoomStartGame{server, table}] {
        for (const Seat& seat : room.seats) {
            const Engine::Ref<PlatformClient> client = platform.ClientOf(seat.userId);
            if (!client) continue;
            if (room.server != GameServer::ServerId) {
                // Looked up for each player, as the entry depends on the local address of his
                // connection.
                if (const std::optional<tagGameServer> entry = servers.EntryOf(room.server, client->LocalAddress()))
                    client->Send(NetMessages::MDM_MB_SERVER_LIST, NetMessages::SUB_MB_LIST_SERVER,
                                 GameServerList{{*entry}});
            }
            client->Send(MDM_GP_Manager, SUB_GP_S_PlazaRoomStartGame, notice);
        }
    });
}

// Nothing else closes a room that is playing, so it is still there.
void PrivateRooms::EndMatch(uint32_t roomId) {
    Close(rooms.at(roomId), PlazaRoomCloseReason_GameEnd);
}

// Needs a free chair and a user who sits nowhere, which Create and Join see to. The first to sit
// becomes host. Of those in the room only the host hears of a newcomer, who gets the seats himself
// from AnswerEntry.
void PrivateRooms::SeatUser(Room& room, uint32_t userId, const Bytes& userData) {
    room.next.Cancel();
    browsing.erase(userId);
    if (room.host == 0) room.host = userId;
    Seat& seat = *room.SeatOf(0);
    seat = {userId, false, userData};
    seated[userId] = room.id;
    if (userId != room.host) Tell(room.host, SUB_GP_S_PlazaRoomUserEnter, room.Entry(seat));
    TellList(room, SUB_GP_S_PlazaRoomCountChange, CMD_GP_S_PlazaRoomCountChange{room.id, room.Count()});
}

void PrivateRooms::Unseat(Room& room, uint32_t userId, UserLeaveRoomReason reason) {
    // Before the seat is emptied, so the one who leaves hears it too if he is still connected.
    TellRoom(room, SUB_GP_S_PlazaRoomUserLeave, CMD_GP_S_PlazaRoomUserLeave{userId, reason});
    *room.SeatOf(userId) = {};
    seated.erase(userId);
    // Close destroys `room`, so nothing below may run after it.
    if (room.Count() == 0)
        return Close(room, reason == UserLeaveRoomReason_Disconnect ? PlazaRoomCloseReason_Disconnect
                                                                    : PlazaRoomCloseReason_Dismiss);

    TellList(room, SUB_GP_S_PlazaRoomCountChange, CMD_GP_S_PlazaRoomCountChange{room.id, room.Count()});
    if (userId != room.host) return;
    // When host 7 leaves guest 9 behind, the count is 1, so the search is sure to find a seat,
    // that of 9. His mark goes back to false, because as host he starts the match instead of being
    // ready for it.
    Seat& heir = *std::ranges::find_if(room.seats, &Seat::userId);
    room.host = heir.userId;
    heir.isReady = false;
    TellRoom(room, SUB_GP_S_PlazaRoomUserReady, CMD_GP_S_PlazaRoomUserReady{room.host, false});
    TellRoom(room, SUB_GP_S_PlazaRoomHostChange, CMD_GP_S_PlazaRoomHostChange{room.host});
}

// Does not ask whether the room is playing; Create, Join and OnLogoff make sure first that it is
// not.
void PrivateRooms::LeaveAnyRoom(uint32_t userId, UserLeaveRoomReason reason) {
    if (Room* room = RoomOf(userId)) Unseat(*room, userId, reason);
}

void PrivateRooms::SendEverybodyOut(Room& room, PlazaRoomCloseReason reason) {
    TellRoom(room, SUB_GP_S_PlazaRoomClose, CMD_GP_S_PlazaRoomClose{room.id, reason});
    // The exchange empties the seat and yields its old user in one step; a free chair yields 0,
    // which has no entry in `seated`.
    for (Seat& seat : room.seats) seated.erase(std::exchange(seat, {}).userId);
    room.host = 0;
}

void PrivateRooms::Close(Room& room, PlazaRoomCloseReason reason) {
    SendEverybodyOut(room, reason);
    TellList(room, SUB_GP_S_PlazaRoomClose, CMD_GP_S_PlazaRoomClose{room.id, reason});
    // Last, because `room` and its number live in the entry that this erases. The seats were
    // emptied before, so `seated` no longer names the room and RoomOf cannot look for it in vain.
    rooms.erase(rooms.find(room.id));
}

PrivateRooms::Room* PrivateRooms::RoomOf(uint32_t userId) {
    return seated.contains(userId) ? &rooms.at(seated.at(userId)) : nullptr;
}

bool PrivateRooms::IsPlaying(uint32_t userId) {
    const Room* room = RoomOf(userId);
    return room && room->IsPlaying();
}

// Create stops at 2000 rooms, so at most 1999 of the 900,000 numbers are taken here, about one in
// 450, and a second draw is rarely needed.
uint32_t PrivateRooms::UnusedNumber() {
    std::uniform_int_distribution<uint32_t> draw(LowestNumber, HighestNumber);
    uint32_t number = draw(numbers);
    while (rooms.contains(number)) number = draw(numbers);
    return number;
}

}  // namespace Server
