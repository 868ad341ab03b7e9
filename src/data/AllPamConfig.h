#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/config/CfgAttribute.h"

/// The network settings asset.
struct AllPamConfig {
    static constexpr MKBasic::Common::CfgAttribute Cfg{"Assets/Resources/AllPamConfig.asset"};

    /// Connects through the gateways, not to the single server.
    bool isMutilSocket = false;
    std::string SingleIP = "127.0.0.1";
    std::string SinglePort = "18001";
    /// The web endpoints' "http://host:port". Empty for the single server's, two ports above its own.
    std::string WebUrl;
    /// A negative port counts up from its opposite, one per gateway.
    int MutliGatewayPort = 18001;
    float HeartTime = -1;
    std::vector<std::string> MutliGatewayIPArray;
    /// Each byte `b` of a message travels as `factor * b + offset`. The server must use the same two.
    int ByteMapFactor = 167;
    int ByteMapOffset = 13;
    /// Where the host of a match on the local network listens; port 0 takes a free one.
    std::string LanListenAddress = "0.0.0.0";
    int LanPort = 7777;
    /// Where hosts announce themselves.
    std::string LanBroadcastAddress = "255.255.255.255";
    int LanDiscoveryPort = 47777;
    /// Seconds of silence after which the other device counts as gone.
    float LanTimeOut = 8;
    /// What the stored password reads as while there is none.
    std::string PlaceholderPassword = "1";
    bool autoLoginCancelBool = false;
    bool isAutoLoginTimeZero = false;
    bool isAccountBtnShow = false;
    bool openNetOption = true;
    bool openWGBtn = true;
    /// The mask of the log's channels.
    uint32_t logSwitch = 0;

    void Fields(auto& field) {
        field("isMutilSocket", isMutilSocket);
        field("SingleIP", SingleIP);
        field("SinglePort", SinglePort);
        field("WebUrl", WebUrl);
        field("MutliGatewayPort", MutliGatewayPort);
        field("HeartTime", HeartTime);
        field("MutliGatewayIPArray", MutliGatewayIPArray);
        field("ByteMapFactor", ByteMapFactor);
        field("ByteMapOffset", ByteMapOffset);
        field("LanListenAddress", LanListenAddress);
        field("LanPort", LanPort);
        field("LanBroadcastAddress", LanBroadcastAddress);
        field("LanDiscoveryPort", LanDiscoveryPort);
        field("LanTimeOut", LanTimeOut);
        field("PlaceholderPassword", PlaceholderPassword);
        field("autoLoginCancelBool", autoLoginCancelBool);
        field("isAutoLoginTimeZero", isAutoLoginTimeZero);
        field("isAccountBtnShow", isAccountBtnShow);
        field("openNetOption", openNetOption);
        field("openWGBtn", openWGBtn);
        field("logSwitch", logSwitch);
    }

    static AllPamConfig& Instance();
    std::string WebHost() const;

    static inline bool isFirstLogin = false;
};

/// What the game's web services know it by.
namespace GameConst {

inline constexpr int GameKind = 6;
inline constexpr int Platfrom = 3;
/// The web channel's endpoint on the host, as the server's web side serves it.
inline constexpr std::string_view GameDataPath = "/GameStatic.asmx/GameStaticData";

std::string GameDataUrl();
std::string RankDataUrl();
/// Where the advert rules are fetched from.
std::vector<std::string> ADCfgUrl();

}  // namespace GameConst
