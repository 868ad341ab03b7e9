/*
 * Describes the bodies of the private-room messages as plain structs whose `Fields` hands the
 * members in turn to a visitor. One member list thus serves whatever visitor is passed, and the
 * order of the calls is the layout, so it must agree at both ends. A body does not say what kind
 * it is: the sub id does, together with the direction. A player's request is answered with a
 * `ResultType_Private`, and notices keep those in the room up to date. Texts and custom data go
 * through the shared formats near the top.
 */
#pragma once

#include "net/wire/Packet.h"

/// What travels between a player and the platform server about private rooms. A room's number is its `nIDTable` or
/// `nIndexTable`, except in the notice of its start. The server passes a player's `arrnUserData` on unread.
namespace GRMessage {

using MKBasic::Net::Bytes;

/// The sub ids under `MDM_GP_Manager`, and the limits.
namespace Message {

// Ids sent by the player. They overlap those the server sends, so a number means nothing without
// its direction: 300 from a player is `SUB_GP_C_RefreshPlazaRoom`, while 300 from the server is
// `SUB_GP_S_PlazaRoomInfo`.
inline constexpr int SUB_GP_C_RequestCreateGame_Select = 200;
inline constexpr int SUB_GP_C_RequestJoinGame_Select = 201;
inline constexpr int SUB_GP_C_RequestJoinGameID_Select = 202;
inline constexpr int SUB_GP_C_RefreshPlazaRoom = 300;
inline constexpr int SUB_GP_C_DisShowPlazaRoom = 301;
inline constexpr int SUB_GP_C_PlazaRoomKickUser = 400;
inline constexpr int SUB_GP_C_PlazaRoomHostDismiss = 401;
inline constexpr int SUB_GP_C_PlazaRoomUserLeave = 402;
inline constexpr int SUB_GP_C_PlazaRoomUserReady = 403;
inline constexpr int SUB_GP_C_PlazaRoomUserChangeData = 404;

inline constexpr int SUB_GP_S_RequestCreateGame_Select = 200;
inline constexpr int SUB_GP_S_RequestJoinGame_Select = 201;
inline constexpr int SUB_GP_S_RequestJoinGameID_Select = 202;
inline constexpr int SUB_GP_S_PlazaRoomInfo = 300;
inline constexpr int SUB_GP_S_PlazaRoomSendEnd = 301;
inline constexpr int SUB_GP_S_PlazaRoomStatusChange = 302;
inline constexpr int SUB_GP_S_PlazaRoomCountChange = 303;
inline constexpr int SUB_GP_S_PlazaRoomClose = 304;
// The result of a refresh does not share its request's number: the request is 300 and the result
// 305, as 300 already stands for a room's record in this direction.
inline constexpr int SUB_GP_S_RefreshPlazaRoomResult = 305;
// From 400 to 404 a result carries the number of its request, so 402 answers 402. The notice to
// the room has another id: a player's leaving is told by 502.
inline constexpr int SUB_GP_S_PlazaRoomKickUserResult = 400;
inline constexpr int SUB_GP_S_PlazaRoomHostDismissResult = 401;
inline constexpr int SUB_GP_S_PlazaRoomUserLeaveResult = 402;
inline constexpr int SUB_GP_S_PlazaRoomUserReadyResult = 403;
inline constexpr int SUB_GP_S_PlazaRoomUserChangeDataResult = 404;
inline constexpr int SUB_GP_S_PlazaRoomHostChange = 500;
inline constexpr int SUB_GP_S_PlazaRoomUserEnter = 501;
inline constexpr int SUB_GP_S_PlazaRoomUserLeave = 502;
inline constexpr int SUB_GP_S_PlazaRoomUserReady = 503;
inline constexpr int SUB_GP_S_PlazaRoomStartGame = 504;
inline constexpr int SUB_GP_S_PlazaRoomUserChangeData = 505;
inline constexpr int SUB_GP_S_PlazaRoomInfo_Reconnect = 506;
inline constexpr int SUB_GP_S_PlazaRoomUserInfo_Reconnect = 507;

inline constexpr size_t MaxLenght_RoomName = 16;
inline constexpr size_t MaxLenght_UserName = 32;
inline constexpr size_t MaxLenght_ErrorDescirbe = 128;
inline constexpr size_t MaxLenght_UserDataCustomSmall = 200;
inline constexpr size_t MaxLenght_SKILLS = 10;
inline constexpr size_t MaxChair_NormalGame = 8;
inline constexpr size_t LEN_PASSWORD = 33;

}  // namespace Message

// One format for each kind of text, so that the records which carry a room's name, for example,
// apply the same limit. Names use `CompactChars` but passwords `CompactBytes`; do not exchange the
// two.
inline constexpr MKBasic::Net::CompactChars RoomNameText{Message::MaxLenght_RoomName};
inline constexpr MKBasic::Net::CompactChars UserNameText{Message::MaxLenght_UserName};
inline constexpr MKBasic::Net::CompactChars DescriptionText{Message::MaxLenght_ErrorDescirbe};
inline constexpr MKBasic::Net::CompactBytes PasswordText{Message::LEN_PASSWORD};
// The length is typed `uint16_t` although the limit of 200 would fit in a byte. The type is part
// of the layout, so it cannot be narrowed at one end alone.
inline constexpr MKBasic::Net::Counted<uint16_t> UserDataBytes{"nSizeUserData", Message::MaxLenght_UserDataCustomSmall};

// The number follows from the position: Ready is 0 and Playing 1. A record's `eStatus{}` therefore
// starts as Ready.
enum PlazaRoomStatus : uint8_t { PlazaRoomStatus_Ready, PlazaRoomStatus_Playing };

// A new reason belongs at the end, since inserting one renumbers those after it. `eReason{}`
// starts as 0, the end of the game, so a sender with another reason has to set it.
enum PlazaRoomCloseReason : uint8_t {
    PlazaRoomCloseReason_GameEnd,
    PlazaRoomCloseReason_TimeOut,
    PlazaRoomCloseReason_Dismiss,
    PlazaRoomCloseReason_Disconnect,
    PlazaRoomCloseReason_StartGameFail,
};

// Here `eReason{}` starts as 0, a disconnect, and a kick is 2. The kick's name has a different
// prefix but belongs to the same numbering.
enum UserLeaveRoomReason : uint8_t {
    UserLeaveRoomReason_Disconnect,
    UserLeaveRoomReason_Mmanual,
    PlazaRoomUserLeaveReason_Kicked,
};

// Numbered by position alone, from 0 for success to 43 for `ResultType_Private_OperateFrequency`,
// so the order must not change. As `eResult{}` gives 0, an answer whose result was not set claims
// success. The underlying byte can hold numbers beyond 43, so a switch over this type needs a
// default.
enum ResultType_Private : uint8_t {
    ResultType_Private_Success,
    ResultType_Private_NoConnectManager,
    ResultType_Private_SendFailManager,
    ResultType_Private_Exception,
    ResultType_Private_Fail,
    ResultType_Private_NoExistGame,
    ResultType_Private_NoExistRoom,
    ResultType_Private_NoExistIDTable,
    ResultType_Private_NoExistIndexTable,
    ResultType_Private_NoExistDraw,
    ResultType_Private_NoRoom,
    ResultType_Private_NoFreeTable,
    ResultType_Private_NoEnoughTable,
    ResultType_Private_NoFreeChair,
    ResultType_Private_TooManyPlayer,
    ResultType_Private_NoInTable,
    ResultType_Private_CreatingTable,
    ResultType_Private_CreatedTable_Play,
    ResultType_Private_CreatedTable_Look,
    ResultType_Private_JoinedTable_Play,
    ResultType_Private_JoinedTable_Look,
    ResultType_Private_Free,
    ResultType_Private_Reserved,
    ResultType_Private_Ready,
    ResultType_Private_Playing,
    ResultType_Private_GameStarted,
    ResultType_Private_ReservedOutTime,
    ResultType_Private_TableHasUser,
    ResultType_Private_TableIDError,
    ResultType_Private_NoRightCreate,
    ResultType_Private_NoRightDismiss,
    ResultType_Private_NoRightKick,
    ResultType_Private_MatchRoundIndexError,
    ResultType_Private_MatchTableChairIndexError,
    ResultType_Private_MatchUserError,
    ResultType_Private_CustomCreate_MatchCannot,
    ResultType_Private_CustomJoin_MatchCannot,
    ResultType_Private_MatchOtherInChair,
    ResultType_Private_NoEnoughMemory,
    ResultType_Private_PasswordError,
    ResultType_Private_NoExistUser,
    ResultType_Private_UserNotInRoom,
    ResultType_Private_StartGameFail,
    ResultType_Private_OperateFrequency,
};

// Requests.

struct CMD_GP_C_RequestCreateGame_Select {
    uint16_t nIDKind = 0;
    // Flags take a whole byte instead of `bool`, so test them against zero and not for equality
    // with 1.
    uint8_t bPublic = 0;
    uint8_t bWatch = 0;
    std::string arrcName;
    std::string arrcPassword;
    Bytes arrnUserData;

    void Fields(auto& field) {
        field("nIDKind", nIDKind);
        field("bPublic", bPublic);
        field("bWatch", bWatch);
        field("arrcName", arrcName, RoomNameText);
        field("arrcPassword", arrcPassword, PasswordText);
        field("arrnUserData", arrnUserData, UserDataBytes);
    }
};

// Serves both ways of joining: the alias below makes the bodies of 201 and 202 one C++ type.
// Overloads and specialisations cannot separate them, so keep the sub id with the record where the
// difference matters.
struct CMD_GP_C_RequestJoinGame_Select {
    uint32_t nIndexTable = 0;
    std::string arrcPassword;
    Bytes arrnUserData;

    void Fields(auto& field) {
        field("nIndexTable", nIndexTable);
        field("arrcPassword", arrcPassword, PasswordText);
        field("arrnUserData", arrnUserData, UserDataBytes);
    }
};
using CMD_GP_C_RequestJoinGameID_Select = CMD_GP_C_RequestJoinGame_Select;

// The alias below gives `CMD_GP_C_DisShowPlazaRoom` the same body, so just the sub id, 300 or 301,
// tells the two requests apart.
struct CMD_GP_C_RefreshPlazaRoom {
    uint16_t nIDKind = 0;

    void Fields(auto& field) { field("nIDKind", nIDKind); }
};
using CMD_GP_C_DisShowPlazaRoom = CMD_GP_C_RefreshPlazaRoom;

// None of the requests names its sender. `nIDUserKicked` is the player to be removed, not the one
// who asks.
struct CMD_GP_C_PlazaRoomKickUser {
    uint32_t nIDUserKicked = 0;
    uint32_t nIDTable = 0;

    void Fields(auto& field) {
        // The user comes before the table. Both are `uint32_t`, so swapping these lines would keep
        // the length and silently exchange the numbers: user 7 at table 12 would be taken for user
        // 12 at table 7.
        field("nIDUserKicked", nIDUserKicked);
        field("nIDTable", nIDTable);
    }
};

// Leaving and dismissing share this type. The same bytes under 401 instead of 402 ask for the room
// to be dismissed, so take care which id goes with them.
struct CMD_GP_C_PlazaRoomUserLeave {
    uint32_t nIDTable = 0;

    void Fields(auto& field) { field("nIDTable", nIDTable); }
};
using CMD_GP_C_PlazaRoomHostDismiss = CMD_GP_C_PlazaRoomUserLeave;

/// The host's ready is the request to start.
struct CMD_GP_C_PlazaRoomUserReady {
    uint32_t nIDTable = 0;
    uint8_t bReady = 0;

    void Fields(auto& field) {
        field("nIDTable", nIDTable);
        field("bReady", bReady);
    }
};

struct CMD_GP_C_PlazaRoomUserChangeData {
    uint32_t nIDTable = 0;
    Bytes arrnUserData;

    void Fields(auto& field) {
        field("nIDTable", nIDTable);
        field("arrnUserData", arrnUserData, UserDataBytes);
    }
};

// Answers.

/// Comes after the room's record, its players and its host.
struct CMD_GP_S_RequestCreateGame_Select {
    // One type answers a create and both joins, and the sub id, 200 to 202, says which. Look at
    // this before the two numbers, which stay 0 unless the sender sets them.
    ResultType_Private eResult{};
    uint32_t nIDTable = 0;
    uint16_t nIDGameServer = 0;
    std::string arrcDescribe;

    void Fields(auto& field) {
        field("eResult", eResult);
        field("nIDTable", nIDTable);
        field("nIDGameServer", nIDGameServer);
        field("arrcDescribe", arrcDescribe, DescriptionText);
    }
};
using CMD_GP_S_RequestJoinGame_Select = CMD_GP_S_RequestCreateGame_Select;
using CMD_GP_S_RequestJoinGameID_Select = CMD_GP_S_RequestCreateGame_Select;

// Shared by six answers that differ only in their sub id. The body names neither room nor user, so
// the id is all there is to match a result to its request.
struct PlazaRoomResult {
    ResultType_Private eResult{};
    std::string arrcDescribe;

    void Fields(auto& field) {
        field("eResult", eResult);
        field("arrcDescribe", arrcDescribe, DescriptionText);
    }
};
using CMD_GP_S_RefreshPlazaRoomResult = PlazaRoomResult;
using CMD_GP_S_PlazaRoomKickUserResult = PlazaRoomResult;
using CMD_GP_S_PlazaRoomHostDismissResult = PlazaRoomResult;
using CMD_GP_S_PlazaRoomUserLeaveResult = PlazaRoomResult;
using CMD_GP_S_PlazaRoomUserReadyResult = PlazaRoomResult;
using CMD_GP_S_PlazaRoomUserChangeDataResult = PlazaRoomResult;

// The list of rooms.

struct CMD_GP_S_PlazaRoomInfo {
    // The changes of status and count and the closing name this room as `nIDTable`, so this is the
    // key under which to keep the entry.
    uint32_t nIndexTable = 0;
    std::string arrcRoomName;
    PlazaRoomStatus eStatus{};
    uint8_t nCountUser = 0;

    void Fields(auto& field) {
        field("nIndexTable", nIndexTable);
        field("arrcRoomName", arrcRoomName, RoomNameText);
        field("eStatus", eStatus);
        field("nCountUser", nCountUser);
    }
};

struct CMD_GP_S_PlazaRoomSendEnd {
    uint16_t nCountRoom = 0;

    void Fields(auto& field) { field("nCountRoom", nCountRoom); }
};

struct CMD_GP_S_PlazaRoomStatusChange {
    uint32_t nIDTable = 0;
    PlazaRoomStatus eStatus{};

    void Fields(auto& field) {
        field("nIDTable", nIDTable);
        field("eStatus", eStatus);
    }
};

struct CMD_GP_S_PlazaRoomCountChange {
    uint32_t nIDTable = 0;
    uint8_t nCount = 0;

    void Fields(auto& field) {
        field("nIDTable", nIDTable);
        field("nCount", nCount);
    }
};

struct CMD_GP_S_PlazaRoomClose {
    uint32_t nIDTable = 0;
    PlazaRoomCloseReason eReason{};

    void Fields(auto& field) {
        field("nIDTable", nIDTable);
        field("eReason", eReason);
    }
};

// Notices to those in a room.

struct CMD_GP_S_PlazaRoomHostChange {
    // No room number is given here, nor in the notices of leaving, readiness and changed data, so
    // the receiver has to apply them to the room it is in. `CMD_GP_S_PlazaRoomUserEnter` does name
    // the room.
    uint32_t nIDUserHost = 0;

    void Fields(auto& field) { field("nIDUserHost", nIDUserHost); }
};

struct CMD_GP_S_PlazaRoomUserEnter {
    uint32_t nIDTable = 0;
    uint16_t nIndexChair = 0;
    // The other notices about a player refer to him by this id and not by his chair, so keep the
    // two together.
    uint32_t nIDUser = 0;
    uint8_t nReadyStatus = 0;
    std::string arrcUserName;
    Bytes arrnUserData;

    void Fields(auto& field) {
        field("nIDTable", nIDTable);
        field("nIndexChair", nIndexChair);
        field("nIDUser", nIDUser);
        field("nReadyStatus", nReadyStatus);
        field("arrcUserName", arrcUserName, UserNameText);
        field("arrnUserData", arrnUserData, UserDataBytes);
    }
};

struct CMD_GP_S_PlazaRoomUserLeave {
    uint32_t nIDUser = 0;
    UserLeaveRoomReason eReason{};

    void Fields(auto& field) {
        field("nIDUser", nIDUser);
        field("eReason", eReason);
    }
};

struct CMD_GP_S_PlazaRoomUserReady {
    uint32_t nIDUser = 0;
    uint8_t bReady = 0;

    void Fields(auto& field) {
        field("nIDUser", nIDUser);
        field("bReady", bReady);
    }
};

/// `nIndexTable` is the game server's table.
struct CMD_GP_S_PlazaRoomStartGame {
    uint16_t nIDServer = 0;
    // Only 16 bits wide, where the `nIndexTable` of a room has 32. It has meaning together with
    // `nIDServer` and must not be looked up in the list of rooms.
    uint16_t nIndexTable = 0;

    void Fields(auto& field) {
        field("nIDServer", nIDServer);
        field("nIndexTable", nIndexTable);
    }
};

struct CMD_GP_S_PlazaRoomUserChangeData {
    uint32_t nIDUser = 0;
    Bytes arrnUserData;

    void Fields(auto& field) {
        field("nIDUser", nIDUser);
        field("arrnUserData", arrnUserData, UserDataBytes);
    }
};

/// Tells a player who logs on that his room's match is still running. Its seats come first.
struct CMD_GP_S_PlazaRoomInfo_Reconnect {
    // The seats arrive as separate `CMD_GP_S_PlazaRoomUserInfo_Reconnect` records, which a
    // receiver has to hold until this one names the room. The host is given as a user id, to be
    // found among those seats.
    uint32_t nIDTable = 0;
    uint16_t nIDGameServer = 0;
    std::string arrcRoomName;
    uint8_t nCountUser = 0;
    uint32_t nIDUserHost = 0;

    void Fields(auto& field) {
        if (nCountUser > Message::MaxChair_NormalGame) return;
        field("nIDTable", nIDTable);
        field("nIDGameServer", nIDGameServer);
        field("arrcRoomName", arrcRoomName, RoomNameText);
        field("nCountUser", nCountUser);
        field("nIDUserHost", nIDUserHost);
    }
};

// One player's seat. Unlike `CMD_GP_S_PlazaRoomUserEnter` it carries neither a room number nor a
// ready state; its room is known from the `CMD_GP_S_PlazaRoomInfo_Reconnect` that follows.
struct CMD_GP_S_PlazaRoomUserInfo_Reconnect {
    uint16_t nIndexChair = 0;
    uint32_t nIDUser = 0;
    std::string arrcUserName;
    Bytes arrnUserData;

    void Fields(auto& field) {
        field("nIndexChair", nIndexChair);
        field("nIDUser", nIDUser);
        field("arrcUserName", arrcUserName, UserNameText);
        field("arrnUserData", arrnUserData, UserDataBytes);
    }
};

}  // namespace GRMessage
