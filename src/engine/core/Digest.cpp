#include "engine/core/Digest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "engine/core/Failure.h"

namespace Engine {

std::string Md5Hex(std::string_view bytes) {
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) Fail("MD5 is unavailable");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Engine
