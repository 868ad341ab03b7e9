#include <algorithm>
#include <atomic>
#include <list>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <sys/resource.h>

#include "app/CommandLine.h"
#include "engine/core/Digest.h"
#include "engine/core/Strings.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/MessagePacker.h"
#include "net/wire/NetMessages.h"
#include "net/wire/PacketParser.h"
#include "rooms/wire/TableRecords.h"

namespace {

using namespace MKBasic::Net;
using namespace NetMessages;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

enum class Port { Platform, Game, Web };

constexpr std::array Ports = {Port::Platform, Port::Game, Port::Web};

std::string_view NameOf(Port port) {
    switch (port) {
        case Port::Platform: return "platform";
        case Port::Game: return "game";
        case Port::Web: return "web";
    }
    return {};
}

constexpr std::string_view WebRequest =
    "GET /Config/6/3/ADRuleCfg_Android.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
/// Before the crowd is measured against, so that it has come in full.
constexpr auto Gathering = 2s;
/// From a cut to the re-open.
constexpr auto ReopenDelay = 10ms;
/// Between two heartbeats of a crowd's socket, or two bytes of its slow request.
constexpr auto Pace = 1s;

Bytes FrameOf(const MPInfo& message) {
    CircularBuffer queue;
    Bytes bytes;
    PacketParser(queue, queue, bytes, ByteMaps()).SendHandle(MessagePacker().SerializeTo(message));
    queue.Read(bytes, queue.Length());
    return bytes;
}

template <class Record>
Bytes FrameOf(int mainId, int subId, const Record& record) {
    return FrameOf({.mainId = mainId, .subId = subId, .nIndex = 1, .data = Packet::ByteArray(record).value()});
}

Bytes Heartbeat() {
    return FrameOf({.mainId = PlatformMessage::MDM_CS_Platform, .subId = PlatformMessage::SUB_CS_C_HeartLogic});
}

/// One of the crowd's connections: it knocks, sends heartbeats or a request a byte at a time or nothing, and comes back
/// whenever it is cut.
class Intruder {
public:
    Intruder(asio::io_context& context, const tcp::endpoint& server, const asio::ip::address& from, Port port,
             bool isIdle)
        : socket(context), timer(context), server(server), from(from), port(port), isIdle(isIdle) {
        Open();
    }

    bool IsIn() const { return isIn; }
    size_t Opens() const { return opens; }

private:
    void Open() {
        std::error_code error;
        socket.close(error);
        socket.open(tcp::v4(), error);
        if (!error) socket.bind({from, 0}, error);
        ++opens;
        if (error) return Reopen();
        socket.async_connect(server, [this](std::error_code error) {
            if (error) return Reopen();
            isIn = true;
            sent = 0;
            Read();
            Speak();
        });
    }

    void Reopen() {
        isIn = false;
        timer.expires_after(ReopenDelay);
        timer.async_wait([this](std::error_code error) {
            if (!error) Open();
        });
    }

    void Read() {
        socket.async_read_some(asio::buffer(incoming), [this](std::error_code error, size_t) {
            if (error) return Reopen();
            Read();
        });
    }

    void Speak() {
        if (!isIn || isIdle) return;
        if (port == Port::Web) {
            asio::async_write(socket, asio::buffer(&WebRequest[sent++ % (WebRequest.size() - 4)], 1),
                              [](std::error_code, size_t) {});
        } else {
            asio::async_write(socket, asio::buffer(heartbeat), [](std::error_code, size_t) {});
        }
        pace.expires_after(Pace);
        pace.async_wait([this, opened = opens.load()](std::error_code error) {
            if (!error && opened == opens) Speak();
        });
    }

    tcp::socket socket;
    asio::steady_timer timer;
    asio::steady_timer pace{timer.get_executor()};
    const tcp::endpoint server;
    const asio::ip::address from;
    const Port port;
    const bool isIdle;
    const Bytes heartbeat = Heartbeat();
    std::array<uint8_t, 4096> incoming{};
    // The crowd's owner counts them from another thread.
    std::atomic<bool> isIn = false;
    std::atomic<size_t> opens = 0;
    size_t sent = 0;
};

/// Runs the crowd on a thread of its own for as long as it lives.
class Crowd {
public:
    Crowd(Port port, uint16_t serverPort, size_t connections, size_t addresses) {
        const tcp::endpoint server(asio::ip::address_v4::loopback(), serverPort);
        for (size_t connection = 0; connection < connections; ++connection) {
            const auto from = asio::ip::address_v4(asio::ip::address_v4::loopback().to_uint() + 1 +
                                                   static_cast<uint32_t>(connection % addresses));
            intruders.emplace_back(context, server, from, port, connection % 2 == 1);
        }
        thread = std::jthread([this] { context.run(); });
    }
    ~Crowd() {
        context.stop();
        thread.join();
    }

    /// Its connections that the server holds now, and how often it has opened one. Only roughly, while it runs.
    std::pair<size_t, size_t> Count() const {
        size_t in = 0, opens = 0;
        for (const Intruder& intruder : intruders) {
            in += intruder.IsIn();
            opens += intruder.Opens();
        }
        return {in, opens};
    }

private:
    asio::io_context context{1};
    std::list<Intruder> intruders;
    std::jthread thread;
};

/// An honest client's one try: it connects, asks, and waits for the first byte of an answer.
std::optional<Milliseconds> TryOnce(Port port, uint16_t serverPort, Clock::duration patience) {
    asio::io_context context;
    tcp::socket socket(context);
    const Clock::time_point start = Clock::now();
    std::optional<Milliseconds> answered;
    asio::steady_timer deadline(context, patience);
    deadline.async_wait([&](std::error_code error) {
        if (!error) socket.close();
    });
    Bytes request;
    if (port == Port::Platform) {
        CMD_MB_LogonVistor logon;
        logon.Account = logon.MachineID = Engine::Md5Hex("an honest visitor");
        request = FrameOf(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, logon);
    } else if (port == Port::Game) {
        request = FrameOf(MDM_GR_LOGON, SUB_GR_LOGON_MOBILE, CMD_GR_LogonUserID{.dwUserID = 1});
    } else {
        request.assign(WebRequest.begin(), WebRequest.end());
    }
    std::array<uint8_t, 1> first{};
    socket.async_connect({asio::ip::address_v4::loopback(), serverPort}, [&](std::error_code error) {
        if (error) {
            deadline.cancel();
            return;
        }
        asio::async_write(socket, asio::buffer(request), [](std::error_code, size_t) {});
        asio::async_read(socket, asio::buffer(first), [&](std::error_code failure, size_t) {
            if (!failure) answered = Clock::now() - start;
            deadline.cancel();
        });
    });
    context.run();
    return answered;
}

/// Every descriptor that the system allows, or a clear failure when that is too few for the crowd.
void AllowSockets(size_t needed) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < needed) {
        Engine::Fail("a crowd of that size needs {} descriptors, and this system allows {}", needed, files.rlim_cur);
    }
}

struct Settings {
    uint16_t port = 18001;
    size_t connections = 3000;
    size_t addresses = 12;
    size_t tries = 100;
    double within = 1;
    size_t needed = 95;
};

/// True when the honest client was answered in time often enough.
bool Measure(Port port, const Settings& settings) {
    const uint16_t serverPort = settings.port + static_cast<uint16_t>(port);
    const Crowd crowd(port, serverPort, settings.connections, settings.addresses);
    std::this_thread::sleep_for(Gathering);

    const auto patience = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.within));
    std::vector<Milliseconds> times;
    size_t inTime = 0;
    for (size_t attempt = 0; attempt < settings.tries; ++attempt) {
        const Clock::time_point next = Clock::now() + 120ms;
        const std::optional<Milliseconds> time = TryOnce(port, serverPort, patience);
        inTime += time.has_value();
        times.push_back(time.value_or(patience));
        std::this_thread::sleep_until(next);
    }
    const auto [held, opens] = crowd.Count();
    std::ranges::sort(times);
    const auto at = [&](size_t percent) { return times[(times.size() - 1) * percent / 100].count(); };
    fmt::print(
        "{} answered {}/{} within {} s, p50 {:.1f} ms, p95 {:.1f} ms, max {:.1f} ms; the crowd held {} of {} "
        "and opened {}\n",
        NameOf(port), inTime, settings.tries, settings.within, at(50), at(95), at(100), held, settings.connections,
        opens);
    std::fflush(stdout);
    return inTime * 100 >= settings.needed * settings.tries;
}

}  // namespace

int main(int count, char** arguments) {
    Settings settings;
    CommandLine line("kestova-crowd [options]",
                     "Has a crowd from 127.0.0.2 and up hold connections to each port of a running kestova-server, "
                     "and re-open what is cut, while an honest client from 127.0.0.1 tries it. Fails when the "
                     "client was answered in time too seldom.");
    line.Add("--port N", "the server's first port (18001)",
             [&](auto& value) { settings.port = Engine::Parse<uint16_t>(value); });
    line.Add("--connections N", "the crowd, at each port (3000)",
             [&](auto& value) { settings.connections = Engine::Parse<size_t>(value); });
    line.Add("--addresses N", "from how many addresses (12)",
             [&](auto& value) { settings.addresses = Engine::Parse<size_t>(value); });
    line.Add("--tries N", "of the honest client, at each port (100)",
             [&](auto& value) { settings.tries = Engine::Parse<size_t>(value); });
    line.Add("--within S", "seconds in which an answer counts (1)",
             [&](auto& value) { settings.within = Engine::Parse<double>(value); });
    line.Add("--needed N", "percent of the tries that must be answered in time (95)",
             [&](auto& value) { settings.needed = Engine::Parse<size_t>(value); });
    return line.Run(count, arguments, [&](const std::vector<std::string>& rest) {
        if (!rest.empty()) Engine::Fail("it takes only options (try --help)");
        if (settings.addresses == 0 || settings.addresses > 250 || settings.tries == 0 || settings.within <= 0) {
            Engine::Fail("it needs 1 to 250 addresses, a try or more, and a time above 0");
        }
        AllowSockets(settings.connections + 64);
        bool isHeld = true;
        for (const Port port : Ports) isHeld = Measure(port, settings) && isHeld;
        if (!isHeld) Engine::Fail("the honest client was answered in time too seldom");
    });
}
