#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What the machine knows of its own place in the network.
namespace Engine::Network {

struct Address {
    /// Otherwise IPv6.
    bool isIPv4 = true;
    std::string text;
    /// The first four, with the very first lowest.
    uint32_t firstBytes = 0;
};

/// What a name resolves to, which may be nothing. It waits for the resolver.
std::vector<Address> LookUp(const std::string& host);
/// The same for the machine's own name.
std::vector<Address> OwnAddresses();

enum class Link { None, Carrier, LocalArea };
/// The best one that is up.
Link CurrentLink();

}  // namespace Engine::Network
