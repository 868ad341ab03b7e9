/*
 * Keeps one session with a server up over several gateways. GoConnect opens a channel to each, and
 * the first that binds turns the state from Connecting to Connect; messages sent earlier wait in
 * the session's `infoQueue`. Spread gives each message one index and up to `curMaxCount` gateways
 * in ranking order, while server messages from the channels are gathered in `received` and posted
 * from there. OnUpdate must be called regularly, for it works the heartbeats, deadlines and
 * reconnects. When the last channel closes, the session ends.
 */
#include "net/transport/session/MutilSession.h"

#include <tuple>
#include <utility>

#include "engine/core/Failure.h"
#include "frame/log/XDebug.h"
#include "net/wire/Packet.h"

namespace MKBasic::Net {
namespace {

using namespace GatewayMessage;

/// A gateway that cuts its own records short costs its channel a data error.
template <class T>
T Read(const MPInfo& message) {
    const std::optional<T> record = Packet::Deserialize<T>(message.data);
    if (!record) Engine::Fail("the gateway's message {} is too short", message.subId);
    return *record;
}

int CloseCode(const MPInfo& message) {
    // The reason is an offset from 300002: 1 gives 300003, while 7 would give 300009 and is held
    // at 300005.
    const auto reason = static_cast<int>(Read<CMD_GW_S_CloseConnect3>(message).eReason);
    return std::min(MessageError::GatewayClose_ServerClose3 + reason, MessageError::GatewayClose_OtherException);
}

}  // namespace

bool MutilSession::IsConnect() const {
    const std::scoped_lock guard(lock);
    return mState == CState::Connect;
}

// True means taken on, not delivered. While connecting, the message waits without an index, which
// Spread gives it later; when disconnected or shut by the remote side it is dropped.
bool MutilSession::Send(MPInfo message) {
    const std::scoped_lock guard(lock);
    if (mState == CState::Connecting) {
        infoQueue.push_back(std::move(message));
    } else if (mState == CState::Connect) {
        Spread(std::move(message));
    }
    return mState == CState::Connecting || mState == CState::Connect;
}

void MutilSession::Close() {
    const std::scoped_lock guard(lock);
    ForgetPosted();
    Disconnect();
}

void MutilSession::OnUpdate() {
    const std::scoped_lock guard(lock);
    // A close may rank them anew.
    std::vector<Connect*> all;
    for (const auto& connect : connects) all.push_back(connect.get());
    for (Connect* connect : all) {
        if (mState != CState::Disconnect) Update(*connect);
    }
}

void MutilSession::SetAddress(const SessionAddress& address) {
    Close();
    const std::scoped_lock guard(lock);
    connects.clear();
    const AddressInfo* info = std::get_if<AddressInfo>(&address);
    if (!info) return;
    // Five gateways and a `sendCount` of 3 give 3 copies of a message; two gateways give 2.
    curMaxCount = std::min(static_cast<int>(info->address.size()), info->sendCount);
    for (const GatewayAddress& gateway : info->address) {
        connects.push_back(
            std::make_unique<Connect>(Connect{.id = gateway.nID, .address = {gateway.strAddress, gateway.nPort}}));
    }
}

void MutilSession::GoConnect(Engine::Callback<int> onResult) {
    const std::scoped_lock guard(lock);
    Disconnect();
    BeginConnecting(std::move(onResult));
    if (connects.empty()) return PostConnectResult(ConnectResult::NoAddress);

    // What an earlier attempt left waiting must not go out in this one, and OnBound needs a zero
    // key to take a new one.
    infoQueue.clear();
    m_nKeyRegister.Reset();
    mState = CState::Connecting;
    for (const auto& connect : connects) Open(*connect);
}

std::vector<MutilSession::Connect> MutilSession::GetConnects() const {
    const std::scoped_lock guard(lock);
    std::vector<Connect> copy;
    for (const auto& connect : connects) copy.push_back(*connect);
    return copy;
}

void MutilSession::OnError(int code) {
    mState == CState::Connecting ? PostConnectResult(code) : Session::OnError(code);
}

// An event that comes late from a released channel finds nothing here, since Release has emptied
// the entry's `channel`.
MutilSession::Connect* MutilSession::Find(int64_t channelId) {
    for (const auto& connect : connects) {
        if (connect->channel && connect->channel->Id == channelId) return connect.get();
    }
    return nullptr;
}

void MutilSession::Open(Connect& connect) {
    connect.channel = Service.ConnectChannel(connect.address);
    AChannel& channel = *connect.channel;
    channel.connectCallback = Listening(&MutilSession::OnChannelConnect, channel);
    channel.readCallback = Listening(&MutilSession::OnReadCallback, channel);
    channel.errorCallback = Listening(&MutilSession::OnChannelError, channel);
    channel.Start();

    // Register ends this measurement, so the first delay spans connecting and binding.
    connect.netSpeed.Record(Now());
    connect.heart = Now() + HeartTime;
    connect.heartTimer_rc = NoDeadline;
    connect.connectTimer = Now() + C_RegisterTime;
}

// `connectTimer` serves as the limit for binding set by Open, the idle limit that Carry puts off,
// and the wait that ShutByRemote grants. Without LongConnect an idle channel is thus closed, and
// Spread opens it again when needed.
void MutilSession::Update(Connect& connect) {
    const bool isKeptUp = LongConnect() && mState == CState::Connect;
    if (!connect.channel) {
        if (isKeptUp && Now() > connect.reconnectTimer) Open(connect);
    } else if (isKeptUp && connect.registered) {
        KeepAlive(connect);
    } else if (Now() > connect.connectTimer) {
        CloseConnect(connect, MessageError::TimeOut);
    }
}

void MutilSession::KeepAlive(Connect& connect) {
    const double now = Now();
    // A heartbeat sets both deadlines to the same moment, so the missing answer has to be looked
    // for first; otherwise the next heartbeat would push the limit back.
    if (now > connect.heartTimer_rc) {
        CloseConnect(connect, MessageError::HeartTimeOut);
    } else if (now > connect.heart) {
        SendToGateway(connect, SUB_GW_C_HeartGateway2);
        connect.netLost.AddSend();
        connect.netSpeed.Record(now);
        connect.heart = connect.heartTimer_rc = now + HeartTime;
    }
}

void MutilSession::Release(Connect& connect, int code) {
    if (!connect.channel) return;
    XDebug::LogFormat(LogChannel::Messages, "MutilSessionCloseConnect:{0},{1},{2},{3}", connect.id,
                      connect.netSpeed.delay, connect.netLost.Rate(), code);
    // Taken out of the entry before Close, so that Find no longer matches it.
    std::exchange(connect.channel, nullptr)->Close();
    connect.registered = connect.hasCarried = false;
    connect.infoQueue.clear();
    connect.reconnectTimer = Now() + C_ReconnectTime;
    // The loss rate counts in the ranking: a missed heartbeat worsens it, a remote shut or a close
    // on purpose does not.
    if (code != MessageError::RemoteShut && code != MessageError::TimeOut && code != OnPurpose)
        connect.netLost.AddLost();
}

void MutilSession::CloseConnect(Connect& connect, int code) {
    // Read before Release clears it.
    const bool wasCarrier = connect.hasCarried;
    Release(connect, code);
    if (std::none_of(connects.begin(), connects.end(), [](const auto& other) { return other->channel != nullptr; })) {
        CloseAll(code);
    } else if (wasCarrier) {
        ConnectsSort();
    }
}

void MutilSession::Disconnect() {
    for (const auto& connect : connects) Release(*connect, OnPurpose);
    mState = CState::Disconnect;
}

void MutilSession::CloseAll(int code) {
    // First, for the state decides whether this answers a connect.
    OnError(code);
    Disconnect();
}

// After the first report Send refuses, and registered channels stay open for up to C_ShutWaitTime
// to receive.
void MutilSession::ShutByRemote(Connect& reporter, int code) {
    if (mState == CState::RemoteShut) return;
    if (mState == CState::Connecting) return CloseAll(code);
    mState = CState::RemoteShut;
    // The server's last messages may still be on their way over the other gateways.
    for (const auto& other : connects) {
        other->connectTimer = Now() + C_ShutWaitTime;
        // CloseConnect could reorder `connects` during this loop, so Release is used, and the call
        // below checks once whether a channel is left.
        if (!other->registered && other.get() != &reporter) Release(*other, code);
    }
    CloseConnect(reporter, code);
}

/// A connection counts as up only once its gateway has bound it, so success is no news.
void MutilSession::OnChannelConnect(int64_t channelId, int result) {
    if (result != ConnectResult::Connected) OnChannelError(channelId, result);
}

void MutilSession::OnChannelError(int64_t channelId, int code) {
    if (Connect* connect = Find(channelId)) CloseConnect(*connect, code);
}

void MutilSession::OnReadCallback(int64_t channelId, ByteView body) {
    Connect* connect = Find(channelId);
    if (!connect) return XDebug::LogErrorFormat(LogChannel::Messages, "OnReadCallback No Connect:{}", channelId);

    MPInfo message = MessagePacker::DeserializeFrom(body);
    if (message.mainId == MDM_GW_GatewayServer) {
        OnGatewayMessage(*connect, message);
    } else if (message.mainId != MDM_KN_COMMAND) {
        received.Add(std::move(message));
        while (std::optional<MPInfo> next = received.TakeNext()) PostMessage(std::move(*next));
    } else if (message.subId == SUB_KN_DETECT_SOCKET && connect->registered) {
        SendOn(*connect->channel, {.mainId = MDM_KN_COMMAND, .subId = SUB_KN_DETECT_SOCKET});
    }
}

void MutilSession::OnGatewayMessage(Connect& connect, const MPInfo& message) {
    // Refusals and closes whose names end in 3 cost only this gateway, those ending in 2 concern
    // the whole session. A successful register result needs no step, since OnBound has already
    // registered the channel.
    switch (message.subId) {
        case SUB_GW_S_ResultBind3: return OnBound(connect, Read<CMD_GW_S_ResultBind3>(message));
        case SUB_GW_S_ResultBind2:
            if (IsRefusal("OnSUB_GW_S_ResultBind2", connect, Read<CMD_GW_S_ResultBind2>(message).eError)) {
                CloseAll(MessageError::RemoteShut);
            }
            return;
        case SUB_GW_S_ResultRegister3:
            if (IsRefusal("OnSUB_GW_S_ResultRegister3", connect, Read<CMD_GW_S_ResultRegister3>(message).eResult)) {
                CloseConnect(connect, MessageError::GatewayClose_RegisterFail3);
            }
            return;
        case SUB_GW_S_ResultRegister2: {
            const GatewayErrorType result = Read<CMD_GW_S_ResultRegister2>(message).eResult;
            if (result == GatewayErrorType::GatewayErrorType_IPUnsame) {
                XDebug::LogError("串流到其他玩家的通信通道上了!", LogChannel::Messages);
            }
            if (result != GatewayErrorType::GatewayErrorType_Success)
                CloseAll(MessageError::GatewayClose_RegisterFail2);
            return;
        }
        case SUB_GW_S_CloseConnect3:
            XDebug::LogFormat(LogChannel::Messages, "OnSUB_GW_S_CloseConnect3:{0},{1},{2}", SocketName(ScocketType),
                              connect.id, CloseCode(message));
            return CloseConnect(connect, CloseCode(message));
        case SUB_GW_S_CloseConnect2: return ShutByRemote(connect, CloseCode(message));
        case SUB_GW_S_HeartGateway2:
            connect.netSpeed.End(Now());
            connect.heartTimer_rc = NoDeadline;
            return;
    }
}

void MutilSession::OnBound(Connect& connect, const CMD_GW_S_ResultBind3& result) {
    if (IsRefusal("OnSUB_GW_S_ResultBind3", connect, result.eError)) {
        return CloseConnect(connect, MessageError::RemoteShut);
    }
    // The first gateway to bind gives the socket ids for the later ones too. If gateway 3 binds
    // and then 7, both send the ids from 3, with `nIDGateway3` 3 and then 7.
    if (m_nKeyRegister.nIDSocketGateway3 == 0) {
        m_nKeyRegister = {result.nIDSocketGateway3, result.nIDSocketClient};
        XDebug::LogFormat(LogChannel::Messages, "m_nKeyRegister:{0},{1},{2}", SocketName(ScocketType), connect.id,
                          result.nIDSocketGateway3);
    }
    m_nKeyRegister.nIDGateway3 = connect.id;
    SendToGateway(connect, SUB_GW_C_Register2, *Packet::ByteArray(CMD_GW_C_Register2{m_nKeyRegister}));
    Register(connect);
}

bool MutilSession::IsRefusal(std::string_view what, const Connect& connect, GatewayErrorType result) const {
    if (result == GatewayErrorType::GatewayErrorType_Success) return false;
    XDebug::LogErrorFormat(LogChannel::Messages, "{}:{},{},{}", what, SocketName(ScocketType), connect.id,
                           static_cast<int>(result));
    return true;
}

void MutilSession::Register(Connect& connect) {
    connect.netSpeed.End(Now());
    // Set before the waiting messages are spread, or this gateway would only queue them.
    connect.registered = true;
    if (mState == CState::Connecting) {
        mState = CState::Connect;
        for (MPInfo& message : std::exchange(infoQueue, {})) Spread(std::move(message));
        PostConnectResult(ConnectResult::Connected);
    }
    // Spread while this gateway was still binding; Carry skips those that have had their full
    // number of copies meanwhile.
    for (const auto& outgoing : std::exchange(connect.infoQueue, {})) Carry(connect, *outgoing);
}

void MutilSession::Spread(MPInfo message) {
    message.nIndex = m_nIndexSend;
    message.nTime = UtcSeconds();
    if (Now() >= sortTimer) ConnectsSort();

    const auto outgoing = std::make_shared<Outgoing>(Outgoing{std::move(message)});
    // An unbound gateway queues the message uncounted. With `curMaxCount` 2 and only A of A, B and
    // C bound, A carries it and the others queue it; if B binds next it sends the second copy, and
    // C then sends none.
    for (const auto& connect : connects) {
        if (outgoing->indexCount >= curMaxCount) break;
        if (!connect->channel) Open(*connect);
        connect->registered ? Carry(*connect, *outgoing) : connect->infoQueue.push_back(outgoing);
    }
    ++m_nIndexSend;
}

void MutilSession::Carry(Connect& connect, Outgoing& outgoing) {
    if (outgoing.indexCount >= curMaxCount) return;
    SendOn(*connect.channel, outgoing.message);
    ++outgoing.indexCount;
    connect.hasCarried = true;
    connect.netLost.AddSend();
    // Puts off the idle close in Update.
    connect.connectTimer = Now() + C_ConnectTimeOut;
}

/// These stand outside the numbering: their index is their sub id.
void MutilSession::SendToGateway(Connect& connect, int subId, Bytes payload) {
    SendOn(*connect.channel,
           {MDM_GW_GatewayServer, subId, UtcSeconds(), static_cast<uint32_t>(subId), std::move(payload)});
}

void MutilSession::ConnectsSort() {
    const auto rank = [this] {
        const auto standing = [](const Connect& connect) {
            // False sorts before true: bound gateways come first, then recent carriers, then low
            // delay, then low loss.
            return std::tuple(!connect.registered, !connect.hasCarried, connect.netSpeed.delay, connect.netLost.Rate());
        };
        std::stable_sort(connects.begin(), connects.end(),
                         [&](const auto& one, const auto& other) { return standing(*one) < standing(*other); });
    };
    sortTimer = Now() + RankingPeriod;
    // The first ranking picks the carriers that stay in front, the second places the rest on
    // merit. Were KeptCarriers 1, with A (carried, delay 80), B (carried, 50) and C (not carried,
    // 20) bound, the first gives B, A, C; A loses its mark, and the second gives B, C, A.
    rank();
    for (int place = KeptCarriers; place < std::ssize(connects); ++place) connects[place]->hasCarried = false;
    rank();
    // The next ranking counts only what is carried from now on.
    for (const auto& connect : connects) connect->hasCarried = false;
}

}  // namespace MKBasic::Net
