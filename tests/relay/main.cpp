// The real servers for scenarios of the online match: their frames come ten times as fast, and a second way leads to
// them, on the same ports of another address, through a relay that can behave like a bad network.

#include <atomic>
#include <iostream>
#include <list>
#include <mutex>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "lockstep/wire/FrameMessages.h"
#include "lockstep/wire/OnlineGameDefine.h"
#include "net/wire/MessagePacker.h"
#include "net/wire/NetMessages.h"
#include "net/wire/PacketParser.h"
#include "rooms/wire/ServerListRecords.h"
#include "server/Peers.h"
#include "support/LoopThread.h"

namespace {

using namespace MKBasic::Net;
using namespace NetMessages;
using namespace OnlineGame::Define::OnlineGameDefine;
using namespace std::chrono_literals;
using asio::ip::tcp;
using MKFrameSync::Network::CMD_S_UpdateFrame;

constexpr char RelayAddress[] = "127.0.0.2";

/// What goes wrong on the way to the client. It goes by the messages and not by the clock, so all of it happens on a
/// machine of any speed.
class BadNetwork {
public:
    enum class Fate { Passed, Withheld, Cut };

    /// A passage that has been cut may still be carrying its last message when the next one starts.
    Fate Carry(const MPInfo& message) {
        if (!isOn) return Fate::Passed;
        bool isLate = false;
        const Fate fate = [&] {
            const std::scoped_lock lock(mutex);
            return Decide(message, isLate);
        }();
        if (isLate) std::this_thread::sleep_for(Delay);
        return fate;
    }

    std::atomic<bool> isOn = false;
    std::atomic<int> cuts = 0;
    std::atomic<int> resends = 0;

private:
    static constexpr int RoundWithoutEnd = 4;
    /// In the first, whose rally has no wait before it, and in a later one.
    static constexpr int RoundsToCut = 2;
    /// A later rally starts after 40 frames, and a stroke that begins a little earlier can serve.
    static constexpr uint32_t FirstServeFrame = 34;
    /// No flight is as short.
    static constexpr uint32_t FramesFromServeToCut = 8;
    /// Of each run of frames one message is late, and more are lost in a row than the next one can make up for.
    static constexpr uint32_t Run = 30;
    static constexpr uint32_t Lost = 6;
    static constexpr auto Delay = 40ms;

    Fate Decide(const MPInfo& message, bool& isLate) {
        if (message.Is(MDM_GF_GAME, SUB_S_ROUND_START)) ++rounds;
        if (message.Is(MDM_GF_GAME, SUB_S_REUPDATE_FRMAE_END)) ++resends;
        // The client has given its verdict, and learns the result only from the status.
        if (message.Is(MDM_GF_GAME, SUB_S_ROUND_END) && rounds == RoundWithoutEnd) return Cut();
        if (!message.Is(MDM_GF_GAME, SUB_S_UPDATE_FRAME)) return Fate::Passed;
        return CarryFrames(Packet::Deserialize<CMD_S_UpdateFrame>(message.data).value(), isLate);
    }

    Fate CarryFrames(const CMD_S_UpdateFrame& update, bool& isLate) {
        const uint32_t frame = update.CurIndex;
        const bool canServe = rounds == 1 || frame >= FirstServeFrame;
        if (rounds <= RoundsToCut && cuts < rounds && canServe) {
            if (!servedAt && HasStroke(update)) servedAt = frame;
            if (servedAt && frame >= *servedAt + FramesFromServeToCut) return Cut();
        }
        isLate = frame % Run == Run / 2;
        return frame % Run >= Run - Lost ? Fate::Withheld : Fate::Passed;
    }

    static bool HasStroke(const CMD_S_UpdateFrame& update) {
        const auto isLetGo = [&update](size_t chair) {
            return update.Frames[0].UserFrames[chair].SkillStatus < update.Frames[1].UserFrames[chair].SkillStatus;
        };
        return isLetGo(0) || isLetGo(1);
    }

    Fate Cut() {
        ++cuts;
        servedAt.reset();
        return Fate::Cut;
    }

    std::mutex mutex;
    int rounds = 0;
    std::optional<uint32_t> servedAt;
};

/// One client's connection and its twin to the server. The client's bytes pass as they are.
class Passage {
public:
    Passage(tcp::socket accepted, const tcp::endpoint& to, BadNetwork& way)
        : client(std::move(accepted)), server(client.get_executor()), network(way) {
        server.connect(to);
        for (tcp::socket* socket : {&client, &server}) socket->set_option(tcp::no_delay(true));
        up = std::jthread([this] { Pump(client, [this](ByteView bytes) { Write(server, bytes); }); });
        down = std::jthread([this] { Pump(server, [this](ByteView bytes) { TakeFromServer(bytes); }); });
    }

    ~Passage() { Close(); }

private:
    void Pump(tcp::socket& from, const std::function<void(ByteView)>& take) {
        std::array<uint8_t, Define::SOCKET_TCP_BUFFER> bytes;
        std::error_code error;
        while (const size_t count = from.read_some(asio::buffer(bytes), error)) take(ByteView(bytes).first(count));
        Close();
    }

    static void Write(tcp::socket& to, ByteView bytes) {
        std::error_code ignored;
        asio::write(to, asio::buffer(bytes.data(), bytes.size()), ignored);
    }

    void Close() {
        std::error_code ignored;
        for (tcp::socket* socket : {&client, &server}) socket->shutdown(tcp::socket::shutdown_both, ignored);
        isClosed = true;
    }

    void TakeFromServer(ByteView bytes) {
        received.Write(bytes);
        while (!isClosed && parser.RecvHandle()) {
            MPInfo message = MessagePacker::DeserializeFrom(parser.GetPacket());
            const BadNetwork::Fate fate = network.Carry(message);
            if (fate == BadNetwork::Fate::Cut) Close();
            if (fate == BadNetwork::Fate::Passed) PassOn(std::move(message));
        }
    }

    // Numbered anew, since a client would wait for ever for one that is withheld.
    void PassOn(MPInfo message) {
        if (message.Is(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER)) {
            GameServerList list = Packet::Deserialize<GameServerList>(message.data).value();
            for (tagGameServer& entry : list.servers) entry.szServerAddr = RelayAddress;
            message.data = Packet::ByteArray(list).value();
        }
        message.nIndex = nextIndex++;
        parser.SendHandle(packer.SerializeTo(message));
        Bytes framed;
        toSend.Read(framed, toSend.Length());
        Write(client, framed);
    }

    tcp::socket client, server;
    BadNetwork& network;
    std::atomic<bool> isClosed = false;
    CircularBuffer received, toSend;
    Bytes frame;
    PacketParser parser{received, toSend, frame, ByteMaps()};
    MessagePacker packer;
    uint32_t nextIndex = 0;
    std::jthread up, down;
};

/// Leads one port of the relay's address to the same port of the server's.
class Relay {
public:
    Relay(Server::EventLoop& loop, const std::string& address, int port, BadNetwork& way)
        : target(asio::ip::make_address(address), static_cast<uint16_t>(port)),
          acceptor(loop.Context(), {asio::ip::make_address(RelayAddress), target.port()}),
          network(way) {
        Accept();
    }

private:
    void Accept() {
        acceptor.async_accept([this](std::error_code error, tcp::socket client) {
            if (error) return;
            passages.emplace_back(std::move(client), target, network);
            Accept();
        });
    }

    const tcp::endpoint target;
    tcp::acceptor acceptor;
    BadNetwork& network;
    std::list<Passage> passages;
};

void Serve(const char* dataFolder) {
    Server::Options options{.dataFolder = dataFolder, .port = Server::Options::AnyPort};
    Server::TableRules& rules = options.tableRules;
    rules.framePeriod /= 10;
    rules.gathering = rules.reconnect = rules.verdict = rules.readiness = 5min;

    Server::Peers peers(options);
    BadNetwork goodNetwork, badNetwork;
    const Relay platform(peers.Loop(), options.address, peers.Port(), goodNetwork);
    const Relay game(peers.Loop(), options.address, peers.Port() + 1, badNetwork);
    const LoopThread serving(peers.Loop());

    std::cout << RelayAddress << ' ' << peers.Port() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "spoil") badNetwork.isOn = true;
        std::cout << badNetwork.cuts << ' ' << badNetwork.resends << std::endl;
    }
}

}  // namespace

/// Takes the data folder. It answers each line of input with the cuts and resends so far, and "spoil" turns the
/// relay's network bad.
int main(int count, char** arguments) {
    if (count != 2) return 2;
    try {
        Serve(arguments[1]);
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << std::endl;
        return 1;
    }
}
