#pragma once

#include <span>

#include "engine/Engine.h"
#include "frame/entry/Application.h"

/// What the network side needs to fill and read its records. The rest of this namespace, by topic, is in "gameutils/".
namespace GameUtils {

// Text fields of fixed width, which NULs fill. `istrim` strips those from both ends.

/// An unpaired surrogate becomes U+FFFD.
std::string Char2String(std::u16string_view chars, bool istrim);
/// A byte beyond ASCII becomes "?".
std::string ByteToString(std::span<const uint8_t> bytes, bool istrim);
std::string ByteToUTF8(std::span<const uint8_t> bytes, bool istrim);

/// The count of the units before the first NUL, those units, and their text.
size_t GetCharEnd(std::u16string_view value);
std::u16string RemoveInvalidChar(std::u16string_view value);
std::string CharToString(std::u16string_view value);

/// One byte per character; one above 255 is a `Failure`.
std::vector<uint8_t> CharToByte(std::u16string_view chars);
std::vector<uint8_t> StringToByte(std::string_view text);

// Digests.

/// 32 lower-case hexadecimal digits. The peers digest ASCII, so every other UTF-16 unit counts as "?".
std::string GetMD5String(std::string_view text);
/// As the login records carry a password: an empty one stays empty.
std::u16string GetMD5Chars(std::string_view text);
/// The digest of the device's id.
std::string GetMachineID();
std::u16string GetMachineIDChar();

// What the login records say of the client.

constexpr uint32_t MakeVersion(uint8_t product, uint8_t main, uint8_t sub, uint8_t build) {
    return uint32_t{product} << 24 | uint32_t{main} << 16 | uint32_t{sub} << 8 | build;
}
// clang-format off
constexpr uint8_t getProductVer(uint32_t version) { return static_cast<uint8_t>(version >> 24); }
constexpr uint8_t getMainVer(uint32_t version) { return static_cast<uint8_t>(version >> 16); }
constexpr uint8_t getSubVer(uint32_t version) { return static_cast<uint8_t>(version >> 8); }
constexpr uint8_t getBuildVer(uint32_t version) { return static_cast<uint8_t>(version); }

constexpr uint32_t GetPlazaVersionLogin() { return MakeVersion(1, 1, 0, 0); }
constexpr uint32_t GetPlazaVersionGame() { return MakeVersion(6, 6, 0, 3); }
constexpr uint32_t GetFrameVersion() { return MakeVersion(6, 6, 0, 3); }
constexpr uint32_t GetProcessVersion() { return 0; }
constexpr uint8_t GetDeviceType() { return 16; }
constexpr int GetLogonType() { return 2; }
constexpr std::string_view GetAppVersion() { return Application::Version; }
// clang-format on

// Addresses. As a number an address has its first byte lowest.

/// The first four bytes of the host's last address, of either family; 0 without one.
uint32_t GetIP();
/// The host's first IPv4 address; empty without one.
std::string GetStrIP();
/// 0, and logged, for fewer than four parts. A part that is not a byte is a `Failure`.
uint32_t IPToUInt32(std::string_view address);

}  // namespace GameUtils
