/*
 * Forwards to the `Link` that holds the socket. Without one, sending, closing and marking do
 * nothing and `IsOpen` is false.
 */
#include "server/net/Connection.h"

#include "engine/core/Failure.h"
#include "server/net/Link.h"

namespace Server {

void Connection::Send(int mainId, int subId, Bytes payload) {
    if (link) link->Send({.mainId = mainId, .subId = subId, .data = std::move(payload)});
}

void Connection::Close() {
    if (link) link->Close();
}

void Connection::MarkLoggedOn() {
    if (link) link->MarkLoggedOn();
}

bool Connection::IsOpen() const {
    return link && link->IsOpen();
}

// Needs a link, which `Link::Start` sets before `OnOpened`; a constructor is too early for it.
std::string Connection::RemoteAddress() const {
    return link->remoteAddress;
}

std::string Connection::LocalAddress() const {
    return link->localAddress;
}

void Connection::FailOn(int mainId, int subId, std::string_view fault) {
    Engine::Fail("the message {}/{} {}", mainId, subId, fault);
}

}  // namespace Server
