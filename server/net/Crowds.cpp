/*
 * Counts a port's connections in all and by address, and refuses one that would pass either limit.
 */
#include "server/net/Crowds.h"

#include <utility>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace Server {

bool Crowds::Admit(const asio::ip::address& from) {
    if (count >= limits.connections) {
        if (!std::exchange(isFull, true)) {
            Engine::Log::Warning(fmt::format("port {} refuses clients: it has {}", port, count));
        }
        return false;
    }
    Crowd& crowd = crowds[from];
    if (crowd.count >= limits.perAddress) {
        if (!std::exchange(crowd.isTold, true)) {
            Engine::Log::Warning(
                fmt::format("port {} refuses more clients from {}: it has {}", port, from.to_string(), crowd.count));
        }
        return false;
    }
    ++crowd.count;
    ++count;
    return true;
}

void Crowds::Leave(const asio::ip::address& from) {
    --count;
    // A place is free again, so the next time the port fills up is logged anew.
    isFull = false;
    const auto crowd = crowds.find(from);
    // An address without connections is forgotten, and with it that its refusal was logged.
    if (crowd != crowds.end() && --crowd->second.count == 0) crowds.erase(crowd);
}

}  // namespace Server
