#pragma once

#include <limits>
#include <mutex>

#include "engine/core/Event.h"
#include "net/transport/NetTypes.h"
#include "net/transport/channel/AService.h"
#include "net/wire/MessageOrder.h"
#include "net/wire/MessagePacker.h"

namespace MKBasic::Net {

class IMessageDispatch;

/// The way to one server: its address, its numbering of messages and its deadlines. The main thread connects, sends and
/// closes; the network thread calls `OnUpdate`; what arrives is posted to the main thread.
///
/// Once the main thread has closed it, moved it or connected it anew, it hears nothing more of the earlier connection.
class Session : public std::enable_shared_from_this<Session> {
public:
    /// A `heartTime` above 0, in seconds, makes a long connection. A short one has no heartbeat, closes when it is idle
    /// and reports no errors.
    Session(enSocketType socket, AService& service, IMessageDispatch& dispatch, float heartTime);
    virtual ~Session() = default;

    virtual bool IsConnect() const = 0;
    /// False when the message was dropped, for want of a connection.
    virtual bool Send(MPInfo message) = 0;
    /// What is queued is still sent. No error is reported.
    virtual void Close() = 0;
    virtual void OnUpdate() {}
    /// Closes. An address of a kind that the session cannot use leaves it without one.
    virtual void SetAddress(const SessionAddress& address) = 0;
    /// Calls back on a later frame with a `ConnectResult` or the system's code.
    virtual void GoConnect(Engine::Callback<int> onResult) = 0;

    bool LongConnect() const { return HeartTime > 0; }

    const enSocketType ScocketType;
    Engine::Event<enSocketType, int> errorCallback;

protected:
    static constexpr double NoDeadline = std::numeric_limits<double>::infinity();

    /// Seconds since the session was made.
    double Now() const { return Service.Now() - _opentime; }
    static uint32_t UtcSeconds();

    /// Wraps a method as a call-back of a channel. It runs under the lock, and not once the session is gone.
    template <class Derived, class Argument>
    std::function<void(Argument)> Listening(void (Derived::*method)(int64_t, Argument), const AChannel& channel) {
        return [weak = weak_from_this(), method, id = channel.Id](Argument argument) {
            const std::shared_ptr<Session> session = weak.lock();
            if (!session) return;
            const std::scoped_lock guard(session->lock);
            (static_cast<Derived&>(*session).*method)(id, argument);
        };
    }

    // All of these need the lock.
    void BeginConnecting(Engine::Callback<int> onResult);
    void ForgetPosted() { ++generation; }
    /// A channel that has just ended takes nothing: its error is on the way.
    void SendOn(AChannel& channel, const MPInfo& message);
    void PostMessage(MPInfo message);
    void PostConnectResult(int result);
    virtual void OnError(int code);

    AService& Service;
    const float HeartTime;

    /// Guards all that changes, here and in the derived classes. A channel's lock may be taken under it.
    mutable std::mutex lock;
    uint32_t m_nIndexSend = 1;
    MessageOrder received;

private:
    void Post(std::function<void()> action);

    IMessageDispatch& messageDispatch;
    const double _opentime = Service.Now();
    MessagePacker messagePacker;
    /// Only the main thread changes these two, so it reads them without the lock.
    uint64_t generation = 0;
    Engine::Callback<int> _onconnectcall;
};

}  // namespace MKBasic::Net
