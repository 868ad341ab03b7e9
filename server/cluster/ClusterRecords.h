#pragma once

#include <array>

#include "net/wire/Packet.h"
#include "rooms/wire/ServerListRecords.h"

/// What a game server and its platform server tell each other, on a connection from the game server to the platform
/// server's port. No game sends these; the platform server takes them only before a logon.
namespace Server::ClusterMessages {

inline constexpr int MDM_SS_GameServer = 20000;
/// Game server to platform: may it register? The answer is a challenge.
inline constexpr int SUB_SS_C_Hello = 1;
inline constexpr int SUB_SS_S_Challenge = 2;
/// The proof that it has the shared secret, and its line in the server list.
inline constexpr int SUB_SS_C_Register = 3;
inline constexpr int SUB_SS_S_Registered = 4;
/// Every second, both ways: the game server's load, and the platform's answer.
inline constexpr int SUB_SS_C_Load = 5;
inline constexpr int SUB_SS_S_LoadNoted = 6;
inline constexpr int SUB_SS_S_Reserve = 7;
inline constexpr int SUB_SS_C_Reserved = 8;
inline constexpr int SUB_SS_C_TableOver = 9;

/// SHA-256, and so also an HMAC of it.
using Digest = std::array<uint8_t, 32>;

struct Challenge {
    Digest nonce{};

    void Fields(auto& field) { field("nonce", nonce); }
};

struct Registration {
    /// HMAC-SHA256 of the nonce under the shared secret.
    Digest proof{};
    /// With the game server's port, and its address unless it listens on every address.
    tagGameServer entry;

    void Fields(auto& field) {
        field("proof", proof);
        field("entry", entry);
    }
};

struct Registered {
    uint16_t serverId = 0;

    void Fields(auto& field) { field("serverId", serverId); }
};

struct Load {
    uint16_t tables = 0;
    uint32_t online = 0;

    void Fields(auto& field) {
        field("tables", tables);
        field("online", online);
    }
};

/// A table for two users, who may log on there with the password whose fingerprint is given.
struct Reserve {
    uint32_t request = 0;
    std::array<uint32_t, 2> users{};
    std::array<Digest, 2> fingerprints{};

    void Fields(auto& field) {
        field("request", request);
        field("users", users);
        field("fingerprints", fingerprints);
    }
};

struct Reserved {
    uint32_t request = 0;
    /// 0 when all tables are taken.
    uint16_t table = 0;

    void Fields(auto& field) {
        field("request", request);
        field("table", table);
    }
};

struct TableOver {
    uint16_t table = 0;

    void Fields(auto& field) { field("table", table); }
};

}  // namespace Server::ClusterMessages
