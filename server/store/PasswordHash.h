#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// What the server keeps in place of a secret.
namespace Server::PasswordHash {

using Hash = std::vector<uint8_t>;

// For what people choose. Both take some tens of milliseconds, on purpose: keep them off the sockets' thread.

/// A fresh salt, followed by the scrypt key.
Hash Make(std::string_view password);
/// Takes as long for an empty hash, which matches nothing.
bool Matches(const Hash& hash, std::string_view password);

/// For secrets that are random, and so cannot be guessed: SHA-256.
Hash Fingerprint(std::string_view secret);

}  // namespace Server::PasswordHash
