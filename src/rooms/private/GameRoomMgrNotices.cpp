// What the platform server says about the rooms.

#include "frame/entry/TNMain.h"
#include "frame/log/XDebug.h"
#include "game/GameMgr.h"
#include "net/login/UINetLoading.h"
#include "net/transport/NetMgr.h"
#include "net/wire/NetMessages.h"
#include "rooms/private/GameRoomMgr.h"
#include "rooms/private/RoomTexts.h"
#include "rooms/table/GameRoom.h"

using namespace GRMessage;
using namespace GRMessage::Message;
using Kestova::GameMgr;
using MKBasic::Net::enSocketType;
using Tonnel::Main::TNMain;

namespace {

/// For the logon to finish, which tells who the player is.
constexpr float RejoinDelay = 1;

void Tell(const std::string& message) {
    Tonnel::Core::GameMainKestova::Ins->MessageBox(message, {});
}

template <class... Values>
void LogRooms(fmt::format_string<Values...> format, Values&&... values) {
    XDebug::Log(fmt::format(format, std::forward<Values>(values)...), LogChannel::Messages);
}

/// Data that cannot be read give a player without a role.
C_PlayerData ReadPlayer(const Bytes& userData) {
    return MKBasic::Net::Packet::Deserialize<C_PlayerData>(userData).value_or(C_PlayerData{});
}

bool IsInOnlineMatch() {
    return TNMain::Instance->curGameState() == TNMain::GameState::NetGame;
}

}  // namespace

// Needs TNMain's NetMgr to exist. The pointer is stored first because each registration below goes
// through it. Every handler is bound to the Login socket, and the create result and both join
// results end in HandleCreatJoinGame.
void GameRoomMgr::Init() {
    sockets = TNMain::Instance->NetMgr.get();
    const auto on = [this](int subId, auto handler) {
        sockets->RegisterRequest(NetMessages::MDM_GP_Manager, subId, enSocketType::Login, {this, handler});
    };
    on(SUB_GP_S_RequestCreateGame_Select, &GameRoomMgr::OnCreateResult);
    on(SUB_GP_S_RequestJoinGame_Select, &GameRoomMgr::HandleCreatJoinGame);
    on(SUB_GP_S_RequestJoinGameID_Select, &GameRoomMgr::HandleCreatJoinGame);
    on(SUB_GP_S_PlazaRoomInfo, &GameRoomMgr::OnRoomInfo);
    on(SUB_GP_S_PlazaRoomSendEnd, &GameRoomMgr::OnListEnd);
    // The list does not show whether a room is playing.
    on(SUB_GP_S_PlazaRoomStatusChange, [] {});
    on(SUB_GP_S_PlazaRoomCountChange, &GameRoomMgr::OnCountChange);
    on(SUB_GP_S_PlazaRoomClose, &GameRoomMgr::OnClose);
    on(SUB_GP_S_RefreshPlazaRoomResult, &GameRoomMgr::OnListResult);
    on(SUB_GP_S_PlazaRoomKickUserResult, &GameRoomMgr::OnKickResult);
    on(SUB_GP_S_PlazaRoomHostDismissResult, &GameRoomMgr::ShowRefusal);
    on(SUB_GP_S_PlazaRoomUserLeaveResult, &GameRoomMgr::OnLeaveResult);
    on(SUB_GP_S_PlazaRoomUserReadyResult, &GameRoomMgr::OnAwaitedResult);
    on(SUB_GP_S_PlazaRoomUserChangeDataResult, &GameRoomMgr::OnAwaitedResult);
    on(SUB_GP_S_PlazaRoomHostChange, &GameRoomMgr::On_S_PlazaRoomHostChange);
    on(SUB_GP_S_PlazaRoomUserEnter, &GameRoomMgr::OnUserEnter);
    on(SUB_GP_S_PlazaRoomUserLeave, &GameRoomMgr::OnUserLeave);
    on(SUB_GP_S_PlazaRoomUserReady, &GameRoomMgr::OnUserReady);
    on(SUB_GP_S_PlazaRoomStartGame, &GameRoomMgr::OnStartGame);
    on(SUB_GP_S_PlazaRoomUserChangeData, &GameRoomMgr::OnUserChangeData);
    on(SUB_GP_S_PlazaRoomInfo_Reconnect, &GameRoomMgr::OnRoomReconnect);
    on(SUB_GP_S_PlazaRoomUserInfo_Reconnect, &GameRoomMgr::OnSeatReconnect);
    sockets->AddSocketErrorCallBack({this, [this](enSocketType socket, int) {
                                         if (socket == enSocketType::Login) OnConnectionLost();
                                     }});
}

// The server gives away the seat of a player whose connection is gone, and has no way to tell him.
void GameRoomMgr::OnConnectionLost() {
    // An awaited list can no longer come. Left at Awaited, the state would keep RefrshRoomList
    // from asking again after a reconnect.
    if (m_roomliststate == ListState::Awaited) m_roomliststate = ListState::Shown;
    // The state is cleared before the event is raised, so listeners find the player already
    // outside and a second loss raises nothing. An entry that was still under way ends without the
    // event.
    if (std::exchange(m_roomstate, RoomState::None) == RoomState::Inside) OnRoomClose();
}

void GameRoomMgr::OnCreateResult(const CMD_GP_S_RequestCreateGame_Select& result) {
    HandleCreatJoinGame(result);
    GameMgr::Report("create_home");
}

// Turns the records that came ahead of this result into the current room. The room's own record is
// looked up in m_roomlistcache, the players come from m_playerinfocache and the host from
// hostidcache. Only a new entry raises OnEnterRoom; a player who was already in the room gets the
// data without the event.
void GameRoomMgr::HandleCreatJoinGame(const CMD_GP_S_RequestJoinGame_Select& result) {
    UINetLoading::EndLoading();
    const bool isNew = result.eResult == ResultType_Private_Success;
    // The test covers a run of neighbouring codes, so it depends on the order of the enumeration.
    const bool wasThere =
        result.eResult >= ResultType_Private_CreatedTable_Play && result.eResult <= ResultType_Private_JoinedTable_Look;
    if (!isNew && !wasThere) return Tell(GetResultTypeStr(result.eResult, result.arrcDescribe));

    // Comes before the seating, because SeatAnnouncedPlayers compares each entry with RoomId().
    // From here on HasRoom() holds, so later host and player notices are applied directly and no
    // longer cached.
    m_roominfo.id = static_cast<int>(result.nIDTable);
    // The cache is shared with the room list. Emptying it here keeps this room's record out of the
    // next list.
    const std::vector<CMD_GP_S_PlazaRoomInfo> rooms = std::exchange(m_roomlistcache, {});
    const auto room = std::ranges::find(rooms, result.nIDTable, &CMD_GP_S_PlazaRoomInfo::nIndexTable);
    if (room == rooms.end()) return Tell(Util::LoadLibrary(RoomTexts::NoRoomRecord));
    const int hostChair = SeatAnnouncedPlayers();
    if (hostChair < 0) return Tell(Util::LoadLibrary(RoomTexts::BadRoomData));

    // The head count is taken from the server's record, since Seat does not count.
    m_roominfo.hostchair = hostChair;
    m_roominfo.name = room->arrcRoomName;
    m_roominfo.curnum = room->nCountUser;
    m_roomstate = RoomState::Inside;
    DisShowPlazaRoom();
    if (isNew) OnEnterRoom();
}

// Both caches are emptied as they are read, so nothing is carried over to another room. Without a
// host notice the own user counts as the host. Entries for another table are dropped. The host's
// chair is looked up last, because ChairOf finds only users who are seated.
int GameRoomMgr::SeatAnnouncedPlayers() {
    const uint32_t host = std::exchange(hostidcache, {}).value_or(userId());
    for (const CMD_GP_S_PlazaRoomUserEnter& entry : std::exchange(m_playerinfocache, {})) {
        if (entry.nIDTable == RoomId()) Seat(entry.nIndexChair, entry.nIDUser, entry.nReadyStatus, entry.arrnUserData);
    }
    return ChairOf(host);
}

// With fullnum at 2, chairs 0 and 1 are accepted and 2 is refused before any array is touched.
// Whoever was recorded on the chair is overwritten. Data that cannot be read still make the seat a
// taken one, since ReadPlayer gives a default player. curnum is left to the callers.
bool GameRoomMgr::Seat(int chair, uint32_t user, bool ready, const Bytes& userData) {
    if (chair >= RoomDetailInfo::fullnum) return false;
    m_roominfo.userIds[chair] = user;
    m_roominfo.readydata[chair] = ready;
    m_roominfo.roomplayersdata[chair] = ReadPlayer(userData);
    return true;
}

// Records only pile up here, until OnListEnd or HandleCreatJoinGame takes them all.
void GameRoomMgr::OnRoomInfo(const CMD_GP_S_PlazaRoomInfo& room) {
    m_roomlistcache.push_back(room);
}

void GameRoomMgr::OnListEnd(const CMD_GP_S_PlazaRoomSendEnd& end) {
    UINetLoading::EndLoading();
    // A wrong count is only logged, and the rooms that did arrive are shown. The comparison has to
    // come before the loop, which empties the cache.
    if (end.nCountRoom != m_roomlistcache.size())
        LogRooms("房间刷新信息条数不对应!{0}/{1}", end.nCountRoom, m_roomlistcache.size());
    m_roomlist.clear();
    // The old rows are replaced as a whole, so a row marked closed is open again if the server
    // still sends its room.
    for (const CMD_GP_S_PlazaRoomInfo& room : std::exchange(m_roomlistcache, {}))
        m_roomlist.push_back({room.nIndexTable, room.arrcRoomName, room.nCountUser});
    m_roomliststate = ListState::Shown;
    OnRoomListRefresh(m_roomlist);
}

// Success changes no state here: the list stays awaited until OnListEnd. A refusal ends the wait
// and keeps the old rows, except for ResultType_Private_NoEnoughTable, which empties them and
// tells the listeners.
void GameRoomMgr::OnListResult(const CMD_GP_S_RefreshPlazaRoomResult& result) {
    OnAwaitedResult(result);
    if (result.eResult == ResultType_Private_Success) return;
    m_roomliststate = ListState::Shown;
    if (result.eResult != ResultType_Private_NoEnoughTable) return;
    m_roomlist.clear();
    OnRoomListRefresh(m_roomlist);
}

// The pointer leads into m_roomlist, so it must not be kept past the next change of that list.
ListRoomItem* GameRoomMgr::ListedRoom(uint32_t roomId) {
    const auto room = std::ranges::find(m_roomlist, roomId, &ListRoomItem::id);
    return room == m_roomlist.end() ? nullptr : &*room;
}

void GameRoomMgr::OnCountChange(const CMD_GP_S_PlazaRoomCountChange& change) {
    LogRooms("Room {} has {} players", change.nIDTable, change.nCount);
    if (ListRoomItem* room = ListedRoom(change.nIDTable)) {
        room->curnum = change.nCount;
        OnListRoomItemChange(*room);
    }
}

// The picture of a room outlasts the stay, so its number alone does not make it the player's.
void GameRoomMgr::OnClose(const CMD_GP_S_PlazaRoomClose& notice) {
    // HasRoom() guards the comparison, because RoomId() turns the -1 of no room into 4294967295.
    if (HasRoom() && notice.nIDTable == RoomId() && m_roomstate != RoomState::None) {
        LeaveRoom();
        OnRoomClose();
    } else if (ListRoomItem* room = ListedRoom(notice.nIDTable)) {
        // The row stays in m_roomlist, marked as closed, and whoever shows the list filters by
        // that mark.
        room->isopen = false;
        OnListRoomItemChange(*room);
    }
}

// The host hears only of a refusal. For anyone else success means that he himself was put out, and
// a failure is passed over in silence.
void GameRoomMgr::OnKickResult(const CMD_GP_S_PlazaRoomKickUserResult& result) {
    UINetLoading::EndLoading();
    if (IsHost()) return ShowRefusal(result);
    if (result.eResult == ResultType_Private_Success) Tell(Util::LoadLibrary(RoomTexts::Kicked));
}

void GameRoomMgr::OnLeaveResult(const CMD_GP_S_PlazaRoomUserLeaveResult& result) {
    // A refused request leaves the state alone, so the player still counts as inside.
    if (result.eResult == ResultType_Private_Success) LeaveRoom();
    ShowRefusal(result);
}

void GameRoomMgr::OnAwaitedResult(const PlazaRoomResult& result) {
    UINetLoading::EndLoading();
    ShowRefusal(result);
}

void GameRoomMgr::ShowRefusal(const PlazaRoomResult& result) {
    if (result.eResult != ResultType_Private_Success) Tell(GetResultTypeStr(result.eResult, result.arrcDescribe));
}

// Without a room the seats are not known yet, so the user is kept for SeatAnnouncedPlayers, a
// later notice replacing an earlier one. In a room the new host must be seated and differ from the
// present one. With the host on chair 0, a notice naming the user on chair 1 sets hostchair to 1
// and raises OnHostChange(1).
void GameRoomMgr::On_S_PlazaRoomHostChange(const CMD_GP_S_PlazaRoomHostChange& notice) {
    LogRooms("The host is {}", notice.nIDUserHost);
    if (!HasRoom()) {
        hostidcache = notice.nIDUserHost;
        return;
    }
    const int chair = ChairOf(notice.nIDUserHost);
    if (chair < 0 || chair == m_roominfo.hostchair)
        return LogRooms("On_S_PlazaRoomHostChange Fail:{0}|{1}", m_roominfo.hostchair, notice.nIDUserHost);
    m_roominfo.hostchair = chair;
    OnHostChange(chair);
}

void GameRoomMgr::OnUserEnter(const CMD_GP_S_PlazaRoomUserEnter& entry) {
    if (!HasRoom()) return m_playerinfocache.push_back(entry);
    // The table is compared first, so an entry for another room never reaches Seat. An entry that
    // is turned down changes neither the count nor the listeners.
    if (entry.nIDTable != RoomId() || !Seat(entry.nIndexChair, entry.nIDUser, entry.nReadyStatus, entry.arrnUserData))
        return;
    ++m_roominfo.curnum;
    OnPlayerEnter(entry.nIndexChair);
}

void GameRoomMgr::OnUserLeave(const CMD_GP_S_PlazaRoomUserLeave& notice) {
    LogRooms("User {} has left the room", notice.nIDUser);
    // RemovePlayer runs while the event's arguments are made, so listeners find the seat already
    // empty and curnum lowered, from 2 to 1 in a full room.
    if (ChairOf(notice.nIDUser) >= 0)
        OnPlayerLeave(m_roominfo.RemovePlayer(notice.nIDUser), notice.nIDUser == userId());
}

void GameRoomMgr::OnUserReady(const CMD_GP_S_PlazaRoomUserReady& notice) {
    const int chair = ChairOf(notice.nIDUser);
    const bool ready = notice.bReady != 0;
    // The chair is tested before it is used as an index. The exchange stores the value and yields
    // the former one, so a repeated notice raises no second event.
    if (chair >= 0 && std::exchange(m_roominfo.readydata[chair], ready) != ready) OnPlayerReadyChange(chair, ready);
}

void GameRoomMgr::OnUserChangeData(const CMD_GP_S_PlazaRoomUserChangeData& notice) {
    // Uncovers the screen before the seat is looked up, so a notice about an unknown user cannot
    // leave it covered.
    UINetLoading::EndLoading();
    const int chair = ChairOf(notice.nIDUser);
    if (chair < 0) return;
    m_roominfo.roomplayersdata[chair] = ReadPlayer(notice.arrnUserData);
    OnPlayerDataChange(chair);
}

void GameRoomMgr::OnStartGame(const CMD_GP_S_PlazaRoomStartGame& notice) {
    // Kept in the room because RejoinMatch reads it from there.
    m_roominfo.serverid = notice.nIDServer;
    // Until the player is seated at the table, so that he cannot leave a room that has started.
    UINetLoading::StartLoading(AnswerSeconds);
    GameRoom::Instance().HandleJionGame(notice.nIDServer, notice.nIndexTable, static_cast<uint16_t>(Chair()));
    GameMgr::Report("start_game");
}

// Has to arrive ahead of OnRoomReconnect, which counts the ready marks to learn how many seats
// were announced. That is why each seat is marked ready here.
void GameRoomMgr::OnSeatReconnect(const CMD_GP_S_PlazaRoomUserInfo_Reconnect& seat) {
    if (!IsInOnlineMatch()) Seat(seat.nIndexChair, seat.nIDUser, true, seat.arrnUserData);
}

void GameRoomMgr::OnRoomReconnect(const CMD_GP_S_PlazaRoomInfo_Reconnect& room) {
    if (IsInOnlineMatch()) return;
    // The server still keeps the seat of one who gave up while cut off. Going back would settle his match twice.
    if (hasPlayed && room.nIDTable == RoomId()) return;
    hasPlayed = false;
    RoomDetailInfo& info = m_roominfo;
    info.id = static_cast<int>(room.nIDTable);
    info.serverid = room.nIDGameServer;
    info.name = room.arrcRoomName;
    // Two announced seats give 2 and match an nCountUser of 2. If only one came, 1 against 2 makes
    // the room be forgotten below.
    info.curnum = static_cast<int>(std::ranges::count(info.readydata, true));
    if (const int chair = ChairOf(room.nIDUserHost); chair >= 0) info.hostchair = chair;

    // Both lines are logged before ClearRoomInfo, while the values they print are still there.
    if (info.hostchair < 0) LogRooms("断线重连，没有房主！({0})", room.nIDUserHost);
    if (room.nCountUser != info.curnum) LogRooms("断线重连，玩家数据异常({0}/{1})", info.curnum, room.nCountUser);
    // Forgotten, or the game root would rejoin it when it starts.
    if (info.hostchair < 0 || room.nCountUser != info.curnum) return ClearRoomInfo();
    if (!GameOpen) return;
    // A seat is found only when the own user id is known. Otherwise RejoinMatch runs after the
    // delay and looks the chair up anew.
    if (Chair() >= 0) return RejoinMatch();
    GameMgr::Instance().WaitTime(RejoinDelay, {this, &GameRoomMgr::RejoinMatch});
}

// The game server knows which table is the player's.
void GameRoomMgr::RejoinMatch() const {
    GameRoom::Instance().HandleJionGame(m_roominfo.serverid, 0, static_cast<uint16_t>(Chair()));
}
