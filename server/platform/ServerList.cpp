#include "server/platform/ServerList.h"

#include "net/wire/NetMessages.h"
#include "server/game/GameServer.h"

namespace Server {

using namespace NetMessages;

void ServerList::OnLogon(PlatformClient& client) {
    // Both servers are in one process, so the address by which the client reached this one leads to the other too.
    const tagGameServer entry = game.Entry(client.LocalAddress());
    const tagGameKind kind{.wKindID = entry.wKindID,
                           .dwOnLineCount = entry.dwOnLineCount,
                           .dwFullCount = entry.dwFullCount,
                           .szKindName = entry.szServerName};
    client.Send(MDM_MB_SERVER_LIST, SUB_MB_LIST_KIND, tagGameKindList{{kind}});
    client.Send(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER, GameServerList{{entry}});
}

}  // namespace Server
