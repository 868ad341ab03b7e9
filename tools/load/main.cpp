#include <algorithm>
#include <ctime>
#include <list>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <sys/resource.h>

#include "app/CommandLine.h"
#include "engine/core/Strings.h"
#include "lockstep/wire/OnlineRecords.h"
#include "net/wire/MessagePacker.h"
#include "net/wire/NetMessages.h"
#include "net/wire/PacketParser.h"
#include "server/game/GameServer.h"

namespace {

using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using namespace NetMessages;
using namespace OnlineGame::Define::OnlineGameDefine;
using asio::ip::tcp;
using Server::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A player who sits down, changes his keys five times a second, and notes when each frame of one long round arrives.
class Player {
public:
    Player(asio::io_context& context, uint16_t port, uint32_t userId, size_t framesToPlay)
        : socket(context), chair(userId % 2), frameCount(framesToPlay) {
        socket.connect({asio::ip::address_v4::loopback(), port});
        socket.set_option(tcp::no_delay(true));
        Send(MDM_GR_LOGON, SUB_GR_LOGON_MOBILE, CMD_GR_LogonUserID{.dwUserID = userId, .wKindID = KIND_ID});
        Receive();
    }

    /// The frames' timetable is the one on which the promptest of them came just in time.
    std::vector<Milliseconds> Lateness() const {
        const Clock::time_point start = *std::min_element(impliedStarts.begin(), impliedStarts.end());
        std::vector<Milliseconds> lateness;
        for (const Clock::time_point implied : impliedStarts) lateness.push_back(implied - start);
        return lateness;
    }

private:
    static constexpr size_t FramesPerKey = 4;

    template <class T>
    void Send(int mainId, int subId, const T& record) {
        parser.SendHandle(packer.SerializeTo({mainId, subId, 0, ++sentCount, Packet::ByteArray(record).value()}));
        Bytes bytes;
        toSend.Read(bytes, toSend.Length());
        asio::write(socket, asio::buffer(bytes));
    }

    void Receive() {
        socket.async_read_some(asio::buffer(incoming), [this](std::error_code error, size_t count) {
            if (error) Engine::Fail("the server dropped a player: {}", error.message());
            received.Write(ByteView(incoming).first(count));
            while (parser.RecvHandle()) Answer(MessagePacker::DeserializeFrom(parser.GetPacket()));
            if (impliedStarts.size() < frameCount) Receive();
        });
    }

    void Answer(const MPInfo& message) {
        if (message.Is(MDM_GF_GAME, SUB_S_UPDATE_FRAME)) {
            OnFrame();
        } else if (message.Is(MDM_GR_LOGON, SUB_GR_LOGON_FINISH)) {
            Send(MDM_GR_USER, SUB_GR_USER_SITDOWN, CMD_GR_UserSitDown{.wChairID = chair});
            Send(MDM_GF_FRAME, SUB_GF_GAME_OPTION, CMD_GF_GameOption{});
        } else if (message.Is(MDM_GF_FRAME, SUB_GF_GAME_SCENE)) {
            Send(MDM_GF_GAME, SUB_C_GAME_READY, UserFrameData{});
        } else if (message.Is(MDM_GF_GAME, SUB_S_GAME_READY)) {
            Send(MDM_GF_GAME, SUB_C_ROUND_START, UserFrameData{});
        }
    }

    void OnFrame() {
        impliedStarts.push_back(Clock::now() - Server::TableRules().framePeriod * std::ssize(impliedStarts));
        if (impliedStarts.size() % FramesPerKey != 0) return;
        const auto key = static_cast<uint8_t>(impliedStarts.size() / FramesPerKey % 2);
        Send(MDM_GF_GAME, SUB_C_UPDATE_FRAME, UserFrameData{key, key});
    }

    tcp::socket socket;
    const uint16_t chair;
    const size_t frameCount;
    std::array<uint8_t, Define::SOCKET_TCP_BUFFER> incoming{};
    CircularBuffer received, toSend;
    Bytes frame;
    PacketParser parser{received, toSend, frame, ByteMaps()};
    MessagePacker packer;
    uint32_t sentCount = 0;
    /// For each frame: when the round began, if that frame was on time.
    std::vector<Clock::time_point> impliedStarts;
};

/// Runs the loop on a thread of its own, and measures that thread.
class ServerThread {
public:
    explicit ServerThread(Server::EventLoop& eventLoop) : loop(eventLoop), thread([this] { loop.Run(); }) {}
    ~ServerThread() { loop.Stop(); }

    double ProcessorSeconds() {
        clockid_t clock{};
        timespec used{};
        pthread_getcpuclockid(thread.native_handle(), &clock);
        clock_gettime(clock, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
    }

private:
    Server::EventLoop& loop;
    std::jthread thread;
};

/// Both ends of every connection are in this process.
void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void Measure(uint32_t tables, size_t seconds) {
    AllowManySockets();
    Server::EventLoop loop;
    // All the players come from one address.
    const Server::ConnectionLimits limits{.connections = tables * 2, .perAddress = tables * 2};
    Server::GameServer server(
        loop, "127.0.0.1", 0, [](uint32_t, std::string_view) { return true; }, {}, limits);
    for (uint32_t table = 0; table < tables; ++table) {
        if (!server.ReserveTable({table * 2, table * 2 + 1}, [] {})) Engine::Fail("a server has only {} tables", table);
    }
    ServerThread thread(loop);

    asio::io_context context;
    std::list<Player> players;
    for (uint32_t user = 0; user < tables * 2; ++user) {
        players.emplace_back(context, server.Port(), user, seconds * MaxFramePerSecond);
    }
    context.run();

    std::vector<Milliseconds> lateness;
    for (const Player& player : players) std::ranges::copy(player.Lateness(), std::back_inserter(lateness));
    std::ranges::sort(lateness);
    fmt::print("tables {}\nframes {}\n", tables, lateness.size());
    for (const size_t percent : {50, 99, 100}) {
        fmt::print("frame_late_ms_p{} {:.2f}\n", percent, lateness[(lateness.size() - 1) * percent / 100].count());
    }
    fmt::print("server_cpu_percent {:.1f}\n", 100 * thread.ProcessorSeconds() / static_cast<double>(seconds));
}

}  // namespace

int main(int count, char** arguments) {
    uint32_t tables = 200;
    uint32_t seconds = 20;
    CommandLine line("kestova-load [options]",
                     "Fills a game server of its own with players on loopback, and prints how late their frames come.");
    line.Add("--tables N", "how many matches run at once (200)",
             [&](auto& value) { tables = Engine::Parse<uint32_t>(value); });
    line.Add("--seconds N", "how long they run (20)", [&](auto& value) { seconds = Engine::Parse<uint32_t>(value); });

    return line.Run(count, arguments, [&](const std::vector<std::string>& rest) {
        if (!rest.empty()) Engine::Fail("it takes only options (try --help)");
        if (tables == 0 || seconds == 0 || seconds >= MaxSecond) {
            Engine::Fail("it needs a table or more, and from 1 to {} seconds", MaxSecond - 1);
        }
        Measure(tables, seconds);
    });
}
