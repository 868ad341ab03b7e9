#include "rooms/table/GameList.h"

#include "frame/entry/TNMain.h"
#include "net/transport/NetMgr.h"
#include "net/wire/NetMessages.h"

using namespace MKBasic::Net;
using namespace NetMessages;
using Tonnel::Main::TNMain;

void GameList::Init() {
    const auto listen = [](int subId, MessageHandler handler) {
        TNMain::Instance->NetMgr->RegisterRequest(MDM_MB_SERVER_LIST, subId, enSocketType::Login, std::move(handler));
    };
    listen(SUB_MB_LIST_SERVER, {this, &GameList::OnGameServerList});
    listen(SUB_MB_LIST_KIND, {this, &GameList::OnGameKindList});
    listen(SUB_GP_GatewayServer2, {this, &GameList::OnSetGatewayServer2});
}

void GameList::Close() {
    TNMain::Instance->NetMgr->UnRegisterAllOf(this);
}

void GameList::Clear() {
    isReceiveOver = false;
    roomDic.clear();
    kindRoomDic.clear();
    kindKindDic.clear();
    m_mapnGateway2.clear();
}

const tagGameServer* GameList::GetRoomByServerId(int id) const {
    return roomDic.contains(id) ? &roomDic.at(id) : nullptr;
}

std::vector<GatewayAddress> GameList::GetGateway2Info(uint16_t serverId) const {
    std::vector<GatewayAddress> addresses;
    if (!m_mapnGateway2.contains(serverId)) return addresses;
    for (const GatewayServerInfo4& gateway : m_mapnGateway2.at(serverId).gateways) {
        addresses.push_back({gateway.nID, DWORD_StringIP(gateway.nIP), gateway.nPort});
    }
    return addresses;
}

int GameList::GetGateway2SendCount(uint16_t serverId) const {
    return m_mapnGateway2.contains(serverId) ? m_mapnGateway2.at(serverId).nCountMax : 0;
}

std::string GameList::DWORD_StringIP(uint32_t ip) {
    return fmt::format("{}.{}.{}.{}", ip & 0xFF, ip >> 8 & 0xFF, ip >> 16 & 0xFF, ip >> 24);
}

void GameList::OnGameServerList(const GameServerList& list) {
    for (const tagGameServer& server : list.servers) {
        if (server.wServerID > LastServerId) continue;
        roomDic[server.wServerID] = server;
        kindRoomDic[server.wKindID].push_back(server);
    }
    if (!std::exchange(isReceiveOver, true)) OnGetGameServerList();
}

void GameList::OnGameKindList(const tagGameKindList& list) {
    for (const tagGameKind& kind : list.kinds) kindKindDic[kind.wKindID].push_back(kind);
}

void GameList::OnSetGatewayServer2(const CMD_GP_GatewayServer2& gateways) {
    m_mapnGateway2[gateways.nIDServer] = gateways.vGatewayServer;
}
