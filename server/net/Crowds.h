#pragma once

#include <map>

#include <asio/ip/address.hpp>

#include "server/net/Listener.h"

namespace Server {

/// Who holds how many of one port's connections, so that a few addresses cannot take all of them.
class Crowds {
public:
    Crowds(uint16_t port, const ConnectionLimits& limits) : port(port), limits(limits) {}

    /// False when the port, or the address, has no place left; the log says so once for each crowd. True takes a place
    /// until `Leave`.
    bool Admit(const asio::ip::address& from);
    void Leave(const asio::ip::address& from);

    size_t Count() const { return count; }

private:
    struct Crowd {
        size_t count = 0;
        bool isTold = false;
    };

    const uint16_t port;
    const ConnectionLimits limits;
    std::map<asio::ip::address, Crowd> crowds;
    size_t count = 0;
    bool isFull = false;
};

}  // namespace Server
