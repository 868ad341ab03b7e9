/*
 * Drives the single and the multi-gateway session without sockets or real time. FakeService hands
 * out FakeChannels and holds the clock; a test plays the far end by delivering messages, moves
 * time on with Pass, and reads what the session sent with TakeSent. What the session reports to
 * the game gathers in one list of strings, which Heard collects after running the main thread's
 * queue. TakeSent and Heard both empty their list, so an expectation covers just the time since
 * the call before it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/transport/MessageDispatchCenter.h"
#include "net/transport/OneThreadSynchronizationContext.h"
#include "net/transport/session/MutilSession.h"
#include "net/transport/session/SingleSession.h"

namespace {

using namespace MKBasic::Net;
using testing::ElementsAre;
using testing::IsEmpty;

/// A channel whose far end is the test.
struct FakeChannel : AChannel {
    explicit FakeChannel(IPEndPoint remote) : AChannel(MKBasic::Net::ChannelType::Connect, std::move(remote)) {}

    bool IsConnect() const override { return isUp; }
    void Start() override {}
    void Send(std::span<uint8_t> body) override { sent.push_back(MessagePacker::DeserializeFrom(body)); }
    // Only notes the call: isUp stays as it is, so a test that wants to see a closing must look at
    // isClosed.
    void Close() override { isClosed = true; }

    void Connect() {
        // Raised before OnConnect, so that whatever runs inside that call already finds the
        // channel connected.
        isUp = true;
        OnConnect(0);
    }
    void Deliver(int mainId, int subId, uint32_t index, Bytes data = {}) {
        // Packs the message as a real peer would, so the session's own unpacking is part of the
        // test.
        OnRead(MessagePacker().SerializeTo({mainId, subId, 0, index, std::move(data)}));
    }
    /// Of what was sent since the last call: "main/sub#index".
    std::vector<std::string> TakeSent() {
        std::vector<std::string> heads;
        for (const MPInfo& message : std::exchange(sent, {})) {
            heads.push_back(fmt::format("{}/{}#{}", message.mainId, message.subId, message.nIndex));
        }
        return heads;
    }

    bool isUp = false;
    bool isClosed = false;
    std::vector<MPInfo> sent;
};

struct FakeService : AService {
    std::shared_ptr<AChannel> GetChannel(int64_t) override { return nullptr; }
    std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& remote) override {
        return channels.emplace_back(std::make_shared<FakeChannel>(remote));
    }
    void Remove(int64_t) override {}
    void Update() override {}
    double Now() const override { return now; }

    double now = 0;
    std::vector<std::shared_ptr<FakeChannel>> channels;
};

template <class Kind>
struct SessionTest : testing::Test, Engine::Object {
    void Connect(const SessionAddress& address, float heartTime = 5) {
        session = std::make_shared<Kind>(enSocketType::Game, service, dispatch, heartTime);
        session->errorCallback.Add([this](enSocketType, int code) { heard.push_back(fmt::format("error {}", code)); });
        // Only 7/1 has a handler. The payload is recorded as text, so an empty message shows up as
        // "".
        dispatch.RegisterRequest(7, 1, enSocketType::Game,
                                 {this, [this](ByteView data) { heard.emplace_back(data.begin(), data.end()); }});
        session->SetAddress(address);
        ConnectAgain();
    }
    void ConnectAgain() {
        session->GoConnect([this](int result) { heard.push_back(fmt::format("connect {}", result)); });
    }

    void Pass(double seconds) {
        // Goes in steps of 0.02 s with an update at each, since timeouts are noticed in OnUpdate.
        // The steps add up inexactly, which is why the tests stay a tenth of a second or so away
        // from a limit.
        for (const double end = service.now + seconds; service.now < end; service.now += 0.02) session->OnUpdate();
    }
    /// What has reached the main thread since the last call.
    std::vector<std::string> Heard() {
        OneThreadSynchronizationContext::Instance().Update();
        return std::exchange(heard, {});
    }
    // `at` throws for a channel that the session has not opened, so an index also proves that the
    // connection was attempted.
    FakeChannel& Channel(size_t index) const { return *service.channels.at(index); }

    FakeService service;
    MessageDispatchCenter dispatch;
    // Declared after the service and the dispatcher that it works with, and therefore destroyed
    // before them.
    std::shared_ptr<Kind> session;
    std::vector<std::string> heard;
};

using OneChannel = SessionTest<SingleSession>;
const IPEndPoint server{"server", 1};

TEST_F(OneChannel, MessagesAreNumberedAndDeliveredOnceInIndexOrder) {
    Connect(server);
    // Refused while there is no connection, and it uses up no number: the first message that does
    // go out is #1.
    EXPECT_FALSE(session->Send({7, 9}));
    Channel(0).Connect();
    EXPECT_TRUE(session->Send({7, 2}));
    session->Send({7, 3});
    EXPECT_THAT(Channel(0).TakeSent(), ElementsAre("7/2#1", "7/3#2"));

    // Incoming messages count from 0, so nothing is handed on until index 0 arrives. The heartbeat
    // holds index 1 without reaching the handler; index 0 then releases "", "c" and "d" at once,
    // and both repeats marked 'x' are dropped.
    Channel(0).Deliver(7, 1, 3, {'d'});
    Channel(0).Deliver(400, 1, 1);
    Channel(0).Deliver(7, 1, 2, {'c'});
    Channel(0).Deliver(7, 1, 2, {'x'});
    EXPECT_THAT(Heard(), ElementsAre("connect 0"));
    Channel(0).Deliver(7, 1, 0);
    Channel(0).Deliver(7, 1, 3, {'x'});
    EXPECT_THAT(Heard(), ElementsAre("", "c", "d"));
}

TEST_F(OneChannel, AnUnansweredHeartbeatEndsTheConnection) {
    Connect(server);
    Channel(0).Connect();
    Pass(5.1);
    EXPECT_THAT(Channel(0).TakeSent(), ElementsAre("400/1#0"));
    // This answer comes at 5.1 s. The clock then reaches 14.9 without an error and 15.2 with one,
    // as nothing has been answered since.
    Channel(0).Deliver(400, 1, 0);
    Pass(9.8);
    EXPECT_THAT(Heard(), ElementsAre("connect 0"));
    Pass(0.3);
    EXPECT_THAT(Heard(), ElementsAre("error 200002"));
    EXPECT_TRUE(Channel(0).isClosed);
    EXPECT_FALSE(session->IsConnect());
}

TEST_F(OneChannel, ANewConnectionInheritsNothingFromTheOld) {
    Connect(server);
    Channel(0).Connect();
    session->Send({7, 2});
    // Heard is not called before the reconnect, so this message and the first connect result still
    // wait for the main thread. Both must vanish with the old connection, which leaves one
    // "connect 0". Index 2 below waits for an index 1 that the new connection must not supply.
    Channel(0).Deliver(7, 1, 0, {'x'});
    Channel(0).Deliver(7, 1, 2, {'x'});
    Pass(9);

    ConnectAgain();
    EXPECT_TRUE(Channel(0).isClosed);
    // A late error from the replaced channel must not touch the new connection.
    Channel(0).OnError(104);
    Channel(1).Connect();
    // The clock now stands at 13 s. The old heartbeat's deadline is past, while the new
    // connection, opened at 9, owes its first heartbeat only at 14.
    Pass(4);
    session->Send({7, 2});
    Channel(1).Deliver(7, 1, 0, {'a'});
    Channel(1).Deliver(7, 1, 1, {'b'});
    EXPECT_THAT(Heard(), ElementsAre("connect 0", "a", "b")) << "the old heartbeat's deadline has passed meanwhile";
    EXPECT_THAT(Channel(1).TakeSent(), ElementsAre("7/2#1"));
}

TEST_F(OneChannel, AShortConnectionClosesQuietlyWhenIdle) {
    // A heart time of 0 makes the connection a short one: no heartbeats, and an end without an
    // error after about 10 s of idleness. The send at 9 s starts the wait anew, so the session is
    // still up at 18.9 and gone at 19.1.
    Connect(server, 0);
    Channel(0).Connect();
    Pass(9);
    session->Send({7, 2});
    Pass(9.9);
    EXPECT_TRUE(session->IsConnect());
    Pass(0.2);
    EXPECT_FALSE(session->IsConnect());
    EXPECT_THAT(Channel(0).TakeSent(), ElementsAre("7/2#1"));
    EXPECT_THAT(Heard(), ElementsAre("connect 0"));

    // An empty address list is answered as a connect result and not as an error.
    Connect(AddressInfo{});
    EXPECT_THAT(Heard(), ElementsAre("connect -101"));
}

struct Gateways : SessionTest<MutilSession> {
    void ConnectThree(int sendCount) { Connect(AddressInfo{{{1, "a", 1}, {2, "b", 1}, {3, "c", 1}}, sendCount}); }
    // The first payload byte is the result, where 0 means bound; the key follows as four bytes,
    // low byte first. The channel's own Connect is not called, so isUp stays false and binding
    // alone makes a gateway usable.
    void Bind(size_t channel, uint8_t key = 5) { Channel(channel).Deliver(300, 401, 0, {0, key, 0, 0, 0, 6, 0, 0, 0}); }

    void BindAll(int sendCount) {
        ConnectThree(sendCount);
        // The pauses make channel 2 the fastest, then 0, then 1. The registrations are thrown
        // away, and three bindings must still give a single connect result.
        for (const size_t channel : {2, 0, 1}) {
            Pass(0.1);
            Bind(channel);
            Channel(channel).TakeSent();
        }
        EXPECT_THAT(Heard(), ElementsAre("connect 0"));
    }
};

TEST_F(Gateways, AllRegisterUnderTheFirstKeyAndCarryWhatWaited) {
    ConnectThree(2);
    // Sent before any gateway is bound: it waits and then goes out as #1 on two of them, since
    // sendCount is 2.
    session->Send({7, 2});
    Bind(1, 5);
    Bind(0, 9);
    Bind(2, 9);
    // Channel 0 was offered key 9 but registers with 5, the key that channel 1 brought first. This
    // has to be read before TakeSent empties the list.
    EXPECT_THAT(Channel(0).sent.at(0).data, ElementsAre(5, 0, 0, 0, 6, 0, 0, 0, 1, 0));
    EXPECT_THAT(Channel(1).TakeSent(), ElementsAre("300/302#302", "7/2#1"));
    EXPECT_THAT(Channel(0).TakeSent(), ElementsAre("300/302#302", "7/2#1"));
    EXPECT_THAT(Channel(2).TakeSent(), ElementsAre("300/302#302"));

    // All gateways share one order: 'b' waits on channel 0 until channel 1 brings index 0, and the
    // second copy of index 0 is dropped.
    Channel(0).Deliver(7, 1, 1, {'b'});
    Channel(1).Deliver(7, 1, 0, {'a'});
    Channel(0).Deliver(7, 1, 0, {'a'});
    // Answered on the channel that it came by, without being numbered.
    Channel(2).Deliver(0, 1, 0);
    EXPECT_THAT(Heard(), ElementsAre("connect 0", "a", "b"));
    EXPECT_THAT(Channel(2).TakeSent(), ElementsAre("0/1#0"));
}

TEST_F(Gateways, TheFastestCarriesUntilItDropsAndIsThenOpenedAgain) {
    BindAll(1);
    session->Send({7, 2});
    EXPECT_THAT(Channel(2).TakeSent(), ElementsAre("7/2#1"));
    // The next message moves to channel 0, the second fastest. It is #2, and #1 is not repeated
    // there.
    Channel(2).OnError(104);
    session->Send({7, 2});
    EXPECT_THAT(Channel(0).TakeSent(), ElementsAre("7/2#2"));
    EXPECT_GT(session->GetConnects().back().netLost.Rate(), 0);

    Pass(3.1);
    EXPECT_EQ(Channel(3).RemoteAddress.host, "c");
    Pass(3.1);
    EXPECT_TRUE(Channel(3).isClosed) << "it never bound";
    EXPECT_THAT(Channel(0).TakeSent(), ElementsAre("300/304#304"));
    // Answers the heartbeat of channel 0 alone, so by 10.5 s channel 1 has missed its deadline and
    // is closed. The session lives on through channel 0, and the game hears of none of these
    // losses.
    Channel(0).Deliver(300, 410, 0);
    Pass(4);
    EXPECT_TRUE(Channel(1).isClosed) << "it never answered its heartbeat";
    EXPECT_TRUE(session->IsConnect());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Gateways, TheLastGatewayToGoSaysWhy) {
    struct Case {
        int subId;
        Bytes payload;
        std::string report;
    };
    for (const Case& test : std::vector<Case>{{401, {8, 0, 0, 0, 0, 0, 0, 0, 0}, "error 200000"},
                                              {402, {1}, "error 200000"},
                                              {403, {1}, "error 300000"},
                                              {404, {17}, "error 300001"},
                                              {408, {0}, "error 300002"},
                                              {408, {2}, "error 300004"},
                                              {408, {5}, "error 300005"}}) {
        // Each case connects a new session, and Channel(0) to Channel(2) have to mean its channels
        // and not those of the case before.
        service.channels.clear();
        BindAll(3);
        // All three gateways give the same reason, yet it is reported once, when the last is gone.
        for (const auto& channel : service.channels) channel->Deliver(300, test.subId, 0, test.payload);
        EXPECT_THAT(Heard(), ElementsAre(test.report)) << test.subId;
        EXPECT_FALSE(session->Send({7, 2}));
    }
}

TEST_F(Gateways, ARemoteShutStillDeliversWhatIsOnItsWay) {
    BindAll(3);
    Channel(0).Deliver(300, 409, 0, {0});
    EXPECT_FALSE(session->Send({7, 2}));
    // Sending stops at once, but receiving goes on for about a second: 'a' still gets through at
    // 0.9 s, and the error follows by 1.1.
    Pass(0.9);
    Channel(1).Deliver(7, 1, 0, {'a'});
    Pass(0.2);
    EXPECT_THAT(Heard(), ElementsAre("a", "error 200001"));
}

TEST_F(Gateways, FailingToGetInAnswersTheConnect) {
    ConnectThree(3);
    // One gateway fails outright and the other two stay silent until time runs out after 3 s. As
    // the session never got in, the code arrives as the connect result and not through
    // errorCallback.
    Channel(0).OnConnect(111);
    Pass(3.1);
    EXPECT_THAT(Heard(), ElementsAre("connect 200001"));
}

}  // namespace
