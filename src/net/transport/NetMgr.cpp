/*
 * Holds the sessions in a table that the main thread and the network thread share, and passes each
 * call on to the session of its socket. The network thread wakes about every 20 ms to update the
 * service and then the sessions. A lookup copies the shared pointer under the lock and works with
 * it after the release, so a session that is replaced meanwhile lives until its user is done.
 * While the local network is in use, sending, closing and the connection check for `Game` go there
 * instead.
 */
#include "net/transport/NetMgr.h"

#include "net/lan/LanNetMgr.h"
#include "net/transport/Contained.h"
#include "net/transport/OneThreadSynchronizationContext.h"
#include "net/transport/channel/TService.h"
#include "net/transport/session/Session.h"

namespace MKBasic::Net {
namespace {

using namespace std::chrono_literals;

constexpr auto Tick = 20ms;
/// How long a quit waits for a server that takes nothing.
constexpr auto DrainPatience = 1000ms;

}  // namespace

NetMgr::NetMgr(const ByteMaps& byteMaps)
    : m_service(std::make_unique<TService>(byteMaps)),
      m_lanmgr(std::make_unique<MKFrameSync::Network::LanNetMgr>(m_messageDispatch)) {
    // Started in the body, when the lock, the table and the stop flag that the thread uses have
    // all been built.
    NetThread = std::thread(&NetMgr::RunNetThread, this);
}

NetMgr::~NetMgr() {
    // The thread has to be joined before the service is destroyed, because each tick uses it.
    OnCLose();
    ClearAll();
    m_service.reset();
    OneThreadSynchronizationContext::Instance().Clear();
}

void NetMgr::AddSession(enSocketType socket, std::shared_ptr<Session> session) {
    if (const std::shared_ptr<Session> earlier = GetSession(socket)) earlier->Close();
    // Subscribed before the session enters the table, from where the network thread can begin to
    // update it.
    session->errorCallback.Add(this, [this](enSocketType failed, int code) { m_socketErrorCall(failed, code); });
    const std::scoped_lock guard(lock);
    m_sessions[socket] = std::move(session);
}

std::shared_ptr<Session> NetMgr::GetSession(enSocketType socket) const {
    const std::scoped_lock guard(lock);
    return m_sessions.contains(socket) ? m_sessions.at(socket) : nullptr;
}

void NetMgr::SetSessionAddress(enSocketType socket, const SessionAddress& address) {
    if (const std::shared_ptr<Session> session = GetSession(socket)) session->SetAddress(address);
}

void NetMgr::GoConnect(enSocketType socket, Engine::Callback<int> onResult) {
    const std::shared_ptr<Session> session = GetSession(socket);
    // Without a session the result comes at once, before this call returns.
    session ? session->GoConnect(std::move(onResult)) : onResult(ConnectResult::NoSession);
}

bool NetMgr::IsSocketConnect(enSocketType socket) const {
    if (IsOnLan(socket)) return m_lanmgr->IsConnect();
    const std::shared_ptr<Session> session = GetSession(socket);
    return session && session->IsConnect();
}

void NetMgr::CloseLan() {
    m_lanmgr->Close();
    m_NetType = NetType::Network;
}

void NetMgr::CloseSocket(enSocketType socket) {
    if (IsOnLan(socket)) return CloseLan();
    if (const std::shared_ptr<Session> session = GetSession(socket)) session->Close();
}

bool NetMgr::SendPacket(Bytes payload, int mainId, int subId, enSocketType socket) {
    // Messages for the local network do not pass through the send gate.
    if (IsOnLan(socket)) return m_lanmgr->SendData({.mainId = mainId, .subId = subId, .data = std::move(payload)});
    if (CheckSendMessage && !CheckSendMessage(socket, mainId, subId)) return false;
    const std::shared_ptr<Session> session = GetSession(socket);
    if (!session) {
        XDebug::LogFormat(LogChannel::Messages, "No Conncting:{0}", SocketName(socket));
        return false;
    }
    XDebug::LogFormat(LogChannel::Messages, "SendPacket: {0}: mainID: {1} | subId:{2}", SocketName(socket), mainId,
                      subId);
    return session->Send({.mainId = mainId, .subId = subId, .data = std::move(payload)});
}

void NetMgr::OnUpdate() {
    OneThreadSynchronizationContext::Instance().Update();
    m_lanmgr->OnUpdate();
}

void NetMgr::ClearAll() {
    for (const std::shared_ptr<Session>& session : Sessions()) session->Close();
    m_socketErrorCall.Clear();
    m_service->Dispose();
    m_messageDispatch.Clear();
    const std::scoped_lock guard(lock);
    m_sessions.clear();
}

void NetMgr::OnCLose() {
    // A second call, such as the destructor's after an explicit one, finds the thread already
    // joined and does nothing.
    if (!NetThread.joinable()) return;
    {
        // Setting the flag under the lock keeps the notification from falling between the thread's
        // check of it and the start of its wait.
        const std::scoped_lock guard(lock);
        isStopping = true;
    }
    stopping.notify_one();
    NetThread.join();
    for (const std::shared_ptr<Session>& session : Sessions()) session->Close();
    m_service->Drain(DrainPatience);
}

AService& NetMgr::Service() const {
    return *m_service;
}

void NetMgr::LogRecord(int mainId, int subId) {
    if (!XDebug::Active(LogChannel::Errors)) return;
    XDebug::LogWarning(fmt::format("mainId:{0} subid{1}", mainId, subId), LogChannel::Errors);
}

// Returns a copy, so that callers can close or update sessions without holding the lock.
std::vector<std::shared_ptr<Session>> NetMgr::Sessions() const {
    const std::scoped_lock guard(lock);
    std::vector<std::shared_ptr<Session>> sessions;
    for (const auto& [socket, session] : m_sessions) sessions.push_back(session);
    return sessions;
}

void NetMgr::RunNetThread() {
    while (WaitForTick()) {
        Contained([this] { m_service->Update(); });
        // Each session is contained on its own, so an exception in one does not cost the others
        // their update.
        for (const std::shared_ptr<Session>& session : Sessions()) Contained([&] { session->OnUpdate(); });
    }
}

bool NetMgr::WaitForTick() {
    std::unique_lock guard(lock);
    // `wait_for` returns the flag: false when the 20 ms run out, which lets the loop go on, and
    // true as soon as a stop is notified.
    return !stopping.wait_for(guard, Tick, [this] { return isStopping; });
}

}  // namespace MKBasic::Net
