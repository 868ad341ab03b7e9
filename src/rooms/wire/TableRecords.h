/*
 * Defines the bodies exchanged with a game server, from the logon through sitting down and
 * standing up to the state of users, scores and tables. `Fields` gives the members to a visitor in
 * layout order, and records nest: a user's status or score is a struct of its own placed after the
 * user's id. Table and chair travel as a pair, in that order. The records a player sends are left
 * out of the specialisation at the end, which lists those that come from the server.
 */
#pragma once

#include "net/wire/Packet.h"
#include "rooms/wire/GameRoomDefine.h"

// What travels on the Game socket about logging on, tables and the users at them.

struct CMD_GR_LogonUserID {
    uint32_t dwPlazaVersion = 0;
    uint32_t dwFrameVersion = 0;
    uint32_t dwProcessVersion = 0;
    uint32_t dwUserID = 0;
    /// The MD5 digest of the password, which for a visitor is the machine id.
    std::string szPassword;
    std::string szMachineID;
    uint8_t nTypeDevice = 0;
    uint16_t wKindID = 0;
    uint64_t nKey = 0;

    void Fields(auto& field) {
        field("dwPlazaVersion", dwPlazaVersion);
        field("dwFrameVersion", dwFrameVersion);
        field("dwProcessVersion", dwProcessVersion);
        field("dwUserID", dwUserID);
        // A logon and a sit-down both send the password as `FixedChars`, with the length from
        // `GameRoomDefine`. Private rooms use `CompactBytes` and a constant of their own, so the
        // formats cannot be shared.
        field("szPassword", szPassword, MKBasic::Net::FixedChars{GameRoomDefine::LEN_PASSWORD});
        field("szMachineID", szMachineID, MKBasic::Net::FixedChars{GameRoomDefine::LEN_MACHINE_ID});
        field("nTypeDevice", nTypeDevice);
        field("wKindID", wKindID);
        field("nKey", nKey);
    }
};

struct CMD_GR_LogonSuccess {
    uint32_t dwUserRight = 0;
    uint32_t dwMasterRight = 0;

    void Fields(auto& field) {
        field("dwUserRight", dwUserRight);
        field("dwMasterRight", dwMasterRight);
    }
};

// The same two members as `CMD_GR_RequestFailure`, but with a text limit of 128 against 256, so
// the two cannot be made one type.
struct CMD_GR_LogonFailure {
    int32_t lErrorCode = 0;
    std::string szDescribeString;

    void Fields(auto& field) {
        field("lErrorCode", lErrorCode);
        field("szDescribeString", szDescribeString, MKBasic::Net::CompactChars{128});
    }
};

struct CMD_GR_UpdateNotify {
    uint8_t nResUpdate = 0;
    uint8_t cbMustUpdate = 0;
    uint8_t cbAdviceUpdate = 0;
    uint32_t dwCurrentVersion = 0;
    std::string arrcURL;
    std::string arrcURL6;

    void Fields(auto& field) {
        field("nResUpdate", nResUpdate);
        field("cbMustUpdate", cbMustUpdate);
        field("cbAdviceUpdate", cbAdviceUpdate);
        field("dwCurrentVersion", dwCurrentVersion);
        // The limit is 256 for each of the two texts separately. They are `CompactBytes`, unlike
        // the descriptions in this header, which are `CompactChars`.
        field("arrcURL", arrcURL, MKBasic::Net::CompactBytes{256});
        field("arrcURL6", arrcURL6, MKBasic::Net::CompactBytes{256});
    }
};

struct CMD_GR_UserSitDown {
    // Both numbers start at 0, not at the invalid markers that `tagUserStatus` uses, so a request
    // left unfilled names table 0 and chair 0. Set both.
    uint16_t wTableID = 0;
    uint16_t wChairID = 0;
    std::string szPassword;

    void Fields(auto& field) {
        field("wTableID", wTableID);
        field("wChairID", wChairID);
        field("szPassword", szPassword, MKBasic::Net::FixedChars{GameRoomDefine::LEN_PASSWORD});
    }
};

struct CMD_GR_UserStandUp {
    uint16_t wTableID = 0;
    uint16_t wChairID = 0;
    uint8_t cbForceLeave = 0;

    void Fields(auto& field) {
        field("wTableID", wTableID);
        field("wChairID", wChairID);
        field("cbForceLeave", cbForceLeave);
    }
};

struct CMD_GR_S_ChangeTable {
    /// Empty on success.
    std::string arrcError;

    // The text is itself the outcome, with no code beside it, so a failure has to be sent with
    // some text or it reads as success.
    void Fields(auto& field) { field("arrcError", arrcError, MKBasic::Net::CompactChars{128}); }
};

struct tagUserStatus {
    // Table and chair start from the invalid markers instead of 0, so a status that was not filled
    // in does not appear to seat the user at table 0.
    uint16_t wTableID = GameRoomDefine::INVALID_TABLE;
    uint16_t wChairID = GameRoomDefine::INVALID_CHAIR;
    GameRoomDefine::UserStatus cbUserStatus{};
    uint8_t nInoutStatus = 0;

    void Fields(auto& field) {
        field("wTableID", wTableID);
        field("wChairID", wChairID);
        field("cbUserStatus", cbUserStatus);
        field("nInoutStatus", nInoutStatus);
    }
};

/// A user, as a game server introduces him.
struct tagMobileUserInfoHead {
    uint32_t dwGameID = 0;
    uint32_t dwUserID = 0;
    uint16_t wFaceID = 0;
    uint32_t dwCustomID = 0;
    uint8_t byUserTitleID = 0;
    uint8_t cbGender = 0;
    uint8_t cbMemberOrder = 0;
    uint32_t dwGroupID = 0;
    double fLatitude = 0;
    double fLongitude = 0;
    uint32_t dwIp = 0;
    // The place and status repeat the members of `tagUserStatus` one by one instead of nesting it.
    // A change to that struct's layout therefore has to be weighed here separately.
    uint16_t wTableID = GameRoomDefine::INVALID_TABLE;
    uint16_t wChairID = GameRoomDefine::INVALID_CHAIR;
    GameRoomDefine::UserStatus cbUserStatus{};
    uint8_t nInoutStatus = 0;
    int64_t lScore = 0;
    int64_t nGold = 0;
    int64_t lGrade = 0;
    int64_t nRoomCard = 0;
    int64_t lEPScore = 0;
    int64_t lLockScore = 0;
    uint32_t dwWinCount = 0;
    uint32_t dwLostCount = 0;
    uint32_t dwDrawCount = 0;
    uint32_t dwFleeCount = 0;
    uint32_t dwExperience = 0;
    // Nothing in this header uses these two, yet they are visited last and so take up room in the
    // layout. Removing them would shorten it.
    uint8_t test0 = 0;
    uint8_t test1 = 0;

    void Fields(auto& field) {
        field("dwGameID", dwGameID);
        field("dwUserID", dwUserID);
        field("wFaceID", wFaceID);
        field("dwCustomID", dwCustomID);
        field("byUserTitleID", byUserTitleID);
        field("cbGender", cbGender);
        field("cbMemberOrder", cbMemberOrder);
        field("dwGroupID", dwGroupID);
        field("fLatitude", fLatitude);
        field("fLongitude", fLongitude);
        field("dwIp", dwIp);
        field("wTableID", wTableID);
        field("wChairID", wChairID);
        field("cbUserStatus", cbUserStatus);
        field("nInoutStatus", nInoutStatus);
        field("lScore", lScore);
        field("nGold", nGold);
        field("lGrade", lGrade);
        field("nRoomCard", nRoomCard);
        field("lEPScore", lEPScore);
        field("lLockScore", lLockScore);
        field("dwWinCount", dwWinCount);
        field("dwLostCount", dwLostCount);
        field("dwDrawCount", dwDrawCount);
        field("dwFleeCount", dwFleeCount);
        field("dwExperience", dwExperience);
        field("test0", test0);
        field("test1", test1);
    }

    // Makes a minimal user from an id and a status. Members not named here keep their
    // initialisers, so the scores and counts are 0. Designated initialisers must follow the order
    // of declaration and need an aggregate: moving `dwUserID` below `wTableID`, or giving the
    // struct a constructor, would stop this from compiling.
    static tagMobileUserInfoHead Of(uint32_t userId, const tagUserStatus& status) {
        return {.dwUserID = userId,
                .wTableID = status.wTableID,
                .wChairID = status.wChairID,
                .cbUserStatus = status.cbUserStatus};
    }
};

struct CMD_GR_UserStatus {
    uint32_t dwUserID = 0;
    tagUserStatus UserStatus;

    void Fields(auto& field) {
        field("dwUserID", dwUserID);
        field("UserStatus", UserStatus);
    }
};

// Close to the score members of `tagMobileUserInfoHead` but not the same: after `lGrade` comes
// `lInsure` here and `nRoomCard` there, and medals and `lLoveLiness` exist only here. Copy between
// the two by name, not as a block.
struct tagUserScore {
    int64_t lScore = 0;
    int64_t nGold = 0;
    int64_t lGrade = 0;
    int64_t lInsure = 0;
    int64_t lEPScore = 0;
    int64_t lLockScore = 0;
    uint32_t dwWinCount = 0;
    uint32_t dwLostCount = 0;
    uint32_t dwDrawCount = 0;
    uint32_t dwFleeCount = 0;
    uint32_t dwUserMedal = 0;
    uint32_t dwExperience = 0;
    int32_t lLoveLiness = 0;

    void Fields(auto& field) {
        field("lScore", lScore);
        field("nGold", nGold);
        field("lGrade", lGrade);
        field("lInsure", lInsure);
        field("lEPScore", lEPScore);
        field("lLockScore", lLockScore);
        field("dwWinCount", dwWinCount);
        field("dwLostCount", dwLostCount);
        field("dwDrawCount", dwDrawCount);
        field("dwFleeCount", dwFleeCount);
        field("dwUserMedal", dwUserMedal);
        field("dwExperience", dwExperience);
        field("lLoveLiness", lLoveLiness);
    }
};

// Has no counterpart for `lLockScore` or for the counts of games won, lost, drawn and fled.
// `UserMedal` and `Experience` are unsigned, unlike the other amounts, and cannot hold a negative
// number: -1 stored in either reads as 4294967295.
struct tagUserScoreChange {
    uint8_t Reason = 0;
    uint8_t ScoreType = 0;
    int64_t Score = 0;
    int64_t Gold = 0;
    int64_t Grade = 0;
    int64_t Insure = 0;
    int64_t EPScore = 0;
    uint32_t UserMedal = 0;
    uint32_t Experience = 0;
    int32_t LoveLiness = 0;

    void Fields(auto& field) {
        field("Reason", Reason);
        field("ScoreType", ScoreType);
        field("Score", Score);
        field("Gold", Gold);
        field("Grade", Grade);
        field("Insure", Insure);
        field("EPScore", EPScore);
        field("UserMedal", UserMedal);
        field("Experience", Experience);
        field("LoveLiness", LoveLiness);
    }
};

// The id comes first, then the full score, then the change. The two structs differ in length, so
// their order cannot be swapped at one end alone.
struct CMD_GR_UserScore {
    uint32_t dwUserID = 0;
    tagUserScore UserScore;
    tagUserScoreChange UserScoreChange;

    void Fields(auto& field) {
        field("dwUserID", dwUserID);
        field("UserScore", UserScore);
        field("UserScoreChange", UserScoreChange);
    }
};

struct CMD_GR_RequestFailure {
    int32_t lErrorCode = 0;
    std::string szDescribeString;

    void Fields(auto& field) {
        field("lErrorCode", lErrorCode);
        field("szDescribeString", szDescribeString, MKBasic::Net::CompactChars{256});
    }
};

// Numbered by position: Free is 0, Reserved 1, Ready 2 and Playing 3. `eStatus{}` starts as Free.
enum class TableStatus : uint8_t { TableStatus_Free, TableStatus_Reserved, TableStatus_Ready, TableStatus_Playing };

// Holds no table number. In `CMD_GR_TableInfo` an entry is identified by its position alone, so
// the vector must not be sorted or thinned out; `CMD_GR_TableStatus` puts `wTableID` in front
// instead.
struct tagTableStatus {
    uint8_t cbTableLock = 0;
    uint8_t cbPlayStatus = 0;
    TableStatus eStatus{};

    void Fields(auto& field) {
        field("cbTableLock", cbTableLock);
        field("cbPlayStatus", cbPlayStatus);
        field("eStatus", eStatus);
    }
};

struct CMD_GR_TableInfo {
    std::vector<tagTableStatus> tables;

    void Fields(auto& field) {
        // The limit is `MAX_TABLE` entries, and the count is typed `uint16_t`, the same width as
        // `wTableID`.
        field("tables", tables, MKBasic::Net::Counted<uint16_t>{"wTableCount", GameRoomDefine::MAX_TABLE});
    }
};

struct CMD_GR_TableStatus {
    uint16_t wTableID = 0;
    tagTableStatus status;

    void Fields(auto& field) {
        field("wTableID", wTableID);
        field("status", status);
    }
};

struct CMD_CM_SystemMessage {
    /// Bits of `SystemMessageType`.
    uint16_t type = 0;
    // Which text to show and where depends on `type`, whose bits can be combined: a value of 3 has
    // both bit 1 and bit 2 set, so test with `&` and not with `==`.
    std::string text;

    void Fields(auto& field) {
        field("type", type);
        field("text", text, MKBasic::Net::Counted<uint16_t>{"Legth", 1024});
    }
};

// What a game server says is handed on even when its body is short.
namespace MKBasic::Net {
// The compiler has to see this before it first needs the value for one of these types, which is
// why it stands in the same header. The logon, sit-down and stand-up requests are not listed, nor
// are nested parts such as `tagUserScore`. Members have initialisers, so one that a short body
// leaves unfilled is zero, empty or an invalid marker.
template <class T>
requires OneOf<T, CMD_GR_LogonSuccess, CMD_GR_LogonFailure, CMD_GR_UpdateNotify, CMD_GR_S_ChangeTable,
               tagMobileUserInfoHead, CMD_GR_UserStatus, CMD_GR_UserScore, CMD_GR_RequestFailure, CMD_GR_TableInfo,
               CMD_GR_TableStatus, CMD_CM_SystemMessage>
inline constexpr bool IsReadWhenShort<T> = true;
}  // namespace MKBasic::Net
