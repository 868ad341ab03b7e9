/*
 * Runs the networking over real loopback sockets. EchoServer serves from a thread of its own and
 * does what a message's sub id asks, so ScriptedClient can test the server's connections with raw
 * frames, and the Sockets fixture can test NetMgr through a whole round trip. The last test puts
 * TestGateway in place of the server to check the route through several gateways. Listeners take
 * port 0 and tell afterwards which port they got, and what happens on another thread is awaited
 * with Eventually.
 */
#include <atomic>

#include "data/AllPamConfig.h"
#include "frame/entry/TNMain.h"
#include "net/transport/IPConfig.h"
#include "net/transport/NetMgr.h"
#include "net/transport/channel/TService.h"
#include "net/transport/session/SingleSession.h"
#include "net/wire/GatewayRecords.h"
#include "server/net/Listener.h"
#include "support/Eventually.h"
#include "support/GameTest.h"
#include "support/LoopThread.h"
#include "support/ScriptedClient.h"

namespace {

using namespace MKBasic::Net;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Login = enSocketType::Login;

enum Request { Echo = 1, Count, HangUp, Flood, NeedNumber, LogOn };

struct Number {
    int32_t value = 0;

    // Names the fields for the codec. As one 32-bit value it takes four bytes, so a payload of two
    // cannot be read as a Number.
    void Fields(auto& field) { field("value", value); }
};

/// A server that does as each message's sub id asks.
struct EchoServer {
    struct Client : Server::Connection {
        explicit Client(EchoServer& owner) : server(owner) {}

        void OnOpened() override {
            // Without this a client counts as a stranger until it sends LogOn, and the logon limit
            // applies to it.
            if (!server.asksForLogon) MarkLoggedOn();
        }
        void OnMessage(const MPInfo& message) override {
            if (message.subId == LogOn) MarkLoggedOn();
            if (message.subId == Count) server.counted += message.data.size();
            if (message.subId == NeedNumber) Read<Number>(message);
            // HangUp is answered before the connection closes, and the answer goes out as Echo, so
            // the client's ordinary handler receives it.
            if (message.subId == Echo || message.subId == HangUp) Send(7, Echo, message.data);
            // Ends only when the connection is cut for having too much unsent, so the client must
            // not read.
            if (message.subId == HangUp) Close();
            while (message.subId == Flood && IsOpen()) Send(7, Echo, Bytes(60000));
        }
        void OnClosed() override { ++server.closed; }

        EchoServer& server;
    };

    explicit EchoServer(const Server::ConnectionLimits& limits = {}, bool asksForLogon = false)
        : asksForLogon(asksForLogon),
          listener(
              loop, "127.0.0.1", 0, [this] { return std::make_unique<Client>(*this); }, limits) {}

    const bool asksForLogon;
    // Atomic because the server's thread writes these while the test's thread reads them.
    std::atomic<size_t> counted = 0;
    std::atomic<int> closed = 0;
    Server::EventLoop loop;
    Server::Listener listener;
    // Has to stay the last member: it starts once the loop and the listener exist, and ends before
    // they are destroyed.
    LoopThread thread{loop};
};

TEST(ServerConnection, TakesBytesSinglyAndMessagesOutOfOrder) {
    EchoServer server;
    ScriptedClient client(server.listener.Port());
    // The server counts from 1. Index 3 has to wait for 1 and 2, and the second 1 must get no
    // answer, which the empty Settle shows.
    for (const uint8_t index : {3, 1, 1, 2}) {
        for (const uint8_t byte : ScriptedClient::Frame({7, Echo, 0, index, {index}})) client.SendBytes({&byte, 1});
    }
    for (const int index : {1, 2, 3}) EXPECT_THAT(client.Expect(7, Echo).data, ElementsAre(index));
    EXPECT_THAT(client.Settle(), IsEmpty());
}

TEST(ServerConnection, ABadClientLosesOnlyItsOwnConnection) {
    EchoServer server;
    ScriptedClient bystander(server.listener.Port());
    Bytes gap;
    // Eighteen messages that all wait for index 1. The server holds back what comes too early, but
    // not without limit.
    for (uint32_t index = 2; index < 20; ++index) {
        const Bytes frame = ScriptedClient::Frame({7, Echo, 0, index});
        gap.insert(gap.end(), frame.begin(), frame.end());
    }
    const std::map<std::string, Bytes> faults{
        {"an impossible size", {1, 0, 3, 0}}, {"a failed check", {1, 1, 4, 0}},
        {"no message head", {0, 0, 5, 0, 7}}, {"a short record", ScriptedClient::Frame({7, NeedNumber, 0, 1, {1, 2}})},
        {"an index that never comes", gap},   {"more than it reads", ScriptedClient::Frame({7, Flood, 0, 1})},
    };
    for (const auto& [name, bytes] : faults) {
        SCOPED_TRACE(name);
        ScriptedClient client(server.listener.Port());
        client.SendBytes(bytes);
        client.AwaitClose();
        // After each fault the bystander still gets its echo, so the cut reached only the client
        // at fault.
        bystander.Send(7, Echo);
        bystander.Expect(7, Echo);
    }
    // Counts one closing for each fault; the bystander is still connected and must not be among
    // them.
    EXPECT_TRUE(Eventually([&] { return server.closed == std::ssize(faults); }));
}

TEST(ServerConnection, SilentAndSurplusClientsAreCut) {
    EchoServer impatient({.silence = 10ms});
    ScriptedClient(impatient.listener.Port()).AwaitClose();

    EchoServer small({.connections = 1});
    ScriptedClient first(small.listener.Port());
    // Waits until the server has taken this client in; otherwise the next one might get the only
    // place.
    first.Settle();
    ScriptedClient(small.listener.Port()).AwaitClose();
    first.Settle();
}

TEST(ServerConnection, OnlyALoggedOnClientIsKeptByItsHeartbeats) {
    // With an hour of silence allowed, only the logon limit of one second can end the stranger.
    EchoServer server({.logon = 1s, .silence = 1h}, true);
    ScriptedClient stranger(server.listener.Port());
    ScriptedClient member(server.listener.Port());
    member.Send(7, LogOn);
    member.Settle();
    stranger.Settle();
    stranger.AwaitClose();
    EXPECT_THAT(member.Settle(), IsEmpty());
}

TEST(ServerConnection, EachAddressHasItsShareOfThePlaces) {
    EchoServer server({.perAddress = 2});
    const uint16_t port = server.listener.Port();
    // Optional, so that the test can drop this client at a chosen moment and free its place.
    std::optional<ScriptedClient> first(std::in_place, port, "127.0.0.2");
    ScriptedClient second(port, "127.0.0.2");
    first->Settle();
    second.Settle();
    EXPECT_THAT(ScriptedClient(port, "127.0.0.2").AwaitClose(), IsEmpty());
    ScriptedClient(port, "127.0.0.3").Settle();
    ScriptedClient(port).Settle();

    first.reset();
    // The three are the two passing clients and `first`; the refused one is not counted. The wait
    // is needed because the place becomes free only when the server notices the closing.
    EXPECT_TRUE(Eventually([&] { return server.closed == 3; }));
    ScriptedClient(port, "127.0.0.2").Settle();
    second.Settle();
}

struct Sockets : testing::Test, Object {
    Sockets() {
        sockets.AddSession(Login,
                           std::make_shared<SingleSession>(Login, sockets.Service(), sockets.MessageDispatch(), 60));
        // Error codes, connect results and received numbers share one list, so a test can check
        // their order as well.
        sockets.AddSocketErrorCallBack([this](enSocketType, int code) { heard.push_back(code); });
        sockets.RegisterRequest(7, Echo, Login, {this, &Sockets::OnNumber});
    }

    void OnNumber(const Number& number) { heard.push_back(number.value); }

    std::vector<int> Await(size_t count) {
        // Nothing arrives unless the sockets are updated, so the condition does that on every try.
        // The list is then emptied and may hold more than `count` entries.
        EXPECT_TRUE(Eventually([&] { return sockets.OnUpdate(), heard.size() >= count; }));
        return std::exchange(heard, {});
    }
    int Connect(const IPEndPoint& address) {
        sockets.SetSessionAddress(Login, address);
        sockets.GoConnect(Login, [this](int result) { heard.push_back(result); });
        // Gives back the first thing heard. Should nothing come in time, the list is empty and
        // `at` throws.
        return Await(1).at(0);
    }

    EchoServer server;
    NetMgr sockets;
    std::vector<int> heard;
};

TEST_F(Sockets, RecordsGoThereAndBackUntilTheServerHangsUp) {
    ASSERT_EQ(Connect({"localhost", server.listener.Port()}), 0);
    sockets.CheckSendMessage = [](enSocketType, int mainId, int) { return mainId == 7; };
    EXPECT_FALSE(sockets.SendPacket(Number{1}, 8, Echo, Login));
    // The server echoes these two bytes, but no Number can be read from them, so the handler is
    // not called and the messages behind it still come through.
    EXPECT_TRUE(sockets.SendPacket(Bytes{2, 0}, 7, Echo, Login)) << "too short for the handler";
    // Too large for one message. The throw must not use up a number, or the server would wait for
    // that index and never answer 3 and 4.
    EXPECT_THROW(sockets.SendPacket(Bytes(70000), 7, Echo, Login), Failure);
    sockets.SendPacket(Number{3}, 7, Echo, Login);
    sockets.SendPacket(Number{4}, 7, HangUp, Login);
    EXPECT_THAT(Await(3), ElementsAre(3, 4, MessageError::RemoteShut));
    EXPECT_FALSE(sockets.IsSocketConnect(Login));
}

TEST_F(Sockets, AFailedConnectIsAResultAndNoError) {
    // The temporary server is gone at the end of this statement, which leaves a port number that
    // was just given up.
    const uint16_t deserted = EchoServer().listener.Port();
    EXPECT_EQ(Connect({"127.0.0.2", deserted}), ECONNREFUSED);
    EXPECT_NE(Connect({"no such host", 1}), 0);
    // No session was added for Game, so there is nothing to connect, and the caller still gets its
    // answer.
    sockets.GoConnect(enSocketType::Game, [this](int result) { heard.push_back(result); });
    EXPECT_THAT(Await(1), ElementsAre(ConnectResult::NoSession));
    // The last colon separates the port, so the colons of an IPv6 host need no brackets.
    EXPECT_EQ(NetworkHelper::ToIPEndPoint("::1:80"), (IPEndPoint{"::1", 80}));
}

TEST_F(Sockets, QuittingSendsWhatIsQueued) {
    ASSERT_EQ(Connect({"127.0.0.1", server.listener.Port()}), 0);
    for (int count = 0; count < 3; ++count) sockets.SendPacket(Bytes(9000), 7, Count, Login);
    sockets.OnCLose();
    // There is no update between sending and clearing, so the 3 * 9000 bytes must leave during the
    // shutdown itself.
    sockets.ClearAll();
    // The closing is awaited first, because the connection's messages have all been counted by
    // then.
    EXPECT_TRUE(Eventually([&] { return server.closed == 1; }));
    EXPECT_EQ(server.counted, 27000);
}

TEST_F(Sockets, OnlyItsOwnerRemovesAHandler) {
    const Object stranger;
    const MPInfo message{.mainId = 7, .subId = Echo, .data = {5, 0, 0, 0}};
    // Naming the wrong owner changes nothing, so the first dispatch still delivers 5. The second
    // is for another socket type and the third comes after the real removal, so neither is heard.
    sockets.UnRegisterRequest(7, Echo, Login, &stranger);
    sockets.MessageDispatch().MessageDispatch(message, Login);
    sockets.MessageDispatch().MessageDispatch(message, enSocketType::Game);
    sockets.UnRegisterRequest(7, Echo, Login, this);
    sockets.MessageDispatch().MessageDispatch(message, Login);
    EXPECT_THAT(heard, ElementsAre(5));
}

TEST_F(Sockets, AServerThatSendsNonsenseIsADataError) {
    TService listening({"127.0.0.1", 0}, [&](const std::shared_ptr<AChannel>& channel) {
        // Three bytes arrive as an intact frame but are too few for a message head, so it is the
        // parsing that fails and not the transport.
        Bytes headless{1, 2, 3};
        channel->Send(headless);
        channel->Start();
        channel->Close();
    });
    sockets.SetSessionAddress(Login, IPEndPoint{"127.0.0.1", listening.ListeningPort()});
    // Without a callback the connect result goes unheard, which leaves the data error as the only
    // entry.
    sockets.GoConnect(Login, {});
    EXPECT_THAT(Await(1), ElementsAre(MessageError::DataParser));
}

/// Binds each client, and answers every message of the game with itself, over whichever connection brought it.
struct TestGateway {
    void Serve(const std::shared_ptr<AChannel>& channel) {
        // The read callback is stored in the channel itself. A shared pointer in it would keep the
        // channel alive for good, hence the weak one.
        const auto send = [weak = std::weak_ptr(channel)](const MPInfo& message) {
            weak.lock()->Send(MessagePacker().SerializeTo(message));
        };
        channel->readCallback = [this, send](ByteView body) {
            MPInfo message = MessagePacker::DeserializeFrom(body);
            if (message.mainId == GatewayMessage::MDM_GW_GatewayServer) return;
            ++carried;
            // The client numbers what it sends from 1 but expects incoming messages from 0, so an
            // echo goes back one lower.
            --message.nIndex;
            send(message);
        };
        channel->Start();
        send({300, 401, 0, 0, *Packet::ByteArray(CMD_GW_S_ResultBind3{.nIDSocketGateway3 = 1})});
    }

    std::atomic<int> carried = 0;
    TService service{{"127.0.0.1", 0}, std::bind_front(&TestGateway::Serve, this)};
};

TEST_F(GameTest, TheSettingsCanSendTheSocketsThroughGateways) {
    TestGateway gateway;
    AllPamConfig& settings = AllPamConfig::Instance();
    settings.isMutilSocket = true;
    settings.MutliGatewayIPArray = {"127.0.0.1", "localhost"};
    // A negative port gives each gateway its own, counted up from the absolute value: 500 for the
    // first, 501 for the second.
    settings.MutliGatewayPort = -500;
    IPConfig::InitIPConfig();
    EXPECT_THAT(IPConfig::vecAddress_LogonServer(),
                ElementsAre(GatewayAddress{1, "127.0.0.1", 500}, GatewayAddress{2, "localhost", 501}));
    // Points both addresses at the one test gateway, which therefore sees two connections.
    IPConfig::ChangeMutilPort(gateway.service.ListeningPort());

    NetMgr& sockets = *Tonnel::Main::TNMain::Instance->NetMgr;
    sockets.CheckSendMessage = nullptr;
    std::string heard;
    sockets.RegisterRequest(7, Echo, Login, [&](ByteView data) { heard.append(data.begin(), data.end()); });
    sockets.GoConnect(Login, {});
    sockets.SendPacket(Bytes{'a'}, 7, Echo, Login);
    sockets.SendPacket(Bytes{'b'}, 7, Echo, Login);
    EXPECT_TRUE(Eventually([&] {
        gateway.service.Update();
        StepFrames();
        // Two messages over two gateways make four. Both copies of each are echoed, and the game
        // must still hear "ab" once.
        return gateway.carried == 4 && heard.size() >= 2;
    }));
    EXPECT_EQ(heard, "ab");
}

}  // namespace
