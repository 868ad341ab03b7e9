/*
 * Keeps the shared secret in a file of the data folder and turns it into proofs. Both `ReadOrMake`
 * and `Read` end in `ReadFrom`, so a secret made here passes the same length check as one typed by
 * hand. For a registration, `NewChallenge` gives a nonce, `Prove` signs it, and `IsProof` computes
 * the same HMAC again and compares.
 */
#include "server/cluster/ClusterSecret.h"

#include <fstream>

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <unistd.h>

#include "engine/core/Failure.h"
#include "engine/core/Strings.h"

namespace Server::ClusterSecret {
namespace {

using ClusterMessages::Digest;
namespace fs = std::filesystem;

/// For a secret that somebody writes into the file by hand.
constexpr size_t ShortestSecret = 16;

// Only the first line counts. A file that is empty or cannot be opened yields an empty string,
// which the length check turns away.
std::string ReadFrom(const fs::path& file) {
    std::ifstream stream(file);
    std::string secret;
    std::getline(stream, secret);
    secret = std::string(Engine::Trim(secret));
    if (secret.size() < ShortestSecret)
        Engine::Fail("{} holds no secret of {} characters or more", file.string(), ShortestSecret);
    return secret;
}

Digest RandomDigest() {
    Digest bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) Engine::Fail("no random numbers are to be had");
    return bytes;
}

}  // namespace

std::string ReadOrMake(const fs::path& dataFolder) {
    const fs::path file = dataFolder / FileName;
    if (!fs::exists(file)) {
        const Digest bytes = RandomDigest();
        std::string secret;
        // Two hex digits for each of the 32 bytes give 64 characters. This text, not the raw
        // bytes, is later the HMAC key.
        for (const uint8_t byte : bytes) secret += fmt::format("{:02x}", byte);
        secret += '\n';
        // Readable by nobody else from the first moment.
        const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // `O_EXCL` makes `open` fail if the file has come into being since the check above, so a
        // secret already written is not replaced.
        const bool isWritten = descriptor >= 0 && write(descriptor, secret.data(), secret.size()) == std::ssize(secret);
        if (descriptor >= 0) close(descriptor);
        if (!isWritten) Engine::Fail("cannot write {}", file.string());
    }
    return ReadFrom(file);
}

std::string Read(const fs::path& dataFolder) {
    const fs::path file = dataFolder / FileName;
    if (!fs::exists(file)) {
        Engine::Fail("{} is missing: copy it from the data folder of the platform server", file.string());
    }
    return ReadFrom(file);
}

Digest NewChallenge() {
    return RandomDigest();
}

Digest Prove(const std::string& secret, const Digest& challenge) {
    Digest proof{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), challenge.data(), challenge.size(),
              proof.data(), &length) ||
        length != proof.size()) {
        Engine::Fail("HMAC-SHA256 is unavailable");
    }
    return proof;
}

bool IsProof(const std::string& secret, const Digest& challenge, const Digest& proof) {
    const Digest expected = Prove(secret, challenge);
    // Takes equally long wherever the two differ, so the time tells nothing of how much of a proof
    // was right.
    return CRYPTO_memcmp(expected.data(), proof.data(), proof.size()) == 0;
}

}  // namespace Server::ClusterSecret
