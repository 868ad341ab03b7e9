#include "services/wire/WebScramble.h"

#include <array>
#include <cstdint>

namespace WebScramble {
namespace {

using ByteMap = std::array<uint8_t, 256>;

// Any odd factor gives a permutation.
constexpr ByteMap g_SendByteMap = [] {
    ByteMap map{};
    for (size_t byte = 0; byte < map.size(); ++byte) map[byte] = static_cast<uint8_t>(byte * 73 + 41);
    return map;
}();

// The inverse, so the server reads with this one and writes with the other, just as the game does.
constexpr ByteMap g_RecvByteMap = [] {
    ByteMap map{};
    for (size_t byte = 0; byte < map.size(); ++byte) map[g_SendByteMap[byte]] = static_cast<uint8_t>(byte);
    return map;
}();

void Substitute(std::string& bytes, const ByteMap& map) {
    for (char& byte : bytes) byte = static_cast<char>(map[static_cast<uint8_t>(byte)]);
}

}  // namespace

void ThroughSendMap(std::string& bytes) {
    Substitute(bytes, g_SendByteMap);
}

void ThroughRecvMap(std::string& bytes) {
    Substitute(bytes, g_RecvByteMap);
}

}  // namespace WebScramble
