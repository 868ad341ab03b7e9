/*
 * Turns text into an endpoint; the one-string form cuts the address in two and hands the parts to
 * the other overload.
 */
#include "net/transport/NetworkHelper.h"

#include "engine/core/Strings.h"

namespace MKBasic::Net::NetworkHelper {

IPEndPoint ToIPEndPoint(std::string_view host, std::string_view port) {
    return {std::string(host), Engine::Parse<uint16_t>(port)};
}

IPEndPoint ToIPEndPoint(std::string_view address) {
    // Of "::1:80" the host is "::1" and the port 80.
    const size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) Engine::Fail("\"{}\" has no port", address);
    return ToIPEndPoint(address.substr(0, colon), address.substr(colon + 1));
}

}  // namespace MKBasic::Net::NetworkHelper
