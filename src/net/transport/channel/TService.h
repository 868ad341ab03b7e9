#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "net/transport/channel/AService.h"
#include "net/wire/ByteMaps.h"

namespace MKBasic::Net {

class TChannel;

/// The TCP channels, and the completion thread on which all of their sockets are worked. It must outlive them.
class TService final : public AService {
public:
    using AcceptCallback = std::function<void(std::shared_ptr<AChannel>)>;

    explicit TService(const ByteMaps& byteMaps = ByteMaps());
    /// Also listens, on an IPv4 address. Each accepted channel is handed over on the main thread, not started yet.
    TService(const IPEndPoint& local, AcceptCallback onAccept, const ByteMaps& byteMaps = ByteMaps());
    ~TService() override;

    std::shared_ptr<AChannel> GetChannel(int64_t id) override;
    std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& remote) override;
    void Remove(int64_t id) override;
    /// Starts the sends of the marked channels.
    void Update() override;
    void Dispose() override;

    void MarkNeedStartSend(int64_t id);
    /// Waits, for `patience` at most, until the channels that were closed have sent what they had queued.
    void Drain(std::chrono::milliseconds patience);
    uint16_t ListeningPort() const { return listeningPort; }

    const ByteMaps Maps;

private:
    struct Sockets;

    std::shared_ptr<TChannel> Find(int64_t id);
    std::shared_ptr<TChannel> File(std::shared_ptr<TChannel> channel);
    void AcceptAsync();
    void OnAccept(int64_t id);

    std::shared_ptr<Sockets> sockets;
    AcceptCallback acceptCallback;
    uint16_t listeningPort = 0;

    /// Guards the table and the marks. No other lock is taken under it.
    std::mutex lock;
    std::condition_variable channelRemoved;
    std::map<int64_t, std::shared_ptr<TChannel>> idChannels;
    std::set<int64_t> needStartSendChannel;
};

}  // namespace MKBasic::Net
