#pragma once

#include "net/transport/session/NetQuality.h"
#include "net/transport/session/Session.h"
#include "net/wire/GatewayRecords.h"

namespace MKBasic::Net {

/// A session that reaches one server through several gateways at once. Each message goes over the best few of them, and
/// what comes back over any is merged by index. It stays up for as long as one gateway does.
class MutilSession final : public Session {
public:
    using AddressInfo = Net::AddressInfo;

    enum class CState { Connect, Disconnect, Connecting, RemoteShut };

    /// A numbered message, and over how many gateways it has gone so far.
    struct Outgoing {
        MPInfo message;
        int indexCount = 0;
    };

    /// The connection to one gateway.
    struct Connect {
        uint16_t id = 0;
        IPEndPoint address;
        std::shared_ptr<AChannel> channel;
        /// The gateway has bound the channel, and has been told the client's key.
        bool registered = false;
        /// It has carried a message since the last ranking.
        bool hasCarried = false;
        /// When the next heartbeat is due, and when the last one must have been answered.
        double heart = 0;
        double heartTimer_rc = NoDeadline;
        /// The end of its time for registering, or for being idle.
        double connectTimer = 0;
        double reconnectTimer = 0;
        NetLost netLost;
        NetSpeed netSpeed;
        /// What it was given before it registered.
        std::vector<std::shared_ptr<Outgoing>> infoQueue;
    };

    using Session::Session;

    bool IsConnect() const override;
    /// While connecting, the message waits for the first gateway.
    bool Send(MPInfo message) override;
    void Close() override;
    void OnUpdate() override;
    void SetAddress(const SessionAddress& address) override;
    void GoConnect(Engine::Callback<int> onResult) override;

    /// A copy, best first.
    std::vector<Connect> GetConnects() const;

private:
    // In seconds.
    static constexpr double C_ReconnectTime = 3;
    static constexpr double C_RegisterTime = 3;
    static constexpr double C_ConnectTimeOut = 8;
    static constexpr double C_ShutWaitTime = 1;
    static constexpr double RankingPeriod = 60;

    /// The code of a close that the client wanted.
    static constexpr int OnPurpose = -1;
    /// How many of the gateways in use keep their lead at a ranking.
    static constexpr int KeptCarriers = 2;

    void OnError(int code) override;
    Connect* Find(int64_t channelId);

    void Open(Connect& connect);
    void Update(Connect& connect);
    void KeepAlive(Connect& connect);
    void Release(Connect& connect, int code);
    void CloseConnect(Connect& connect, int code);
    void Disconnect();
    void CloseAll(int code);
    void ShutByRemote(Connect& reporter, int code);

    void OnChannelConnect(int64_t channelId, int result);
    void OnChannelError(int64_t channelId, int code);
    void OnReadCallback(int64_t channelId, ByteView body);
    void OnGatewayMessage(Connect& connect, const MPInfo& message);
    void OnBound(Connect& connect, const CMD_GW_S_ResultBind3& result);
    bool IsRefusal(std::string_view what, const Connect& connect, GatewayErrorType result) const;
    void Register(Connect& connect);

    void Spread(MPInfo message);
    void Carry(Connect& connect, Outgoing& outgoing);
    void SendToGateway(Connect& connect, int subId, Bytes payload = {});
    void ConnectsSort();

    CState mState = CState::Disconnect;
    /// Over how many gateways each message goes.
    int curMaxCount = 0;
    /// What was sent while connecting.
    std::vector<MPInfo> infoQueue;
    /// Best first. A ranking moves the pointers, and not the connections.
    std::vector<std::unique_ptr<Connect>> connects;
    ClientConnectKey m_nKeyRegister;
    double sortTimer = 0;
};

}  // namespace MKBasic::Net
