#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace MKBasic::Net {

/// The host is a name or a literal address. A name is looked up by each connect, off the main thread.
struct IPEndPoint {
    std::string host;
    uint16_t port = 0;

    bool operator==(const IPEndPoint&) const = default;
};

struct GatewayAddress {
    uint16_t nID = 0;
    std::string strAddress;
    uint16_t nPort = 0;

    bool operator==(const GatewayAddress&) const = default;
};

/// The gateways that lead to one server.
struct AddressInfo {
    std::vector<GatewayAddress> address;
    /// Over how many of them each message goes.
    int sendCount = 0;
};

using SessionAddress = std::variant<IPEndPoint, AddressInfo>;

/// Both fail on a port that is no number.
namespace NetworkHelper {

IPEndPoint ToIPEndPoint(std::string_view host, std::string_view port);
/// Splits at the last colon.
IPEndPoint ToIPEndPoint(std::string_view address);

}  // namespace NetworkHelper
}  // namespace MKBasic::Net
