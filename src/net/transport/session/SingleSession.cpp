/*
 * Runs a session over a single channel. GoConnect replaces the channel and hooks up its
 * call-backs, which post results, messages and errors to the main thread; OnUpdate either keeps a
 * long connection alive or closes an idle short one. Each call-back first checks the channel's id,
 * so events of a replaced channel change nothing.
 */
#include "net/transport/session/SingleSession.h"

#include <utility>

#include "frame/log/XDebug.h"

namespace MKBasic::Net {

using namespace PlatformMessage;

bool SingleSession::IsConnect() const {
    const std::scoped_lock guard(lock);
    return IsUp();
}

bool SingleSession::Send(MPInfo message) {
    const std::scoped_lock guard(lock);
    if (!IsUp()) return false;
    // Sending puts off the idle deadline and receiving does not, so a short connection that only
    // listens still closes.
    connectTimer = Now() + IdleSeconds;
    message.nIndex = m_nIndexSend;
    SendOn(*channel, message);
    // Only now: the server would wait for ever for the index of a message that was refused.
    ++m_nIndexSend;
    return true;
}

void SingleSession::Close() {
    const std::scoped_lock guard(lock);
    ForgetPosted();
    DropChannel();
}

void SingleSession::OnUpdate() {
    const std::scoped_lock guard(lock);
    if (!IsUp()) return;
    if (LongConnect()) {
        KeepAlive();
    } else if (Now() > connectTimer) {
        DropChannel();
    }
}

void SingleSession::SetAddress(const SessionAddress& newAddress) {
    // Close takes the lock itself and the mutex is not recursive, so it has to finish before the
    // guard below.
    Close();
    const std::scoped_lock guard(lock);
    const IPEndPoint* endPoint = std::get_if<IPEndPoint>(&newAddress);
    address = endPoint ? std::optional(*endPoint) : std::nullopt;
}

void SingleSession::GoConnect(Engine::Callback<int> onResult) {
    const std::scoped_lock guard(lock);
    DropChannel();
    BeginConnecting(std::move(onResult));
    if (!address) return PostConnectResult(ConnectResult::NoAddress);

    heartTimer = Now() + HeartTime;
    heartTimer_rc = connectTimer = NoDeadline;
    channel = Service.ConnectChannel(*address);
    channel->connectCallback = Listening(&SingleSession::OnChannelConnect, *channel);
    channel->readCallback = Listening(&SingleSession::OnChannelRead, *channel);
    channel->errorCallback = Listening(&SingleSession::OnChannelError, *channel);
    channel->Start();
}

void SingleSession::DropChannel() {
    // The member is emptied before Close runs, and a late event of the old channel then fails
    // IsCurrent.
    if (channel) std::exchange(channel, nullptr)->Close();
}

void SingleSession::KeepAlive() {
    const double now = Now();
    // Sending sets both deadlines to the same moment, so this test must come first. With a
    // HeartTime of 5, a heartbeat sent at 20 and left unanswered ends the connection after 25; an
    // answer sets heartTimer_rc to infinity, and the next heartbeat goes out instead.
    if (now > heartTimer_rc) {
        DropChannel();
        OnError(MessageError::HeartTimeOut);
    } else if (now > heartTimer) {
        heartTimer = heartTimer_rc = now + HeartTime;
        XDebug::Log("heartsend", LogChannel::Messages);
        SendOn(*channel, {.mainId = MDM_CS_Platform, .subId = SUB_CS_C_HeartLogic, .nTime = UtcSeconds()});
    }
}

void SingleSession::OnChannelConnect(int64_t channelId, int result) {
    if (!IsCurrent(channelId)) return;
    if (result != ConnectResult::Connected) channel = nullptr;
    connectTimer = Now() + IdleSeconds;
    PostConnectResult(result);
}

void SingleSession::OnChannelRead(int64_t channelId, ByteView body) {
    if (!IsCurrent(channelId)) return;
    received.Add(MessagePacker::DeserializeFrom(body));
    while (std::optional<MPInfo> message = received.TakeNext()) {
        if (message->Is(MDM_CS_Platform, SUB_CS_S_HeartLogic)) {
            heartTimer_rc = NoDeadline;
            XDebug::Log("heartget", LogChannel::Messages);
        } else {
            PostMessage(std::move(*message));
        }
    }
}

void SingleSession::OnChannelError(int64_t channelId, int code) {
    if (!IsCurrent(channelId)) return;
    channel = nullptr;
    OnError(code);
}

}  // namespace MKBasic::Net
