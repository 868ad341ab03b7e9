#pragma once

#include <cstdint>

/// Names the log's channels, and switches on those that the network settings ask for.
namespace LogHelper {

inline constexpr uint32_t Dev1 = 1;
inline constexpr uint32_t Dev2 = 2;
inline constexpr uint32_t Dev3 = 4;
inline constexpr uint32_t Dev4 = 8;
inline constexpr uint32_t Dev5 = 16;
inline constexpr uint32_t Socket = 32;
inline constexpr uint32_t Message = 0x10000;
inline constexpr uint32_t CLIENT_HOT = 0x20000;
inline constexpr uint32_t Net = Message | CLIENT_HOT;
/// The same bit as `CLIENT_HOT`, whose name it replaces. The framework's errors go to 0x40000, which has no name.
inline constexpr uint32_t SYS = CLIENT_HOT;
inline constexpr uint32_t NOLOG = 0;
inline constexpr uint32_t ALLLOG = 0xFFFFFFFF;

void Init();
/// Writes out what the log still holds.
void OnGameOver();

}  // namespace LogHelper
