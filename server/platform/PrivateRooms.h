#pragma once

#include <random>
#include <set>

#include "rooms/wire/RoomRecords.h"
#include "server/platform/PlatformServer.h"

namespace Server {

class ServerList;

/// The rooms in which two players meet for a match. A room closes when its last player leaves, and when its match
/// ends: an empty room on the list would only be taken over by whoever joins it first.
class PrivateRooms final : public PlatformService {
public:
    PrivateRooms(EventLoop& eventLoop, PlatformServer& platformServer, ServerList& gameServers)
        : loop(eventLoop), platform(platformServer), servers(gameServers) {}

    void OnLogon(PlatformClient& client) override;
    bool OnMessage(PlatformClient& client, const MPInfo& message) override;
    void OnLogoff(uint32_t userId) override;

private:
    using Result = GRMessage::ResultType_Private;

    struct Seat {
        /// 0 for a free seat.
        uint32_t userId = 0;
        bool isReady = false;
        Bytes userData;
    };

    struct Room {
        explicit Room(EventLoop& loop) : next(loop) {}

        /// User 0 finds a free seat.
        Seat* SeatOf(uint32_t userId);
        uint8_t Count() const;
        GRMessage::CMD_GP_S_PlazaRoomInfo Info() const { return {id, name, status, Count()}; }
        GRMessage::CMD_GP_S_PlazaRoomUserEnter Entry(const Seat& seat) const;
        bool IsPlaying() const { return status == GRMessage::PlazaRoomStatus_Playing; }

        uint32_t id = 0;
        std::string name;
        /// Only its fingerprint is kept.
        PasswordHash::Hash password;
        bool isPublic = true;
        GRMessage::PlazaRoomStatus status = GRMessage::PlazaRoomStatus_Ready;
        std::array<Seat, 2> seats;
        uint32_t host = 0;
        /// That of its match, once it has a table.
        uint16_t server = 0;
        /// Sends the notice of the start.
        Timer next;
    };

    void SendList(PlatformClient& client, uint16_t kind);
    Result Create(uint32_t userId, const GRMessage::CMD_GP_C_RequestCreateGame_Select& request);
    Result Join(uint32_t userId, const GRMessage::CMD_GP_C_RequestJoinGame_Select& request);
    void AnswerEntry(PlatformClient& client, int subId, Result result);

    bool OnRoomMessage(PlatformClient& client, const MPInfo& message);
    /// Serves a request about the room that the user is waiting in, and answers it.
    template <class Request>
    bool InOwnRoom(PlatformClient& client, const MPInfo& message,
                   Result (PrivateRooms::*serve)(Room&, uint32_t, const Request&));
    Result Kick(Room& room, uint32_t userId, const GRMessage::CMD_GP_C_PlazaRoomKickUser& request);
    Result Dismiss(Room& room, uint32_t userId, const GRMessage::CMD_GP_C_PlazaRoomHostDismiss&);
    Result Leave(Room& room, uint32_t userId, const GRMessage::CMD_GP_C_PlazaRoomUserLeave&);
    Result SetReady(Room& room, uint32_t userId, const GRMessage::CMD_GP_C_PlazaRoomUserReady& request);
    Result ChangeData(Room& room, uint32_t userId, const GRMessage::CMD_GP_C_PlazaRoomUserChangeData& request);
    Result Start(Room& room);
    void OnSeated(uint32_t roomId, uint16_t server, uint16_t table);
    void EndMatch(uint32_t roomId);

    void SeatUser(Room& room, uint32_t userId, const Bytes& userData);
    void Unseat(Room& room, uint32_t userId, GRMessage::UserLeaveRoomReason reason);
    void LeaveAnyRoom(uint32_t userId, GRMessage::UserLeaveRoomReason reason);
    void SendEverybodyOut(Room& room, GRMessage::PlazaRoomCloseReason reason);
    void Close(Room& room, GRMessage::PlazaRoomCloseReason reason);

    Room* RoomOf(uint32_t userId);
    bool IsPlaying(uint32_t userId);
    uint32_t UnusedNumber();

    template <class T>
    void Tell(uint32_t userId, int subId, const T& record) const;
    template <class T>
    void TellRoom(const Room& room, int subId, const T& record) const;
    template <class T>
    void TellList(const Room& room, int subId, const T& record) const;

    EventLoop& loop;
    PlatformServer& platform;
    ServerList& servers;
    std::map<uint32_t, Room> rooms;
    /// From a user to the number of his room.
    std::map<uint32_t, uint32_t> seated;
    /// The users who have the list open.
    std::set<uint32_t> browsing;
    std::mt19937 numbers{std::random_device{}()};
};

}  // namespace Server
