// What the player asks of the rooms. The server's answers are in GameRoomMgrNotices.cpp.

#include "rooms/private/GameRoomMgr.h"

#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"
#include "net/login/UINetLoading.h"
#include "net/transport/NetMgr.h"
#include "net/wire/NetMessages.h"
#include "rooms/private/RoomTexts.h"

using namespace GRMessage;
using namespace GRMessage::Message;
using Kestova::UserData;
using MKBasic::Net::enSocketType;

// Returns false without sockets or when the packet is not taken, and tells the player nothing. It
// suits notices that need no answer, such as leaving.
template <class T>
bool GameRoomMgr::Send(int subId, const T& record) const {
    return sockets && sockets->SendPacket(record, NetMessages::MDM_GP_Manager, subId, enSocketType::Login);
}

// For requests that the player waits on: shows the loading screen for up to AnswerSeconds, or a
// message if nothing could be sent. True means sent, not answered.
template <class T>
bool GameRoomMgr::Ask(int subId, const T& record) const {
    if (!Send(subId, record)) {
        Tonnel::Core::GameMainKestova::Ins->MessageBox(GetResultTypeStr(ResultType_Private_NoConnectManager), {});
        return false;
    }
    UINetLoading::StartLoading(AnswerSeconds);
    return true;
}

bool GameRoomMgr::CanReachRooms() const {
    return sockets && sockets->IsSocketConnect(enSocketType::Login);
}

// Lets a caller check the connection before it begins something, with the same message that Ask
// gives.
bool GameRoomMgr::SayIfUnreachable() const {
    if (CanReachRooms()) return true;
    Tonnel::Core::GameMainKestova::Ins->MessageBox(GetResultTypeStr(ResultType_Private_NoConnectManager), {});
    return false;
}

uint32_t GameRoomMgr::userId() {
    return UserData::Instance().userInfoFromServer.nIDUser;
}

void GameRoomMgr::EnterRoomList() {
    m_state = Place::List;
    // Set before the refresh, which would return at once if the state were still Awaited from an
    // earlier visit.
    m_roomliststate = ListState::Shown;
    RefrshRoomList();
}

void GameRoomMgr::RefrshRoomList() {
    // One request at a time: a second one would empty the cache while the answer to the first is
    // still due.
    if (m_roomliststate == ListState::Awaited) return;
    m_roomlistcache.clear();
    // Awaited only if the request went out; after a failed send the player can refresh again.
    if (RefreshPlazaRoom()) m_roomliststate = ListState::Awaited;
}

bool GameRoomMgr::RefreshPlazaRoom() const {
    return Ask(SUB_GP_C_RefreshPlazaRoom, CMD_GP_C_RefreshPlazaRoom{gameKind});
}

void GameRoomMgr::LeaveRoomList() {
    m_roomliststate = ListState::None;
    DisShowPlazaRoom();
}

void GameRoomMgr::DisShowPlazaRoom() {
    // The local list goes whether or not the notice can be sent.
    m_roomlist.clear();
    Send(SUB_GP_C_DisShowPlazaRoom, CMD_GP_C_DisShowPlazaRoom{gameKind});
}

void GameRoomMgr::CreatRoom(const std::string& name, const std::string& password, bool isPublic) {
    // Comes first because the request carries m_playerdata, which this fills for the current role.
    BeginEntering();
    RequestCreateGame_Select(name, password, isPublic);
}

void GameRoomMgr::EnterRoom(uint32_t roomId, const std::string& password) {
    BeginEntering();
    RequestJoinGame_Select(roomId, password);
}

void GameRoomMgr::BeginEntering() {
    RefreshPlayerInfo(UserData::Instance().MyRoleData->curRoleKind.Value());
    m_roomstate = RoomState::Entering;
    m_state = Place::Room;
    // Drops what is left of the previous room, so that its seats and host do not show in the new
    // one.
    ClearRoomInfo();
}

void GameRoomMgr::ClearRoomInfo() {
    m_roominfo = {};
    m_playerinfocache.clear();
    hostidcache.reset();
    hasPlayed = false;
}

void GameRoomMgr::RequestCreateGame_Select(const std::string& name, const std::string& password, bool isPublic) const {
    Ask(SUB_GP_C_RequestCreateGame_Select,
        CMD_GP_C_RequestCreateGame_Select{gameKind, isPublic, 0, name, password, PlayerInfoBytes()});
}

void GameRoomMgr::RequestJoinGame_Select(uint32_t roomId, const std::string& password) const {
    // Relies on EnterRoom having called BeginEntering, whereas RequestJoinGameID_Select calls it
    // itself.
    Ask(SUB_GP_C_RequestJoinGame_Select, CMD_GP_C_RequestJoinGame_Select{roomId, password, PlayerInfoBytes()});
}

void GameRoomMgr::RequestJoinGameID_Select(uint32_t roomId, const std::string& password) {
    BeginEntering();
    Ask(SUB_GP_C_RequestJoinGameID_Select, CMD_GP_C_RequestJoinGameID_Select{roomId, password, PlayerInfoBytes()});
}

void GameRoomMgr::RefreshPlayerInfo(int kind) {
    UserData& user = UserData::Instance();
    // Replaces the whole record, so that skills of the role chosen before do not linger in slots
    // that the loop below leaves alone.
    m_playerdata = {kind, user.MyRoleData->name.Value()};
    m_playerdata.roleData = GrowSysHelper::RandomPropertyThirdOrder(kind);
    const std::vector<int> equipped = user.MyRoleData->skillSlotsData.GetSkills(kind);
    // Skills beyond MaxLenght_SKILLS are dropped; with two equipped, only slots 0 and 1 are
    // written.
    for (size_t slot = 0; slot < std::min(equipped.size(), MaxLenght_SKILLS); ++slot) {
        m_playerdata.skills[slot] = equipped[slot];
        // Runs parallel to `skills`: the same slot holds a skill and its level.
        m_playerdata.skillsLevel[slot] = user.GetSkillLevel(equipped[slot]);
    }
}

// Packs m_playerdata as it stands, so RefreshPlayerInfo must have run for the chosen role.
Bytes GameRoomMgr::PlayerInfoBytes() const {
    return MKBasic::Net::Packet::ByteArray(m_playerdata).value();
}

void GameRoomMgr::PlazaRoomUserReady(bool ready) {
    Ask(SUB_GP_C_PlazaRoomUserReady, CMD_GP_C_PlazaRoomUserReady{RoomId(), ready});
}

void GameRoomMgr::ChangeRole(int kind) {
    // Comes before sending, which packs this data. Without a room nothing is sent, but the choice
    // is kept here.
    RefreshPlayerInfo(kind);
    PlazaRoomUserChangeData();
}

void GameRoomMgr::PlazaRoomUserChangeData() const {
    if (HasRoom()) Ask(SUB_GP_C_PlazaRoomUserChangeData, CMD_GP_C_PlazaRoomUserChangeData{RoomId(), PlayerInfoBytes()});
}

void GameRoomMgr::RequestKickUser_Select(uint32_t kickedUser) {
    Ask(SUB_GP_C_PlazaRoomKickUser, CMD_GP_C_PlazaRoomKickUser{kickedUser, RoomId()});
}

void GameRoomMgr::PlazaRoomHostDismiss() {
    Send(SUB_GP_C_PlazaRoomHostDismiss, CMD_GP_C_PlazaRoomHostDismiss{RoomId()});
}

// Uses Send and not Ask, so leaving brings up neither a loading screen nor an error box.
void GameRoomMgr::PlazaRoomUserLeave() {
    Send(SUB_GP_C_PlazaRoomUserLeave, CMD_GP_C_PlazaRoomUserLeave{RoomId()});
}

void GameRoomMgr::EnterGame() {
    // Stays set until ClearRoomInfo, which BeginEntering calls for the next room.
    hasPlayed = true;
    CloseRoomUI();
}

void GameRoomMgr::CloseRoomUI() {
    if (m_state == Place::Room) LeaveRoom();
    // Tests m_state afresh and not with an else, so that if LeaveRoom falls back to the list, the
    // list is left as well.
    if (m_state == Place::List) LeaveRoomList();
    m_state = Place::None;
}
