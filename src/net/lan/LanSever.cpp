/*
 * Gives each connection an id and carries messages between the links and the frame server. One
 * OnUpdate accepts at most one guest, polls the links, drops the closed ones and then runs the
 * frame server.
 */
#include "net/lan/LanSever.h"

#include "engine/core/Failure.h"
#include "engine/core/Time.h"

namespace MKFrameSync::Network {
namespace {

constexpr size_t MostConnections = 8;

}  // namespace

LanSever::LanSever(const std::string& address, uint16_t port, const ILanHostLogic::Factory& makeFrames)
    : listener(address, port) {
    if (!makeFrames) Engine::Fail("the local network has no frame server to host");
    // The frame server may send only to ids still in links: at() throws for one that has been
    // erased.
    frames = makeFrames([this](int id, const MPInfo& message) { links.at(id)->Send(message); });
}

std::unique_ptr<LanLink> LanSever::ConnectLocally() {
    LanLink::Pair ends = LanLink::Local();
    Admit(std::move(ends.first));
    return std::move(ends.second);
}

void LanSever::Admit(std::unique_ptr<LanLink> link) {
    if (!link || links.size() == MostConnections) return;
    // Stored before OnConnect, so that the frame server can answer at once.
    links[++nextId] = std::move(link);
    frames->OnConnect(nextId);
}

void LanSever::OnUpdate() {
    Admit(listener.Accept());
    for (const auto& [id, link] : links) {
        for (const MPInfo& message : link->Poll()) frames->OnReceiveData(id, message);
        if (link->IsClosed()) frames->OnDisconnect(id);
    }
    // Erased after the loop, whose iterators must stay valid; sending to a closed link does
    // nothing.
    std::erase_if(links, [](const auto& entry) { return entry.second->IsClosed(); });
    frames->OnUpdate(Engine::Time::RealNow());
}

}  // namespace MKFrameSync::Network
