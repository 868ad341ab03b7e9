#pragma once

/// The login's rows of the language table.
namespace LoginText {

inline constexpr int Notice = 3002;
inline constexpr int Loading = 5601;
inline constexpr int FillInBoth = 5602;
inline constexpr int NoAnswer = 5603;
/// These two are followed by the server's reason.
inline constexpr int LoginRefused = 5604;
inline constexpr int ReLoginRefused = 5605;
inline constexpr int CannotConnect = 5606;
inline constexpr int LoggedInAlready = 5607;
inline constexpr int NewVersion = 5608;
inline constexpr int KeepTrying = 5609;
inline constexpr int Disconnected = 5610;
inline constexpr int AccountTooLong = 5611;
inline constexpr int AnotherProfile = 5612;
inline constexpr int NotConnected = 5613;
/// While the game waits to try again, with the seconds left.
inline constexpr int TryingAgain = 5614;

}  // namespace LoginText
