/*
 * Turns secrets into what is stored for them: salted scrypt for passwords, plain SHA-256 for
 * random secrets. Make and Matches share Derive, which reads the salt from the front of the hash
 * and writes the key after it.
 */
#include "server/store/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Failure.h"

namespace Server::PasswordHash {
namespace {

constexpr size_t SaltSize = 16;
constexpr size_t KeySize = 32;
// 16 MB of memory for each guess. Other values would lock every stored account out.
constexpr uint64_t Cost = 1 << 14;
constexpr uint64_t BlockSize = 8;
constexpr uint64_t Passes = 1;

/// Writes the key behind the salt.
void Derive(Hash& hash, std::string_view password) {
    // Scrypt needs 128 * 16384 * 8 bytes, or 16 MB, which fits the default limit that the 0
    // selects.
    if (!EVP_PBE_scrypt(password.data(), password.size(), hash.data(), SaltSize, Cost, BlockSize, Passes, 0,
                        hash.data() + SaltSize, KeySize)) {
        Engine::Fail("scrypt is unavailable");
    }
}

}  // namespace

Hash Make(std::string_view password) {
    Hash hash(SaltSize + KeySize);
    if (RAND_bytes(hash.data(), SaltSize) != 1) Engine::Fail("there is no source of random bytes");
    Derive(hash, password);
    return hash;
}

bool Matches(const Hash& hash, std::string_view password) {
    Hash attempt = hash;
    // Gives an empty hash room for a salt and a key, so that Derive does its full work; the
    // comparison of sizes then refuses it.
    attempt.resize(SaltSize + KeySize);
    Derive(attempt, password);
    return hash.size() == attempt.size() && CRYPTO_memcmp(hash.data(), attempt.data(), hash.size()) == 0;
}

Hash Fingerprint(std::string_view secret) {
    Hash hash(EVP_MD_size(EVP_sha256()));
    if (!EVP_Digest(secret.data(), secret.size(), hash.data(), nullptr, EVP_sha256(), nullptr)) {
        Engine::Fail("SHA-256 is unavailable");
    }
    return hash;
}

}  // namespace Server::PasswordHash
