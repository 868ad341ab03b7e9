#pragma once

#include <cstddef>
#include <cstdint>

/// The numbers of the table protocol.
namespace GameRoomDefine {

enum UserStatus : uint8_t { US_NULL, US_FREE, US_SIT, US_READY, US_LOOKON, US_PLAYING, US_OFFLINE };

/// `US_NULL` has left the server, and `US_FREE` is on it without a table.
constexpr bool IsAtTable(UserStatus status) {
    return status != US_NULL && status != US_FREE;
}

inline constexpr uint16_t INVALID_TABLE = UINT16_MAX;
inline constexpr uint16_t INVALID_CHAIR = UINT16_MAX;
inline constexpr size_t MAX_TABLE = 512;

inline constexpr size_t LEN_MD5 = 33;
inline constexpr size_t LEN_PASSWORD = 33;
inline constexpr size_t LEN_MACHINE_ID = 33;
inline constexpr size_t LEN_KIND = 32;
inline constexpr size_t LEN_PROCESS = 32;
inline constexpr size_t LEN_SERVER = 32;
inline constexpr size_t LEN_SERVERADDR = 32;
inline constexpr size_t MaxLenght_ServerConfig = 32;
inline constexpr size_t MaxLenght_UserDataCustom = 10240;
inline constexpr size_t MaxCount_GatewayServer3 = 25;

inline constexpr uint8_t DEVICE_TYPE_ANDROID = 16;

}  // namespace GameRoomDefine
