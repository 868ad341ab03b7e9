#include "engine/core/Digest.h"

#include <array>

#include <fmt/format.h>
// The one-shot digest fetches its algorithm from a provider, and setting those up touches about 2 MB of the library
// for a few digests at logon. The direct functions reach the same code without them.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

namespace Engine {

std::string Md5Hex(std::string_view bytes) {
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5_CTX state;
    MD5_Init(&state);
    MD5_Update(&state, bytes.data(), bytes.size());
    MD5_Final(digest.data(), &state);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Engine
