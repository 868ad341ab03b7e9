#pragma once

#include "engine/Engine.h"
#include "rooms/private/RoomDetailInfo.h"

namespace MKBasic::Net {
class NetMgr;
}

/// The client of the platform server's private rooms. It fetches their list, follows the room that the player is in,
/// and hands him to the game server when that room's match starts.
class GameRoomMgr final : public Object {
public:
    /// The networked match's kind, `KIND_ID`: the rooms hold no other.
    static constexpr uint16_t gameKind = 3500;

    static GameRoomMgr& Ins() { return PerRun<GameRoomMgr>(); }
    /// Once, when there is a socket manager.
    void Init();

    /// Of whoever is logged on now.
    static uint32_t userId();
    /// The own seat, or -1.
    int Chair() const { return ChairOf(userId()); }
    bool IsHost() const { return Chair() >= 0 && m_roominfo.IsHost(userId()); }
    /// Rooms are kept by the platform server, so without it there are none.
    bool CanReachRooms() const;
    /// Says so, and gives false, when the platform server cannot be reached.
    bool SayIfUnreachable() const;

    // The list.

    void EnterRoomList();
    /// Does nothing while a list is on its way.
    void RefrshRoomList();
    void LeaveRoomList();

    // Into a room, with the role in use. A room that is not public is found only by its number.

    void CreatRoom(const std::string& name, const std::string& password = {}, bool isPublic = true);
    void EnterRoom(uint32_t roomId, const std::string& password = {});
    void RequestJoinGameID_Select(uint32_t roomId, const std::string& password);

    // In the room.

    /// From the host it is the request to start.
    void PlazaRoomUserReady(bool ready);
    void ChangeRole(int kind);
    void RequestKickUser_Select(uint32_t kickedUser);
    void PlazaRoomHostDismiss();
    void PlazaRoomUserLeave();
    void LeaveRoom() { m_roomstate = RoomState::None; }

    /// The match has started. It may go on reading the room.
    void EnterGame();
    void CloseRoomUI();
    /// Takes the player back to the running match that the server reported when he logged on.
    void RejoinMatch() const;

    Event<const std::vector<ListRoomItem>&> OnRoomListRefresh;
    Event<const ListRoomItem&> OnListRoomItemChange;
    Event<> OnEnterRoom;
    // These come with a seat.
    Event<int> OnPlayerEnter;
    /// And with whether it was the own.
    Event<int, bool> OnPlayerLeave;
    Event<int, bool> OnPlayerReadyChange;
    Event<int> OnPlayerDataChange;
    Event<int> OnHostChange;
    Event<> OnRoomClose;

    /// Kept until the player asks for another room.
    RoomDetailInfo m_roominfo;
    /// What the player last offered.
    C_PlayerData m_playerdata;
    /// The game root has started, so a running match can be rejoined at once.
    bool GameOpen = false;

private:
    /// How long the screen stays covered for a server that does not answer.
    static constexpr float AnswerSeconds = 5;

    enum class Place { None, List, Room };
    enum class ListState { None, Shown, Awaited };
    enum class RoomState { None, Entering, Inside };

    template <class T>
    bool Send(int subId, const T& record) const;
    /// Covers the screen until the answer comes. False, and says so, when there is no connection.
    template <class T>
    bool Ask(int subId, const T& record) const;
    bool RefreshPlazaRoom() const;
    void DisShowPlazaRoom();
    void RequestCreateGame_Select(const std::string& name, const std::string& password, bool isPublic) const;
    void RequestJoinGame_Select(uint32_t roomId, const std::string& password) const;
    void PlazaRoomUserChangeData() const;

    void BeginEntering();
    void RefreshPlayerInfo(int kind);
    GRMessage::Bytes PlayerInfoBytes() const;
    void ClearRoomInfo();
    bool HasRoom() const { return m_roominfo.id >= 0; }
    uint32_t RoomId() const { return static_cast<uint32_t>(m_roominfo.id); }
    int ChairOf(uint32_t user) const { return user == 0 ? -1 : m_roominfo.GetChair(user); }
    /// False for a seat that the room does not have.
    bool Seat(int chair, uint32_t user, bool ready, const GRMessage::Bytes& userData);
    /// Fills the seats from the players that were announced ahead of the result, and returns the host's or -1.
    int SeatAnnouncedPlayers();
    ListRoomItem* ListedRoom(uint32_t roomId);

    void OnCreateResult(const GRMessage::CMD_GP_S_RequestCreateGame_Select& result);
    void HandleCreatJoinGame(const GRMessage::CMD_GP_S_RequestJoinGame_Select& result);
    void OnRoomInfo(const GRMessage::CMD_GP_S_PlazaRoomInfo& room);
    void OnListEnd(const GRMessage::CMD_GP_S_PlazaRoomSendEnd& end);
    void OnCountChange(const GRMessage::CMD_GP_S_PlazaRoomCountChange& change);
    void OnClose(const GRMessage::CMD_GP_S_PlazaRoomClose& notice);
    void OnListResult(const GRMessage::CMD_GP_S_RefreshPlazaRoomResult& result);
    void OnKickResult(const GRMessage::CMD_GP_S_PlazaRoomKickUserResult& result);
    void OnLeaveResult(const GRMessage::CMD_GP_S_PlazaRoomUserLeaveResult& result);
    void OnAwaitedResult(const GRMessage::PlazaRoomResult& result);
    void ShowRefusal(const GRMessage::PlazaRoomResult& result);
    void On_S_PlazaRoomHostChange(const GRMessage::CMD_GP_S_PlazaRoomHostChange& notice);
    void OnUserEnter(const GRMessage::CMD_GP_S_PlazaRoomUserEnter& entry);
    void OnUserLeave(const GRMessage::CMD_GP_S_PlazaRoomUserLeave& notice);
    void OnUserReady(const GRMessage::CMD_GP_S_PlazaRoomUserReady& notice);
    void OnStartGame(const GRMessage::CMD_GP_S_PlazaRoomStartGame& notice);
    void OnUserChangeData(const GRMessage::CMD_GP_S_PlazaRoomUserChangeData& notice);
    void OnRoomReconnect(const GRMessage::CMD_GP_S_PlazaRoomInfo_Reconnect& room);
    void OnSeatReconnect(const GRMessage::CMD_GP_S_PlazaRoomUserInfo_Reconnect& seat);
    void OnConnectionLost();

    Ref<MKBasic::Net::NetMgr> sockets;
    std::vector<ListRoomItem> m_roomlist;
    /// Rooms, players and a host that the server has sent ahead of the list's end or of a result.
    std::vector<GRMessage::CMD_GP_S_PlazaRoomInfo> m_roomlistcache;
    std::vector<GRMessage::CMD_GP_S_PlazaRoomUserEnter> m_playerinfocache;
    std::optional<uint32_t> hostidcache;
    /// The room's match has begun on this device.
    bool hasPlayed = false;
    Place m_state = Place::None;
    ListState m_roomliststate = ListState::None;
    RoomState m_roomstate = RoomState::None;
};
