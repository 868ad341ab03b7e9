#pragma once

#include "net/transport/NetworkHelper.h"

/// Gives the two sockets their sessions, as the network settings say.
namespace IPConfig {

/// The `Game` session gets its address with each table.
void InitIPConfig();
/// Closes the `Login` socket and moves every gateway to the port. A single server keeps its address.
void ChangeMutilPort(int port);

const std::vector<MKBasic::Net::GatewayAddress>& vecAddress_LogonServer();

}  // namespace IPConfig
