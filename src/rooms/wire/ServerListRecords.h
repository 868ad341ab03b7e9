/*
 * Holds the bodies in which the platform server lists game kinds, game servers and gateways, with
 * `Fields` handing the members to a visitor in layout order. The two lists wrap a vector that
 * fills the rest of the body, while the gateways are nested: an announcement names a server and
 * holds a block, which holds the list. A game server also carries a block of bytes that is decoded
 * in a second step, by `CustomConfig`. The specialisation at the end covers the three outermost
 * records, not their parts.
 */
#pragma once

#include <algorithm>

#include "net/wire/Packet.h"
#include "rooms/wire/GameRoomDefine.h"

// What the platform server tells of its games, their servers and the gateways to those.

struct tagGameKind {
    uint16_t wTypeID = 0;
    uint16_t wJoinID = 0;
    uint16_t wSortID = 0;
    uint16_t wKindID = 0;
    uint16_t wGameID = 0;
    uint16_t wGameStar = 0;
    uint16_t wGameRecommend = 0;
    uint32_t dwOnLineCount = 0;
    uint32_t dwFullCount = 0;
    uint32_t nVersionPC = 0;
    uint32_t nVersionMB = 0;
    std::string szKindName;
    std::string szProcessName;

    void Fields(auto& field) {
        field("wTypeID", wTypeID);
        field("wJoinID", wJoinID);
        field("wSortID", wSortID);
        field("wKindID", wKindID);
        field("wGameID", wGameID);
        field("wGameStar", wGameStar);
        field("wGameRecommend", wGameRecommend);
        field("dwOnLineCount", dwOnLineCount);
        field("dwFullCount", dwFullCount);
        field("nVersionPC", nVersionPC);
        field("nVersionMB", nVersionMB);
        // Changing either width moves what follows, and in a `tagGameKindList` that includes the
        // later entries.
        field("szKindName", szKindName, MKBasic::Net::FixedChars{GameRoomDefine::LEN_KIND});
        field("szProcessName", szProcessName, MKBasic::Net::FixedChars{GameRoomDefine::LEN_PROCESS});
    }
};

// No count is given: entries run to the end of the body, so no field can be added after the
// vector.
struct tagGameKindList {
    std::vector<tagGameKind> kinds;

    void Fields(auto& field) { field("kinds", kinds, MKBasic::Net::ToTheEnd{}); }
};

// Not a message of its own but the content of `arrnConfig` in `tagGameServer`, read from there on
// request.
struct ServerCustomConfigInfo {
    uint8_t nLevelRoom = 0;
    uint32_t nLevelCannonMin = 0;
    uint32_t nLevelCannonMax = 0;
    uint32_t nSitDownScore = 0;

    void Fields(auto& field) {
        field("nLevelRoom", nLevelRoom);
        field("nLevelCannonMin", nLevelCannonMin);
        field("nLevelCannonMax", nLevelCannonMax);
        field("nSitDownScore", nSitDownScore);
    }
};

struct tagGameServer {
    uint16_t wKindID = 0;
    uint16_t wNodeID = 0;
    uint16_t wSortID = 0;
    uint16_t wServerID = 0;
    uint16_t wServerPort = 0;
    uint16_t nTypeServer = 0;
    uint32_t dwOnLineCount = 0;
    uint32_t dwFullCount = 0;
    /// A name or a literal address.
    std::string szServerAddr;
    std::string szServerName;
    std::array<uint8_t, GameRoomDefine::MaxLenght_ServerConfig> arrnConfig{};
    /// How much of `arrnConfig` is in use.
    uint16_t nSizeConfig = 0;

    void Fields(auto& field) {
        field("wKindID", wKindID);
        field("wNodeID", wNodeID);
        field("wSortID", wSortID);
        field("wServerID", wServerID);
        field("wServerPort", wServerPort);
        field("nTypeServer", nTypeServer);
        field("dwOnLineCount", dwOnLineCount);
        field("dwFullCount", dwFullCount);
        field("szServerAddr", szServerAddr, MKBasic::Net::FixedChars{GameRoomDefine::LEN_SERVERADDR});
        field("szServerName", szServerName, MKBasic::Net::FixedChars{GameRoomDefine::LEN_SERVER});
        // The whole array is visited, however little of it is used, and its size comes afterwards.
        // The two are put together only in `CustomConfig`, once both are filled.
        field("arrnConfig", arrnConfig);
        field("nSizeConfig", nSizeConfig);
    }

    // Decodes the used front of `arrnConfig`. `nSizeConfig` can say as much as 65535, so it is
    // first cut to the array's length, or the view would run past the end. `std::min` needs its
    // type spelled out because the two lengths differ in type. The result holds plain numbers and
    // may outlive this record; check that it has a value.
    std::optional<ServerCustomConfigInfo> CustomConfig() const {
        const size_t size = std::min<size_t>(nSizeConfig, arrnConfig.size());
        return MKBasic::Net::Packet::Deserialize<ServerCustomConfigInfo>({arrnConfig.data(), size});
    }
};

struct GameServerList {
    std::vector<tagGameServer> servers;

    void Fields(auto& field) { field("servers", servers, MKBasic::Net::ToTheEnd{}); }
};

// Numbered by position from 0 to 9: a game server is 5 and the gateways are 6 to 8. Inserting a
// name would shift those after it.
enum class PlatformServerType : uint8_t {
    PlatformServerType_None,
    PlatformServerType_Correspond,
    PlatformServerType_Manager,
    PlatformServerType_Match,
    PlatformServerType_Logon,
    PlatformServerType_Game,
    PlatformServerType_Gateway1,
    PlatformServerType_Gateway2,
    PlatformServerType_Gateway3,
    PlatformServerType_Social,
};

// As an example of the byte order of `nIP`, the dotted numbers 1, 2, 3, 4 are held as 0x04030201.
struct GatewayServerInfo4 {
    uint16_t nID = 0;
    /// The first of the dotted numbers is the lowest byte.
    uint32_t nIP = 0;
    uint16_t nPort = 0;

    void Fields(auto& field) {
        field("nID", nID);
        field("nIP", nIP);
        field("nPort", nPort);
    }
};

struct GatewayServer2Info {
    uint16_t nID = 0;
    uint16_t nPort = 0;
    /// Over how many of the gateways each message goes.
    uint8_t nCountMax = 0;
    std::vector<GatewayServerInfo4> gateways;

    void Fields(auto& field) {
        field("nID", nID);
        field("nPort", nPort);
        field("nCountMax", nCountMax);
        field("gateways", gateways,
              MKBasic::Net::Counted<uint8_t>{"vGatewayServer.nCount>IPConfig.MaxCount_GatewayServer3",
                                             GameRoomDefine::MaxCount_GatewayServer3});
    }
};

struct CMD_GP_GatewayServer2 {
    PlatformServerType eServerType{};
    uint16_t nIDServer = 0;
    GatewayServer2Info vGatewayServer;

    void Fields(auto& field) {
        field("eServerType", eServerType);
        field("nIDServer", nIDServer);
        field("vGatewayServer", vGatewayServer);
    }
};

// The server list is handed on even when its body is short.
namespace MKBasic::Net {
// A partial specialisation must be declared before the value is first used for its type, so keep
// this beside the records. A new list message is not covered until it is named here.
template <class T>
requires OneOf<T, tagGameKindList, GameServerList, CMD_GP_GatewayServer2>
inline constexpr bool IsReadWhenShort<T> = true;
}  // namespace MKBasic::Net
