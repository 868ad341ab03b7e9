#pragma once

namespace MKBasic::Net {

/// `Login` leads to the platform server, and `Game` to the server of a table.
enum class enSocketType { Login, Game };

/// Under `Localnet` the `Game` socket is served by the local network's transport.
enum class NetType { Localnet, Network };

inline const char* SocketName(enSocketType socket) {
    return socket == enSocketType::Login ? "Login" : "Game";
}

/// Why a connection ended, where the system has no code of its own for it.
namespace MessageError {

inline constexpr int RemoteShut = 200000;
inline constexpr int DataParser = 200001;
inline constexpr int TimeOut = 200001;
inline constexpr int HeartTimeOut = 200002;
inline constexpr int GatewayClose_RegisterFail3 = 300000;
inline constexpr int GatewayClose_RegisterFail2 = 300001;
inline constexpr int GatewayClose_ServerClose3 = 300002;
inline constexpr int GatewayClose_ServerDisconnect3 = 300003;
inline constexpr int GatewayClose_ClientClose3 = 300004;
inline constexpr int GatewayClose_OtherException = 300005;
inline constexpr int GatewayClose_RegisterTimeOut = 300006;

}  // namespace MessageError

/// What a connect answers, besides the system's error codes.
namespace ConnectResult {

inline constexpr int Connected = 0;
inline constexpr int NoSession = -100;
inline constexpr int NoAddress = -101;

}  // namespace ConnectResult
}  // namespace MKBasic::Net
