/*
 * Lays out the records for logging on, binding an account and notifying the client. Each one pairs
 * plain members with a Fields method that passes them to a visitor by name, in the order of the
 * calls, and gives strings and byte arrays a wrapper with their form and size. The form differs
 * between records even where the size is the same, so a wrapper cannot be chosen by its number
 * alone.
 */
#pragma once

#include "net/wire/Packet.h"

// What travels on the Login socket to log on, to bind an account, and as notices. A password travels as the 32
// hexadecimal digits of its MD5 digest.

/// The machine id is the visitor's account and password in one.
struct CMD_MB_LogonVistor {
    uint16_t wModuleID = 0;
    uint32_t dwPlazaVersion = 0;
    uint32_t nVersionRes = 0;
    uint8_t cbDeviceType = 0;
    std::string Account;
    uint32_t ClientAddr = 0;
    std::string MachineID;
    int32_t IDChannel = 0;
    int32_t nTypeTelecom2 = 0;

    void Fields(auto& field) {
        field("wModuleID", wModuleID);
        field("dwPlazaVersion", dwPlazaVersion);
        field("nVersionRes", nVersionRes);
        field("cbDeviceType", cbDeviceType);
        // The strings of this record are FixedChars, where the account logon and the binding below
        // use CompactChars, even for the same size of 32.
        field("Account", Account, MKBasic::Net::FixedChars{32});
        field("ClientAddr", ClientAddr);
        field("MachineID", MachineID, MKBasic::Net::FixedChars{33});
        field("IDChannel", IDChannel);
        field("nTypeTelecom2", nTypeTelecom2);
    }
};

struct CMD_GP_C_LogonAccount {
    uint32_t dwPlazaVersion = 0;
    uint32_t nVersionRes = 0;
    uint8_t cbDeviceType = 0;
    std::string szAccounts;
    std::string szPassword;
    std::string szMachineID;
    int32_t nTypeTelecom = 0;

    void Fields(auto& field) {
        field("dwPlazaVersion", dwPlazaVersion);
        field("nVersionRes", nVersionRes);
        field("cbDeviceType", cbDeviceType);
        field("szAccounts", szAccounts, MKBasic::Net::CompactChars{32});
        // The size of 33 leaves one place beyond the 32 digits of the digest.
        field("szPassword", szPassword, MKBasic::Net::CompactChars{33});
        field("szMachineID", szMachineID, MKBasic::Net::CompactChars{33});
        field("nTypeTelecom", nTypeTelecom);
    }
};

struct CMD_GP_C_BindAccount {
    // Binding names the user by id and, unlike the two logons, carries no versions and no device
    // type.
    uint32_t nIDUser = 0;
    std::string szAccounts;
    std::string szPassword;
    std::string szNickName;
    std::string szMachineID;
    int32_t nTypeTelecom = 0;

    void Fields(auto& field) {
        field("nIDUser", nIDUser);
        field("szAccounts", szAccounts, MKBasic::Net::CompactChars{32});
        field("szPassword", szPassword, MKBasic::Net::CompactChars{33});
        field("szNickName", szNickName, MKBasic::Net::CompactChars{32});
        field("szMachineID", szMachineID, MKBasic::Net::CompactChars{33});
        field("nTypeTelecom", nTypeTelecom);
    }
};

/// The game uses only the user id.
struct CMD_MB_LogonSuccess {
    uint32_t nIDUser = 0;
    uint32_t nIDGame = 0;
    uint8_t nGender = 0;
    uint16_t nIDGuild = 0;
    std::string arrcAccounts;
    std::string arrcNickName;
    std::string arrcUnderWrite;
    std::string arrcHeadImage;
    std::vector<uint8_t> arrnDataCustom;
    int64_t nScore = 0;
    int64_t nRoomCard = 0;
    int64_t lUserEPScore = 0;

    void Fields(auto& field) {
        field("nIDUser", nIDUser);
        field("nIDGame", nIDGame);
        field("nGender", nGender);
        field("nIDGuild", nIDGuild);
        field("arrcAccounts", arrcAccounts, MKBasic::Net::CompactChars{32});
        field("arrcNickName", arrcNickName, MKBasic::Net::CompactChars{32});
        field("arrcUnderWrite", arrcUnderWrite, MKBasic::Net::CompactChars{32});
        field("arrcHeadImage", arrcHeadImage, MKBasic::Net::CompactBytes{256});
        // The count goes under a name of its own and has no member, since the vector knows its
        // size. The 10240 given here fits easily in the 16 bits of the count.
        field("arrnDataCustom", arrnDataCustom, MKBasic::Net::Counted<uint16_t>{"nSizeDataCustom", 10240});
        field("nScore", nScore);
        field("nRoomCard", nRoomCard);
        field("lUserEPScore", lUserEPScore);
    }
};

struct CMD_MB_LogonFailure {
    /// What the game may do about it: the server's refusals so far are all `Refused`.
    enum Result : int32_t { Refused = 1, RefusedForGood = 2 };

    // Only the exact value 2 is final: 0, 1 and any code that the enum does not name give false.
    // CMD_GP_OperateFailure is the same type and gets the same test.
    bool IsForGood() const { return lResultCode == RefusedForGood; }

    int32_t lResultCode = 0;
    std::string szDescribeString;

    void Fields(auto& field) {
        field("lResultCode", lResultCode);
        field("szDescribeString", szDescribeString, MKBasic::Net::CompactChars{128});
    }
};

struct CMD_MB_SwitchServer {
    // Only a port comes, so the host has to be known already.
    uint16_t nPort = 0;

    void Fields(auto& field) { field("nPort", nPort); }
};

struct CMD_GP_OperateSuccess {
    int32_t lResultCode = 0;
    std::string szDescribeString;

    void Fields(auto& field) {
        field("lResultCode", lResultCode);
        // This is FixedChars, while the failure record has CompactChars of the same size: the
        // members are alike, but the two records are not interchangeable.
        field("szDescribeString", szDescribeString, MKBasic::Net::FixedChars{128});
    }
};

using CMD_GP_OperateFailure = CMD_MB_LogonFailure;

struct CMD_GP_UpdateNotify {
    uint8_t nResUpdate = 0;
    // The two flags are separate bytes and can both be set, so a reader has to decide which one it
    // tests first.
    uint8_t cbMustUpdate = 0;
    uint8_t cbAdviceUpdate = 0;
    uint32_t dwCurrentVersion = 0;
    std::string arrcURL;
    std::string arrcURL6;
    std::string arrcURL_Web;
    std::string arrcURL6_Web;

    void Fields(auto& field) {
        field("nResUpdate", nResUpdate);
        field("cbMustUpdate", cbMustUpdate);
        field("cbAdviceUpdate", cbAdviceUpdate);
        field("dwCurrentVersion", dwCurrentVersion);
        field("arrcURL", arrcURL, MKBasic::Net::CompactBytes{256});
        field("arrcURL6", arrcURL6, MKBasic::Net::CompactBytes{256});
        field("arrcURL_Web", arrcURL_Web, MKBasic::Net::CompactBytes{256});
        field("arrcURL6_Web", arrcURL6_Web, MKBasic::Net::CompactBytes{256});
    }
};

/// The bits of a system message's type, from either server.
enum SystemMessageType : uint16_t {
    // Types can be combined, so test for a bit and not for equality: 514 is SMT_CLOSE_GAME and
    // SMT_EJECT together. The bits 64 and 128 have no name here.
    SMT_CHAT = 1,
    SMT_EJECT = 2,
    SMT_GLOBAL = 4,
    SMT_PROMPT = 8,
    SMT_TABLE_ROLL = 16,
    SMT_INSTANT_CHAT = 32,
    SMT_CLOSE_ROOM = 256,
    SMT_CLOSE_GAME = 512,
    SMT_CLOSE_LINK = 1024,
};

struct CMD_CM_SystemMessageNew {
    uint16_t wType = 0;
    std::string szString;

    void Fields(auto& field) {
        field("wType", wType);
        field("szString", szString, MKBasic::Net::CompactChars{1024});
    }
};

// Has the members of the Windows structure of the same name, in the same order: the day of the
// week stands between the month and the day. In that structure months count from 1, and days of
// the week from 0 for Sunday.
struct SYSTEMTIME {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0;
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;

    void Fields(auto& field) {
        field("wYear", wYear);
        field("wMonth", wMonth);
        field("wDayOfWeek", wDayOfWeek);
        field("wDay", wDay);
        field("wHour", wHour);
        field("wMinute", wMinute);
        field("wSecond", wSecond);
        field("wMilliseconds", wMilliseconds);
    }
};
