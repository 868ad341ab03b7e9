/*
 * Converts between UTF-8 strings, UTF-16 units and raw bytes, and builds the MD5 digests and the
 * machine's ID on top of that. It also gives the host's network addresses as text or number. A
 * character outside ASCII becomes `?` on the way to a digest, while `CharToByte` fails on a unit
 * that does not fit a byte.
 */
#include "frame/helpers/GameUtils.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Digest.h"
#include "engine/platform/Device.h"
#include "engine/platform/Network.h"
#include "frame/helpers/Util.h"
#include "frame/log/XDebug.h"

namespace GameUtils {
namespace {

char AsAscii(char16_t unit) {
    return unit < 128 ? static_cast<char>(unit) : '?';
}

}  // namespace

std::string Char2String(std::u16string_view chars, bool istrim) {
    return Util::Char2String(chars, istrim);
}

std::string ByteToString(std::span<const uint8_t> bytes, bool istrim) {
    std::u16string units;
    for (const uint8_t byte : bytes) units += AsAscii(byte);
    return Char2String(units, istrim);
}

std::string ByteToUTF8(std::span<const uint8_t> bytes, bool istrim) {
    return Char2String(ToUtf16(std::string(bytes.begin(), bytes.end())), istrim);
}

size_t GetCharEnd(std::u16string_view value) {
    // Without a NUL `find` gives `npos`, the largest `size_t`, and the minimum turns that into the
    // whole length.
    return std::min(value.find(u'\0'), value.size());
}

std::u16string RemoveInvalidChar(std::u16string_view value) {
    return std::u16string(value.substr(0, GetCharEnd(value)));
}

std::string CharToString(std::u16string_view value) {
    return ToUtf8(RemoveInvalidChar(value));
}

// The text may be a password, so the failure does not quote it.
std::vector<uint8_t> CharToByte(std::u16string_view chars) {
    // Units up to 255 pass as one byte each, so `é` becomes 0xE9 and not its two UTF-8 bytes.
    if (std::ranges::any_of(chars, [](char16_t unit) { return unit > UINT8_MAX; })) Fail("a character is not a byte");
    return {chars.begin(), chars.end()};
}

std::vector<uint8_t> StringToByte(std::string_view text) {
    return CharToByte(ToUtf16(text));
}

std::string GetMD5String(std::string_view text) {
    std::string ascii;
    // The digest is that of the ASCII form: `é` goes in as one `?`, and an emoji of two UTF-16
    // units as two.
    for (const char16_t unit : ToUtf16(text)) ascii += AsAscii(unit);
    return Md5Hex(ascii);
}

std::u16string GetMD5Chars(std::string_view text) {
    // An empty text stays empty and does not become the digest of nothing.
    return text.empty() ? u"" : ToUtf16(GetMD5String(text));
}

std::string GetMachineID() {
    return GetMD5String(Device::Id());
}

std::u16string GetMachineIDChar() {
    return ToUtf16(GetMachineID());
}

uint32_t GetIP() {
    const std::vector<Network::Address> addresses = Network::OwnAddresses();
    // Takes the last address of either family, whereas `GetStrIP` takes the first IPv4 one, so the
    // two need not name the same address.
    return addresses.empty() ? 0 : addresses.back().firstBytes;
}

std::string GetStrIP() {
    for (const Network::Address& address : Network::OwnAddresses()) {
        if (address.isIPv4) return address.text;
    }
    return {};
}

uint32_t IPToUInt32(std::string_view address) {
    const std::vector<std::string> parts = Split(address, '.');
    if (parts.size() < 4) {
        XDebug::LogError("!!!!!!", LogChannel::Errors);
        return 0;
    }
    uint32_t number = 0;
    // The first part lands in the lowest byte: parts 1, 2, 3 and 4 give 0x04030201. Parts after
    // the fourth are ignored.
    for (int part = 0; part < 4; ++part) number |= uint32_t{Parse<uint8_t>(parts[part])} << 8 * part;
    return number;
}

}  // namespace GameUtils
