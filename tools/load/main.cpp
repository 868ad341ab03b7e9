/*
 * Seats pairs of simulated players at many tables, lets each player take a set number of frames,
 * and prints how late those frames came. Measure runs a game server on a thread of this process
 * and also prints its processor time; MeasureThrough has pairs of visitors open rooms at a
 * platform server and hands the resulting seats to player threads. A Player is driven by the
 * messages he receives, from the logon to the frames. His arrival times are read only after the
 * loop that serves him has ended.
 */
#include <algorithm>
#include <ctime>
#include <list>
#include <map>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "engine/core/Digest.h"
#include "engine/core/Strings.h"
#include "lockstep/wire/OnlineRecords.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/MessagePacker.h"
#include "net/wire/NetMessages.h"
#include "net/wire/PacketParser.h"
#include "rooms/wire/RoomRecords.h"
#include "server/game/GameServer.h"

namespace {

using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using namespace NetMessages;
using namespace OnlineGame::Define::OnlineGameDefine;
using namespace GRMessage;
using namespace GRMessage::Message;
using asio::ip::tcp;
using Server::Clock;
using Server::Connection;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Where a player connects from: one of many loopback addresses, so that no address holds more connections to one port,
/// or brings more new visitors to the platform server, than one household would.
asio::ip::address SourceOf(uint32_t userId) {
    constexpr uint32_t UsersPerAddress = 16;
    constexpr uint32_t Addresses = 250;
    return asio::ip::address_v4(asio::ip::address_v4::loopback().to_uint() + 1 + userId / UsersPerAddress % Addresses);
}

tcp::socket Connect(asio::io_context& context, const tcp::endpoint& server, uint32_t userId) {
    tcp::socket socket(context);
    socket.open(tcp::v4());
    // The source address must be bound before connecting, or the system would choose one itself.
    // Port 0 leaves the choice of the port to the system.
    socket.bind({SourceOf(userId), 0});
    socket.connect(server);
    // Small messages go out at once; otherwise TCP might hold them back to join them with later
    // ones, which would blur the timing.
    socket.set_option(tcp::no_delay(true));
    return socket;
}

/// The sender's numbering and framing, as the game's.
class Framing {
public:
    template <class T>
    Bytes Frame(int mainId, int subId, const T& record) {
        // Numbers start at 1 and rise by one with each message of this connection. The parser
        // leaves the framed message in toSend, and the code below empties that buffer again, so
        // each call returns just its own message.
        parser.SendHandle(packer.SerializeTo({mainId, subId, 0, ++sentCount, Packet::ByteArray(record).value()}));
        Bytes bytes;
        toSend.Read(bytes, toSend.Length());
        return bytes;
    }

    void Take(ByteView bytes) { received.Write(bytes); }
    // Gives nothing while no whole message is there. One read may bring several messages or part
    // of one, so callers repeat this until it is empty before they read the socket again.
    std::optional<MPInfo> Next() {
        if (!parser.RecvHandle()) return std::nullopt;
        return MessagePacker::DeserializeFrom(parser.GetPacket());
    }

private:
    // The parser is built on these three, so they are declared before it.
    CircularBuffer received, toSend;
    Bytes frame;
    PacketParser parser{received, toSend, frame, ByteMaps()};
    MessagePacker packer;
    uint32_t sentCount = 0;
};

/// A game at the platform server, one request and its answer at a time.
class Visitor {
public:
    /// The same device each time, so that looking at the list again and again brings no new visitors.
    static constexpr uint32_t Onlooker = UINT32_MAX;

    // Blocks until the platform has accepted the logon, so userId is known as soon as the object
    // exists. The process id and the time go into the device's hash, so that the visitors of
    // another run count as other devices.
    Visitor(asio::io_context& context, const tcp::endpoint& platform, uint32_t number)
        : machineId(Engine::Md5Hex(number == Onlooker
                                       ? std::string("load onlooker")
                                       : fmt::format("load {} {} {}", getpid(), std::time(nullptr), number))),
          socket(Connect(context, platform, number)) {
        Send(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, CMD_MB_LogonVistor{.MachineID = machineId});
        userId = Await<CMD_MB_LogonSuccess>(MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS).nIDUser;
    }

    template <class T>
    void Send(int mainId, int subId, const T& record) {
        asio::write(socket, asio::buffer(framing.Frame(mainId, subId, record)));
    }

    /// Fails on a refused logon. The server lists that come meanwhile are kept.
    template <class T>
    T Await(int mainId, int subId) {
        while (true) {
            // Messages already taken are used up before the socket is read, since a read would
            // block although the answer is here. Messages of other kinds are dropped on the way;
            // those behind the awaited one stay in the framing for the next call. A server list is
            // stored first and can still be the awaited message itself.
            while (std::optional<MPInfo> message = framing.Next()) {
                if (message->Is(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER)) {
                    const GameServerList list = Connection::Read<GameServerList>(*message);
                    for (const tagGameServer& server : list.servers) servers[server.wServerID] = server;
                }
                if (message->Is(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE)) Engine::Fail("the platform refused a logon");
                if (message->Is(mainId, subId)) return Connection::Read<T>(*message);
            }
            std::array<uint8_t, Define::SOCKET_TCP_BUFFER> incoming{};
            framing.Take(ByteView(incoming).first(socket.read_some(asio::buffer(incoming))));
        }
    }

    const std::string machineId;
    uint32_t userId = 0;
    std::map<uint16_t, tagGameServer> servers;

private:
    tcp::socket socket;
    Framing framing;
};

/// A player who sits down, changes his keys five times a second, and notes when each frame of one long round arrives.
class Player {
public:
    /// Where the platform has reserved a table for him.
    struct Seat {
        tcp::endpoint server;
        uint32_t userId = 0;
        std::string password;
        uint16_t chair = 0;
    };

    // Only connects and sends the logon; all that follows happens in handlers once the context
    // runs.
    Player(asio::io_context& context, const Seat& seat, size_t framesToPlay)
        : socket(Connect(context, seat.server, seat.userId)), chair(seat.chair), frameCount(framesToPlay) {
        Send(MDM_GR_LOGON, SUB_GR_LOGON_MOBILE,
             CMD_GR_LogonUserID{.dwUserID = seat.userId, .szPassword = seat.password, .wKindID = KIND_ID});
        Receive();
    }

    /// The frames' timetable is the one on which the promptest of them came just in time.
    std::vector<Milliseconds> Lateness() const {
        // Needs at least one frame. With a period of 20 ms, frames that come at 100, 125 and 140
        // ms imply starts at 100, 105 and 100, so their lateness is 0, 5 and 0 ms.
        const Clock::time_point start = *std::min_element(impliedStarts.begin(), impliedStarts.end());
        std::vector<Milliseconds> lateness;
        for (const Clock::time_point implied : impliedStarts) lateness.push_back(implied - start);
        return lateness;
    }

private:
    static constexpr size_t FramesPerKey = 4;

    template <class T>
    void Send(int mainId, int subId, const T& record) {
        asio::write(socket, asio::buffer(framing.Frame(mainId, subId, record)));
    }

    void Receive() {
        // The handler keeps a pointer to this player, so he must stay at his address while a read
        // is pending. That is why players live in a std::list, whose elements do not move when
        // others are added.
        socket.async_read_some(asio::buffer(incoming), [this](std::error_code error, size_t count) {
            if (error) Engine::Fail("the server dropped a player: {}", error.message());
            framing.Take(ByteView(incoming).first(count));
            while (std::optional<MPInfo> message = framing.Next()) Answer(*message);
            // Once he has his frames no new read is started. With no reads left the context runs
            // out of work and its run returns, which is how a measurement ends. The last batch may
            // bring a few frames more than asked for, and they count too.
            if (impliedStarts.size() < frameCount) Receive();
        });
    }

    // Each answer leads to the next step: after the logon he sits down and sends his options,
    // after the scene he reports ready, and after the ready message he asks for the round to
    // start. Messages of other kinds are ignored.
    void Answer(const MPInfo& message) {
        if (message.Is(MDM_GF_GAME, SUB_S_UPDATE_FRAME)) {
            OnFrame();
        } else if (message.Is(MDM_GR_LOGON, SUB_GR_LOGON_FAILURE)) {
            Engine::Fail("a game server refused a player's logon");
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
        // The count before this frame is its index, so nothing is subtracted for the first frame
        // and three periods for the fourth.
        impliedStarts.push_back(Clock::now() - Server::TableRules().framePeriod * std::ssize(impliedStarts));
        if (impliedStarts.size() % FramesPerKey != 0) return;
        // Frame 4 gives 1, frame 8 gives 0 and frame 12 gives 1 again, so each message changes the
        // keys.
        const auto key = static_cast<uint8_t>(impliedStarts.size() / FramesPerKey % 2);
        Send(MDM_GF_GAME, SUB_C_UPDATE_FRAME, UserFrameData{key, key});
    }

    tcp::socket socket;
    const uint16_t chair;
    const size_t frameCount;
    std::array<uint8_t, Define::SOCKET_TCP_BUFFER> incoming{};
    Framing framing;
    /// For each frame: when the round began, if that frame was on time.
    std::vector<Clock::time_point> impliedStarts;
};

/// Runs the loop on a thread of its own, and measures that thread.
class ServerThread {
public:
    // The loop must outlive this object. Its reference is declared before the thread, so it is set
    // when the thread begins to use it.
    explicit ServerThread(Server::EventLoop& eventLoop) : loop(eventLoop), thread([this] { loop.Run(); }) {}
    // Run has to be told to end before the jthread member joins in its own destructor, or that
    // join would wait for ever.
    ~ServerThread() { loop.Stop(); }

    // Reads the processor clock of the server's thread alone, so the work of the players in the
    // same process is left out. The clock counts from the start of the thread and so includes the
    // logons. The thread must not have been joined yet.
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
    // A process may raise its soft limit up to the hard one without special rights. Measure with
    // 300 tables has 600 connections and so 1200 sockets, more than the common soft limit of 1024.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// Each player's lateness is measured against his own promptest frame, so players who began at
// different times can be put into one list. That list must not be empty, since the index below
// starts from its size less one.
void PrintLateness(const std::vector<std::list<Player>>& groups) {
    std::vector<Milliseconds> lateness;
    for (const std::list<Player>& players : groups) {
        for (const Player& player : players) std::ranges::copy(player.Lateness(), std::back_inserter(lateness));
    }
    std::ranges::sort(lateness);
    fmt::print("frames {}\n", lateness.size());
    for (const size_t percent : {50, 99, 100}) {
        // Of 1000 sorted values this picks index 499 for 50, 989 for 99 and 999, the last, for
        // 100.
        fmt::print("frame_late_ms_p{} {:.2f}\n", percent, lateness[(lateness.size() - 1) * percent / 100].count());
    }
}

void Measure(uint32_t tables, size_t seconds) {
    AllowManySockets();
    Server::EventLoop loop;
    // All the players come from one address.
    const Server::ConnectionLimits limits{.connections = tables * 2, .perAddress = tables * 2};
    // Port 0 lets the system pick a free port, which is asked for below. The logon check given
    // here accepts everyone.
    Server::GameServer server(
        loop, "127.0.0.1", 0, [](uint32_t, std::string_view) { return true; }, {}, limits);
    for (uint32_t table = 0; table < tables; ++table) {
        // Table 3 is for users 6 and 7. The tables are reserved before the loop gets its thread,
        // so no other thread is using the server meanwhile.
        if (!server.ReserveTable({table * 2, table * 2 + 1}, [] {})) Engine::Fail("a server has only {} tables", table);
    }
    ServerThread thread(loop);

    asio::io_context context;
    std::vector<std::list<Player>> players(1);
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), server.Port());
    for (uint32_t user = 0; user < tables * 2; ++user) {
        // Even users take chair 0 and odd ones chair 1, which matches the pairs reserved above.
        // Connecting blocks, so the server's thread must already be running.
        players[0].emplace_back(context, Player::Seat{endpoint, user, "", static_cast<uint16_t>(user % 2)},
                                seconds * MaxFramePerSecond);
    }
    // Serves all the players on this one thread and returns when the last of them has stopped
    // reading.
    context.run();

    fmt::print("tables {}\n", tables);
    PrintLateness(players);
    // The thread is still running here, as its clock requires. Five seconds of processor time in a
    // run of 20 seconds print as 25.0.
    fmt::print("server_cpu_percent {:.1f}\n", 100 * thread.ProcessorSeconds() / static_cast<double>(seconds));
}

/// The players of a share of the tables, on a thread of their own.
class PlayerThread {
public:
    // The thread is the last member, so the context, the work guard and the list exist before Run
    // uses them. It also holds this pointer, so the object may not be copied or moved.
    PlayerThread() : thread([this] { Run(); }) {}
    PlayerThread(const PlayerThread&) = delete;
    /// Without `Finish`, when the rooms could not all be opened.
    ~PlayerThread() {
        // After Finish there is nothing left to join. Otherwise the work guard still keeps the
        // loop alive, so it has to be stopped before the join.
        if (!thread.joinable()) return;
        context.stop();
        thread.join();
    }

    /// Builds the player on the thread.
    void Add(const Player::Seat& seat, size_t frames) {
        // The seat is copied into the task, since the caller's may be gone when it runs. The list
        // and the sockets are touched by this thread alone until Finish has joined it.
        asio::post(context, [this, seat, frames] { players.emplace_back(context, seat, frames); });
    }
    /// Once the last player has been added: waits until each has had his frames. A player's failure is thrown here.
    void Finish() {
        // Giving up the guard lets run return once no reads are left. The join must come before
        // the failure and the players are looked at, since the thread writes both.
        work.reset();
        thread.join();
        if (failure) std::rethrow_exception(failure);
    }
    std::list<Player> players;

private:
    void Run() {
        try {
            context.run();
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is kept
            // for Finish. It also ends the loop for the other players on this thread.
            failure = std::current_exception();
        }
    }

    asio::io_context context;
    // Without this guard run would return at once, before the first player is added.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{context.get_executor()};
    std::exception_ptr failure;
    std::thread thread;
};

void PrintServers(const Visitor& visitor) {
    fmt::print("servers");
    for (const auto& [id, server] : visitor.servers) fmt::print(" {}", id);
    fmt::print("\n");
    std::fflush(stdout);
}

/// Two visitors make a room, and its host starts it: the platform server reserves a table where it likes.
std::pair<uint16_t, std::array<Player::Seat, 2>> OpenRoom(asio::io_context& context, const tcp::endpoint& platform,
                                                          uint32_t number) {
    // Room 3 takes visitors 6 and 7, so no two rooms of a run share a visitor. Both connections to
    // the platform close when this function returns; only the seats' values live on.
    Visitor host(context, platform, number * 2);
    Visitor guest(context, platform, number * 2 + 1);
    // The matches of a run that has just ended hold their players until their wait for a reconnection is over.
    const auto expectSuccess = [](ResultType_Private result, int subId) {
        if (result != ResultType_Private_Success)
            Engine::Fail("the platform answered {} to {}", static_cast<int>(result), subId);
    };
    // Sends one request and waits for the answer that bears the same number, so the steps below
    // happen strictly in turn: the guest needs the room's number to join, and both report ready
    // only after that.
    const auto ask = [&](Visitor& visitor, int subId, const auto& request) {
        visitor.Send(MDM_GP_Manager, subId, request);
        expectSuccess(visitor.Await<PlazaRoomResult>(MDM_GP_Manager, subId).eResult, subId);
    };
    const Bytes userData{1};
    host.Send(MDM_GP_Manager, SUB_GP_C_RequestCreateGame_Select,
              CMD_GP_C_RequestCreateGame_Select{.nIDKind = KIND_ID, .arrcName = "load", .arrnUserData = userData});
    const auto created =
        host.Await<CMD_GP_S_RequestCreateGame_Select>(MDM_GP_Manager, SUB_GP_C_RequestCreateGame_Select);
    expectSuccess(created.eResult, SUB_GP_C_RequestCreateGame_Select);
    const uint32_t room = created.nIDTable;
    ask(guest, SUB_GP_C_RequestJoinGame_Select,
        CMD_GP_C_RequestJoinGame_Select{.nIndexTable = room, .arrnUserData = userData});
    ask(guest, SUB_GP_C_PlazaRoomUserReady, CMD_GP_C_PlazaRoomUserReady{room, 1});
    ask(host, SUB_GP_C_PlazaRoomUserReady, CMD_GP_C_PlazaRoomUserReady{room, 1});

    const auto notice = host.Await<CMD_GP_S_PlazaRoomStartGame>(MDM_GP_Manager, SUB_GP_S_PlazaRoomStartGame);
    guest.Await<CMD_GP_S_PlazaRoomStartGame>(MDM_GP_Manager, SUB_GP_S_PlazaRoomStartGame);
    // The notice names the server only by its number. Its address comes from the server lists that
    // the host's Await calls stored on the way.
    if (!host.servers.contains(notice.nIDServer)) Engine::Fail("the room starts on an unknown server");
    const tagGameServer& server = host.servers.at(notice.nIDServer);
    const tcp::endpoint endpoint(asio::ip::make_address(server.szServerAddr), server.wServerPort);
    // The password for the game server is the MD5 of the machine id, which is itself an MD5 in
    // hex. The host gets chair 0 and the guest chair 1.
    return {notice.nIDServer,
            {Player::Seat{endpoint, host.userId, Engine::Md5Hex(host.machineId), 0},
             Player::Seat{endpoint, guest.userId, Engine::Md5Hex(guest.machineId), 1}}};
}

/// Through the platform server, as the games go: each match is seated wherever it seats them.
void MeasureThrough(const tcp::endpoint& platform, uint32_t tables, size_t seconds, size_t threadCount) {
    AllowManySockets();
    asio::io_context setup;
    if (tables == 0) {
        Visitor visitor(setup, platform, Visitor::Onlooker);
        visitor.Await<GameServerList>(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER);
        return PrintServers(visitor);
    }

    std::vector<std::unique_ptr<PlayerThread>> threads;
    for (size_t made = 0; made < threadCount; ++made) threads.push_back(std::make_unique<PlayerThread>());
    std::map<uint16_t, size_t> seated;
    const Clock::time_point start = Clock::now();
    for (uint32_t table = 0; table < tables; ++table) {
        const auto [server, seats] = OpenRoom(setup, platform, table);
        ++seated[server];
        // Both players of a table go to the same thread: with four threads, table 5 goes to thread
        // 1. They start to play at once, while later rooms are still being opened.
        for (const Player::Seat& seat : seats) threads[table % threadCount]->Add(seat, seconds * MaxFramePerSecond);
    }
    // Taken before the waiting below, so it covers only the opening of the rooms.
    const Milliseconds opening = Clock::now() - start;
    // Declared after the threads and so destroyed before them: the players' sockets must close
    // while the contexts they belong to still exist.
    std::vector<std::list<Player>> players;
    for (const std::unique_ptr<PlayerThread>& thread : threads) {
        // The other threads play on while this one is awaited. If it throws, the destructors stop
        // those that are left.
        thread->Finish();
        players.push_back(std::move(thread->players));
    }

    fmt::print("tables {}\n", tables);
    for (const auto& [server, count] : seated) fmt::print("seated_on_server_{} {}\n", server, count);
    fmt::print("opening_seconds {:.1f}\n", opening.count() / 1000);
    PrintLateness(players);
}

}  // namespace

int main(int count, char** arguments) {
    uint32_t tables = 200;
    uint32_t seconds = 20;
    uint32_t threads = 4;
    std::optional<tcp::endpoint> platform;
    CommandLine line("kestova-load [options]",
                     "Fills a game server of its own with players on loopback, or those of a platform server through "
                     "its rooms, and prints how late their frames come.");
    line.Add("--platform PORT",
             "play through the platform server on this loopback port; with --tables 0 only list "
             "its game servers",
             [&](auto& value) { platform.emplace(asio::ip::address_v4::loopback(), Engine::Parse<uint16_t>(value)); });
    line.Add("--threads N", "with --platform: threads for the players (4)",
             [&](auto& value) { threads = Engine::Parse<uint32_t>(value); });
    line.Add("--tables N", "how many matches run at once (200)",
             [&](auto& value) { tables = Engine::Parse<uint32_t>(value); });
    line.Add("--seconds N", "how long they run (20)", [&](auto& value) { seconds = Engine::Parse<uint32_t>(value); });

    return line.Run(count, arguments, [&](const std::vector<std::string>& rest) {
        if (!rest.empty()) Engine::Fail("it takes only options (try --help)");
        // No seconds would leave the percentiles without a frame, and no threads would make the
        // choice of a thread divide by zero. No tables is allowed only with a platform, where it
        // means listing the servers.
        if ((tables == 0 && !platform) || seconds == 0 || seconds >= MaxSecond || threads == 0) {
            Engine::Fail("it needs a table or more, a thread or more, and from 1 to {} seconds", MaxSecond - 1);
        }
        platform ? MeasureThrough(*platform, tables, seconds, threads) : Measure(tables, seconds);
    });
}
