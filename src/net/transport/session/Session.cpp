/*
 * Carries what happens on the network thread over to the main thread and prepares each new
 * connection. Results, messages and errors all pass through Post, which stamps them with the
 * current generation; once ForgetPosted has raised that number, whatever still waits in the queue
 * with the old one is dropped.
 */
#include "net/transport/session/Session.h"

#include "engine/core/Failure.h"
#include "net/transport/MessageDispatchCenter.h"
#include "net/transport/OneThreadSynchronizationContext.h"
#include "net/wire/TimeHelper.h"

namespace MKBasic::Net {

Session::Session(enSocketType socket, AService& service, IMessageDispatch& dispatch, float heartTime)
    : ScocketType(socket), Service(service), HeartTime(heartTime), messageDispatch(dispatch) {}

uint32_t Session::UtcSeconds() {
    return static_cast<uint32_t>(TimeHelper::Now(TimeHelper::S2T));
}

void Session::BeginConnecting(Engine::Callback<int> onResult) {
    ForgetPosted();
    _onconnectcall = std::move(onResult);
    m_nIndexSend = 1;
    received = MessageOrder();
}

void Session::SendOn(AChannel& channel, const MPInfo& message) {
    try {
        channel.Send(messagePacker.SerializeTo(message));
    } catch (const Engine::Failure&) {
        // Only the failure of a channel that is already disposed is swallowed; any other failure,
        // such as a refused message, reaches the caller.
        if (!channel.IsDisposed) throw;
    }
}

void Session::PostMessage(MPInfo message) {
    Post([this, message = std::move(message)] { messageDispatch.MessageDispatch(message, ScocketType); });
}

void Session::PostConnectResult(int result) {
    Post([this, result] { _onconnectcall(result); });
}

void Session::OnError(int code) {
    if (LongConnect()) Post([this, code] { errorCallback(ScocketType, code); });
}

void Session::Post(std::function<void()> action) {
    OneThreadSynchronizationContext::Instance().Post(
        [weak = weak_from_this(), posted = generation, action = std::move(action)] {
            // The action holds a bare this pointer, so the locked pointer must live until it has
            // run.
            const std::shared_ptr<Session> session = weak.lock();
            if (session && session->generation == posted) action();
        });
}

}  // namespace MKBasic::Net
