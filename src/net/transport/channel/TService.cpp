/*
 * Owns the socket thread and the table that keeps channels alive by id. Connected and accepted
 * channels are filed in the table before anyone is given them, and Remove takes them out and
 * disposes them. Sends are gathered as marks, which Update turns into StartSend calls, so it has
 * to be called regularly. Accepting runs on the completion thread, but the callback is posted to
 * the main thread.
 */
#include "net/transport/channel/TService.h"

#include <thread>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>

#include "net/transport/Contained.h"
#include "net/transport/OneThreadSynchronizationContext.h"
#include "net/transport/channel/TChannel.h"

namespace MKBasic::Net {
namespace {

using asio::ip::tcp;

constexpr int Backlog = 1000;

}  // namespace

struct TService::Sockets {
    asio::io_context context;
    // Keeps run() from returning while no socket work is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    tcp::acceptor acceptor{context};
    // Declared last, so the thread starts when the members it uses exist. A failing handler only
    // makes run() start again.
    std::thread completions{[this] {
        while (!Contained([this] { context.run(); })) continue;
    }};
};

TService::TService(const ByteMaps& byteMaps) : Maps(byteMaps), sockets(std::make_shared<Sockets>()) {}

// Once the delegated constructor is done, a failure in this body runs the destructor, which joins
// the thread. The host must be a literal IPv4 address; with port 0 the system picks one, which
// `listeningPort` then shows.
TService::TService(const IPEndPoint& local, AcceptCallback onAccept, const ByteMaps& byteMaps) : TService(byteMaps) {
    acceptCallback = std::move(onAccept);
    tcp::acceptor& acceptor = sockets->acceptor;
    acceptor.open(tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind({asio::ip::make_address_v4(local.host), local.port});
    acceptor.listen(Backlog);
    listeningPort = acceptor.local_endpoint().port();
    asio::post(sockets->context, [this] { AcceptAsync(); });
}

TService::~TService() {
    Dispose();
    // Posted after the closes from Dispose, so those run before the context stops.
    asio::post(sockets->context, [this] { sockets->context.stop(); });
    sockets->completions.join();
}

std::shared_ptr<AChannel> TService::GetChannel(int64_t id) {
    return Find(id);
}

std::shared_ptr<AChannel> TService::ConnectChannel(const IPEndPoint& remote) {
    return File(std::make_shared<TChannel>(*this, tcp::socket(sockets->context), ChannelType::Connect, remote));
}

void TService::Remove(int64_t id) {
    std::unique_lock guard(lock);
    const auto entry = idChannels.extract(id);
    guard.unlock();
    // Disposed outside the lock. An id that is already gone does nothing here.
    if (entry) entry.mapped()->Dispose();
    channelRemoved.notify_all();
}

void TService::Update() {
    std::unique_lock guard(lock);
    // Several sends between two ticks leave one mark. Marks made during the loop wait for the next
    // tick.
    const std::set<int64_t> marked = std::exchange(needStartSendChannel, {});
    guard.unlock();
    for (const int64_t id : marked) {
        if (const std::shared_ptr<TChannel> channel = Find(id)) channel->StartSend();
    }
}

void TService::Dispose() {
    std::unique_lock guard(lock);
    const auto channels = std::exchange(idChannels, {});
    guard.unlock();
    for (const auto& [id, channel] : channels) channel->Dispose();
    asio::post(sockets->context, [this] { sockets->acceptor.close(); });
}

void TService::MarkNeedStartSend(int64_t id) {
    const std::scoped_lock guard(lock);
    needStartSendChannel.insert(id);
}

void TService::Drain(std::chrono::milliseconds patience) {
    Update();
    std::unique_lock guard(lock);
    // A channel that nobody closes stays in the table and uses up the whole wait.
    channelRemoved.wait_for(guard, patience, [this] { return idChannels.empty(); });
}

std::shared_ptr<TChannel> TService::Find(int64_t id) {
    const std::scoped_lock guard(lock);
    const auto entry = idChannels.find(id);
    return entry == idChannels.end() ? nullptr : entry->second;
}

std::shared_ptr<TChannel> TService::File(std::shared_ptr<TChannel> channel) {
    const std::scoped_lock guard(lock);
    return idChannels[channel->Id] = channel;
}

void TService::AcceptAsync() {
    sockets->acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (error) return XDebug::LogErrorFormat(LogChannel::Messages, "accept error {0}", error.message());
        // Accepts anew first, so that a failure below, such as a peer that has already gone, costs
        // only this connection.
        AcceptAsync();

        const tcp::endpoint peer = socket.remote_endpoint();
        const IPEndPoint remote{peer.address().to_string(), peer.port()};
        const int64_t id = File(std::make_shared<TChannel>(*this, std::move(socket), ChannelType::Accept, remote))->Id;
        // The service may be gone when the action runs, which `alive` tells, and so may the
        // channel, which is why only its id is passed.
        OneThreadSynchronizationContext::Instance().Post([this, id, alive = std::weak_ptr(sockets)] {
            if (!alive.expired()) OnAccept(id);
        });
    });
}

void TService::OnAccept(int64_t id) {
    if (const std::shared_ptr<AChannel> channel = Find(id)) acceptCallback(channel);
}

}  // namespace MKBasic::Net
