/*
 * Turns the system's linked lists of addresses and interfaces into the engine's own values. Name
 * lookups keep IPv4 and IPv6 entries and give an empty list on failure, while the link is judged
 * from the interfaces that are up. Nothing is kept between calls, so each one asks the system
 * anew.
 */
#include "engine/platform/Network.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <unistd.h>

namespace Engine::Network {
namespace {

// `getifaddrs` lists interfaces without an address too, with a null pointer.
bool IsInternet(const sockaddr* socket) {
    return socket && (socket->sa_family == AF_INET || socket->sa_family == AF_INET6);
}

// The caller must have checked `IsInternet`: whatever is not IPv4 is read as IPv6.
Address AddressOf(const sockaddr* socket) {
    const bool isIPv4 = socket->sa_family == AF_INET;
    const auto* bytes = isIPv4
                            ? reinterpret_cast<const uint8_t*>(&reinterpret_cast<const sockaddr_in*>(socket)->sin_addr)
                            : reinterpret_cast<const sockaddr_in6*>(socket)->sin6_addr.s6_addr;
    char text[INET6_ADDRSTRLEN]{};
    inet_ntop(socket->sa_family, bytes, text, sizeof text);
    Address address{isIPv4, text};
    for (int index = 0; index < 4; ++index) address.firstBytes |= uint32_t{bytes[index]} << 8 * index;
    return address;
}

// Judged by name alone: wwan0 counts, wlan0 does not.
bool IsModem(std::string_view interface) {
    return interface.starts_with("ww") || interface.starts_with("rmnet");
}

}  // namespace

std::vector<Address> OwnAddresses() {
    // Zeroed and one byte longer than what is offered, so the name ends in a NUL even when it is
    // cut short.
    char name[NI_MAXHOST]{};
    return gethostname(name, sizeof name - 1) == 0 ? LookUp(name) : std::vector<Address>();
}

std::vector<Address> LookUp(const std::string& host) {
    // With a socket type each address is listed only once.
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &first) != 0) return {};
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> list(first, freeaddrinfo);

    std::vector<Address> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        if (IsInternet(entry->ai_addr)) addresses.push_back(AddressOf(entry->ai_addr));
    }
    return addresses;
}

Link CurrentLink() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Link::None;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);

    Link best = Link::None;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!IsInternet(entry->ifa_addr) || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) continue;
        // This relies on the order of `Link`: with wwan0 and eth0 both up, `LocalArea` wins.
        best = std::max(best, IsModem(entry->ifa_name) ? Link::Carrier : Link::LocalArea);
    }
    return best;
}

}  // namespace Engine::Network
