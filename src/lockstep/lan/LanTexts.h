/*
 * Gives local-network code fixed numbers to look up its texts by; the numbers are not one run,
 * since `Connecting` is 5600 while the others fill 5960 to 5972.
 */
#pragma once

/// The local network's rows of the language table.
namespace LanText {

inline constexpr int Connected = 5960;
inline constexpr int Connecting = 5600;
inline constexpr int Ready = 5961;
inline constexpr int IsReady = 5962;
inline constexpr int JoinAt = 5963;
inline constexpr int CannotHost = 5964;
inline constexpr int CannotListen = 5965;
inline constexpr int BadAddress = 5966;
inline constexpr int NoHost = 5967;
inline constexpr int HostIsGone = 5968;
inline constexpr int RoomIsFull = 5969;
inline constexpr int Unplayable = 5970;
inline constexpr int OpponentHasLeft = 5971;
inline constexpr int SameNetwork = 5972;

}  // namespace LanText
