#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "net/transport/MessageDispatchCenter.h"
#include "net/transport/NetworkHelper.h"
#include "net/wire/ByteMaps.h"

namespace MKFrameSync::Network {
class LanNetMgr;
}

namespace MKBasic::Net {

class AService;
class Session;
class TService;

/// The socket manager: one session for each logical socket, the handlers of their messages, and the network thread
/// that keeps them alive. Only the main thread calls it, and it calls back only from `OnUpdate`.
class NetMgr : public Engine::Object {
public:
    using ErrorCallback = Engine::Callback<enSocketType, int>;

    explicit NetMgr(const ByteMaps& byteMaps = ByteMaps());
    ~NetMgr() override;

    void AddSession(enSocketType socket, std::shared_ptr<Session> session);
    std::shared_ptr<Session> GetSession(enSocketType socket) const;
    /// Closes the socket too.
    void SetSessionAddress(enSocketType socket, const SessionAddress& address);

    /// Replaces the socket's connection, if it has one. Calls back with a `ConnectResult` or the system's code, unless
    /// the socket is closed or connected again first.
    void GoConnect(enSocketType socket, Engine::Callback<int> onResult);
    bool IsSocketConnect(enSocketType socket) const;
    /// What was sent still leaves. Nothing more is heard of the connection: no message and no error.
    void CloseSocket(enSocketType socket);

    /// Told of a lost connection, with a `MessageError` or the system's code.
    void AddSocketErrorCallBack(ErrorCallback subscriber) { m_socketErrorCall.Add(std::move(subscriber)); }
    void RemoveSocketErrorCallBack(const ErrorCallback& subscriber) { m_socketErrorCall.Remove(subscriber); }

    /// False when the message was dropped: the gate refused it, the socket is down or the record is too large.
    template <Engine::Record T>
    bool SendPacket(const T& record, int mainId, int subId, enSocketType socket) {
        LogRecord(mainId, subId);
        std::optional<Bytes> payload = std::is_empty_v<T> ? Bytes() : Packet::ByteArray(record);
        return payload && SendPacket(std::move(*payload), mainId, subId, socket);
    }
    bool SendPacket(Bytes payload, int mainId, int subId, enSocketType socket);

    void RegisterRequest(int mainId, int subId, enSocketType socket, MessageHandler handler) {
        m_messageDispatch.RegisterRequest(mainId, subId, socket, std::move(handler));
    }
    void UnRegisterRequest(int mainId, int subId, enSocketType socket, const Engine::Object* owner) {
        m_messageDispatch.UnRegisterRequest(mainId, subId, socket, owner);
    }
    void UnRegisterAllOf(const Engine::Object* owner) { m_messageDispatch.UnRegisterAllOf(owner); }

    /// Once a frame: delivers the messages, connect results and errors that have come in.
    void OnUpdate();
    /// Forgets the sessions, the subscribers and the handlers.
    void ClearAll();
    /// At the end of the run: gives what was sent a moment to leave, and stops the network thread.
    void OnCLose();

    /// It serves the `Game` socket while the net type is `Localnet`. It has no thread, and is worked by `OnUpdate`.
    MKFrameSync::Network::LanNetMgr& Lan() const { return *m_lanmgr; }
    /// Also gives the `Game` socket back to its session.
    void CloseLan();

    AService& Service() const;
    IMessageDispatch& MessageDispatch() { return m_messageDispatch; }

    /// The send gate. Without one every message passes.
    std::function<bool(enSocketType, int mainId, int subId)> CheckSendMessage;
    NetType m_NetType = NetType::Network;

private:
    bool IsOnLan(enSocketType socket) const { return socket == enSocketType::Game && m_NetType == NetType::Localnet; }
    static void LogRecord(int mainId, int subId);
    std::vector<std::shared_ptr<Session>> Sessions() const;
    void RunNetThread();
    /// False when the thread is to end.
    bool WaitForTick();

    std::unique_ptr<TService> m_service;
    MessageDispatchCenter m_messageDispatch;
    std::unique_ptr<MKFrameSync::Network::LanNetMgr> m_lanmgr;
    Engine::Event<enSocketType, int> m_socketErrorCall;

    /// Guards the sessions' table and `isStopping`. No other lock is taken under it.
    mutable std::mutex lock;
    std::map<enSocketType, std::shared_ptr<Session>> m_sessions;
    bool isStopping = false;
    std::condition_variable stopping;
    std::thread NetThread;
};

}  // namespace MKBasic::Net
