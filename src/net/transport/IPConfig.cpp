/*
 * Chooses how the `Login` socket reaches its server: through one address, or through a list of
 * gateways with a port each. Both sockets get sessions of the kind that matches this choice, but
 * an address is set here for `Login` alone. The sessions must be added before an address is set,
 * because the manager passes an address only to a session that it already has. The gateway list is
 * kept between calls and rebuilt in place, so a reference from `vecAddress_LogonServer` shows the
 * new ports after a change.
 */
#include "net/transport/IPConfig.h"

#include "data/AllPamConfig.h"
#include "frame/entry/TNMain.h"
#include "net/transport/NetMgr.h"
#include "net/transport/session/MutilSession.h"
#include "net/transport/session/SingleSession.h"

namespace IPConfig {
namespace {

using namespace MKBasic::Net;

constexpr int LogonSendCount = 3;

struct LogonGateways : std::vector<GatewayAddress> {};

NetMgr& Sockets() {
    return *Tonnel::Main::TNMain::Instance->NetMgr;
}

template <class Kind>
void AddSessions() {
    for (const enSocketType socket : {enSocketType::Login, enSocketType::Game}) {
        Sockets().AddSession(socket, std::make_shared<Kind>(socket, Sockets().Service(), Sockets().MessageDispatch(),
                                                            AllPamConfig::Instance().HeartTime));
    }
}

/// A negative port counts up from its opposite.
AddressInfo ListGateways(int port) {
    std::vector<GatewayAddress>& gateways = PerRun<LogonGateways>();
    gateways.clear();
    for (const std::string& host : AllPamConfig::Instance().MutliGatewayIPArray) {
        const int index = static_cast<int>(gateways.size());
        // Port 9000 gives every gateway 9000, while -9000 gives 9000, 9001 and 9002 to the first
        // three, since `index - port` then adds. The gateways' own numbers start at 1.
        gateways.push_back(
            {static_cast<uint16_t>(index + 1), host, static_cast<uint16_t>(port >= 0 ? port : index - port)});
    }
    return {gateways, LogonSendCount};
}

}  // namespace

void InitIPConfig() {
    const AllPamConfig& settings = AllPamConfig::Instance();
    if (settings.isMutilSocket) {
        AddSessions<MutilSession>();
        Sockets().SetSessionAddress(enSocketType::Login, ListGateways(settings.MutliGatewayPort));
    } else {
        AddSessions<SingleSession>();
        Sockets().SetSessionAddress(enSocketType::Login,
                                    NetworkHelper::ToIPEndPoint(settings.SingleIP, settings.SinglePort));
    }
}

void ChangeMutilPort(int port) {
    Sockets().CloseSocket(enSocketType::Login);
    // The list is rebuilt for a single server too, so `vecAddress_LogonServer` reports the new
    // port although that session keeps its address.
    const AddressInfo gateways = ListGateways(port);
    if (AllPamConfig::Instance().isMutilSocket) Sockets().SetSessionAddress(enSocketType::Login, gateways);
}

const std::vector<GatewayAddress>& vecAddress_LogonServer() {
    return PerRun<LogonGateways>();
}

}  // namespace IPConfig
