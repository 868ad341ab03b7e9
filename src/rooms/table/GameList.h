#pragma once

#include <map>

#include "frame/patterns/Singletion.h"
#include "net/transport/NetworkHelper.h"
#include "rooms/wire/ServerListRecords.h"

/// What the platform server has told of its game servers. It must exist before the first logon, which brings the list.
class GameList final : public MKBasic::Common::Singletion<GameList> {
public:
    /// Stops listening.
    void Close();
    void Clear();

    bool IsReceiveOver() const { return isReceiveOver; }
    /// The latest record of that server, or none.
    const tagGameServer* GetRoomByServerId(int id) const;

    /// Empty for a server without gateways.
    std::vector<MKBasic::Net::GatewayAddress> GetGateway2Info(uint16_t serverId) const;
    int GetGateway2SendCount(uint16_t serverId) const;
    /// The lowest byte comes first.
    static std::string DWORD_StringIP(uint32_t ip);

    /// When the first list of servers has come.
    Event<> OnGetGameServerList;
    /// By kind, as they came: one that is announced again is here twice.
    std::map<int, std::vector<tagGameServer>> kindRoomDic;
    std::map<int, std::vector<tagGameKind>> kindKindDic;

private:
    /// Servers with a higher id are passed over.
    static constexpr int LastServerId = 49999;

    void Init() override;

    void OnGameServerList(const GameServerList& list);
    void OnGameKindList(const tagGameKindList& list);
    void OnSetGatewayServer2(const CMD_GP_GatewayServer2& gateways);

    std::map<int, tagGameServer> roomDic;
    std::map<uint16_t, GatewayServer2Info> m_mapnGateway2;
    bool isReceiveOver = false;
};
