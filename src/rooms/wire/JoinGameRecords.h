#pragma once

#include "engine/core/EnumNames.h"
#include "net/wire/Packet.h"
#include "rooms/wire/GameRoomDefine.h"

// Matchmaking by the platform server, which answers with a chair at some game server's table.

/// Not that of the private rooms, which has other values from 31 on.
enum class ResultType_Private : uint8_t {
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
    ResultType_Private_MatchRoundIndexError,
    ResultType_Private_MatchTableChairIndexError,
    ResultType_Private_MatchUserError,
    ResultType_Private_CustomCreate_MatchCannot,
    ResultType_Private_CustomJoin_MatchCannot,
    ResultType_Private_MatchOtherInChair,
};
ENUM_NAMES(ResultType_Private, ResultType_Private_Success, ResultType_Private_NoConnectManager,
           ResultType_Private_SendFailManager, ResultType_Private_Exception, ResultType_Private_Fail,
           ResultType_Private_NoExistGame, ResultType_Private_NoExistRoom, ResultType_Private_NoExistIDTable,
           ResultType_Private_NoExistIndexTable, ResultType_Private_NoExistDraw, ResultType_Private_NoRoom,
           ResultType_Private_NoFreeTable, ResultType_Private_NoEnoughTable, ResultType_Private_NoFreeChair,
           ResultType_Private_TooManyPlayer, ResultType_Private_NoInTable, ResultType_Private_CreatingTable,
           ResultType_Private_CreatedTable_Play, ResultType_Private_CreatedTable_Look,
           ResultType_Private_JoinedTable_Play, ResultType_Private_JoinedTable_Look, ResultType_Private_Free,
           ResultType_Private_Reserved, ResultType_Private_Ready, ResultType_Private_Playing,
           ResultType_Private_GameStarted, ResultType_Private_ReservedOutTime, ResultType_Private_TableHasUser,
           ResultType_Private_TableIDError, ResultType_Private_NoRightCreate, ResultType_Private_NoRightDismiss,
           ResultType_Private_MatchRoundIndexError, ResultType_Private_MatchTableChairIndexError,
           ResultType_Private_MatchUserError, ResultType_Private_CustomCreate_MatchCannot,
           ResultType_Private_CustomJoin_MatchCannot, ResultType_Private_MatchOtherInChair)

struct RequestJoinGameCustomData {
    uint8_t nLevelRoom_User = 0;
    uint32_t nLevelCannonMin_User = 0;
    uint32_t nLevelCannonMax_User = 0;
    int64_t nScore = 0;
    uint8_t nLevelRoom_Select = 0;
    uint32_t nLevelCannonMin_Select = 0;
    uint32_t nLevelCannonMax_Select = 0;

    void Fields(auto& field) {
        field("nLevelRoom_User", nLevelRoom_User);
        field("nLevelCannonMin_User", nLevelCannonMin_User);
        field("nLevelCannonMax_User", nLevelCannonMax_User);
        field("nScore", nScore);
        field("nLevelRoom_Select", nLevelRoom_Select);
        field("nLevelCannonMin_Select", nLevelCannonMin_Select);
        field("nLevelCannonMax_Select", nLevelCannonMax_Select);
    }
};

struct CMD_GP_C_RequestJoinGame {
    uint16_t nIDKind = 0;
    uint32_t nIDUser = 0;
    /// A `RequestJoinGameCustomData`.
    MKBasic::Net::Bytes data;

    void Fields(auto& field) {
        field("nIDKind", nIDKind);
        field("nIDUser", nIDUser);
        field("data", data, MKBasic::Net::Counted<uint16_t>{"nSizeData", GameRoomDefine::MaxLenght_UserDataCustom});
    }
};

struct CMD_GP_S_RequestJoinGame {
    ResultType_Private eResult{};
    uint16_t nIDServer = 0;
    uint16_t nIndexTable = 0;
    uint16_t nIndexChair = 0;
    std::string arrcDescribe;

    void Fields(auto& field) {
        field("eResult", eResult);
        field("nIDServer", nIDServer);
        field("nIndexTable", nIndexTable);
        field("nIndexChair", nIndexChair);
        field("arrcDescribe", arrcDescribe, MKBasic::Net::CompactChars{128});
    }
};

// The answer to a join is handed on even when its body is short.
namespace MKBasic::Net {
template <class T>
requires OneOf<T, CMD_GP_S_RequestJoinGame>
inline constexpr bool IsReadWhenShort<T> = true;
}  // namespace MKBasic::Net
