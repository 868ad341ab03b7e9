#pragma once

#include <cstdint>
#include <string>

#include "net/wire/Packet.h"

namespace LanGame::LanDefing {

/// What a host broadcasts.
struct Announcement {
    /// Tells it from whatever else is sent to that port.
    static constexpr uint32_t Key = 0x4F54534B;

    uint32_t key = 0;
    uint16_t port = 0;
    std::string broadcastData;

    void Fields(auto& field) {
        field("key", key);
        field("port", port);
        field("broadcastData", broadcastData, MKBasic::Net::CompactBytes{128});
    }
};

}  // namespace LanGame::LanDefing
