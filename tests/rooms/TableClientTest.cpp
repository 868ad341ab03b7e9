/*
 * Puts the client through joining, playing, losing and leaving a table by feeding packets to its
 * message dispatcher and checking the room state, the windows and the outgoing messages. AtTable
 * prepares a private room and joins over the test's server; ScriptedTable swaps in a fake Game
 * session, so that the test itself plays the server. Messages are written as mainId/subId. SitDown
 * leads to StartMatch, and Reconnect builds on a running match. These helpers check the exact list
 * of what was sent, so a test must first take its own leftovers with Sent().
 */
#include "data/profile/UserData.h"
#include "engine/ui/Text.h"
#include "game/GameMgr.h"
#include "lockstep/match/Lockstep.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/online/OnlineGameMgr.h"
#include "net/login/UINetLoading.h"
#include "net/transport/NetMgr.h"
#include "net/transport/session/Session.h"
#include "rooms/private/GameRoomMgr.h"
#include "rooms/table/GameList.h"
#include "rooms/table/GameRoom.h"
#include "rooms/wire/JoinGameRecords.h"
#include "server/game/GameServer.h"
#include "support/OnlineTest.h"

namespace {

using namespace GameRoomDefine;
using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using namespace OnlineGame::Define;
using Kestova::Lockstep;
using testing::ElementsAre;
using testing::IsEmpty;
using RoomState = GameRoom::State;

NetMgr& Sockets() {
    return *Tonnel::Main::TNMain::Instance->NetMgr;
}

/// The player in chair 1 of a private room, whose match is about to start.
struct AtTable : OnlineTest {
    static constexpr uint32_t Opponent = 7;

    AtTable() {
        EnterHall();
        Await([] { return GameList::Instance().IsReceiveOver(); });
        RoomDetailInfo& room = GameRoomMgr::Ins().m_roominfo;
        // The opponent comes first, so the local user has index 1, the same chair that Join asks
        // for.
        room.userIds = {Opponent, Login().UserID()};
        room.roomplayersdata.fill(C_PlayerData{.roleid = 20000});
    }

    static GameRoom& Room() { return GameRoom::Instance(); }
    // The arguments are server, table and chair; the matchmaking test shows the last two arriving
    // in the 3/3 request.
    static void Join() { Room().HandleJionGame(Server::GameServer::ServerId, 0, 1); }
    static void HearPlatform(int mainId, int subId, const auto& record) {
        Sockets().MessageDispatch().MessageDispatch({mainId, subId, 0, 0, *Packet::ByteArray(record)},
                                                    enSocketType::Login);
    }

    void ExpectBackInTheHall() {
        // Time is stepped first, so that closing the room and changing the scene can finish before
        // anything is checked.
        StepSeconds(1);
        EXPECT_EQ(Room().CurState(), RoomState::Closed);
        EXPECT_FALSE(Sockets().IsSocketConnect(enSocketType::Game));
        EXPECT_FALSE(UINetLoading::IsShown());
        EXPECT_TRUE(Scene::Find("UIHall"));
    }
};

TEST_F(AtTable, OurServerTakesTheVisitorButOnlyAtHisOwnTable) {
    Room().HandleJionGame(99, 0, 1);
    EXPECT_EQ(Room().CurState(), RoomState::Closed);

    Join();
    Await([] { return Scene::Find("UIMessageBox"); });
    ExpectBackInTheHall();
    Tap("UIMessageBox/Sure");

    const uint32_t user = Login().UserID();
    // The same join that was just refused now succeeds, so the reservation is what makes the
    // difference. The user is second in the pair and thus owns chair 1.
    server.Ask([=](Server::Peers& peers) { return peers.Game().ReserveTable({Opponent, user}, [] {}); });
    Join();
    Await([] { return Room().CurState() == RoomState::Starting; });
}

/// The Game socket, with the test at its far end.
struct FakeSession : Session {
    FakeSession() : Session(enSocketType::Game, Sockets().Service(), Sockets().MessageDispatch(), 5) {}

    bool IsConnect() const override { return isUp; }
    // A message sent while the link is down is not recorded, so Sent() shows just what would have
    // left the device.
    bool Send(MPInfo message) override {
        if (isUp) sent.push_back(std::move(message));
        return isUp;
    }
    void Close() override { isUp = false; }
    void SetAddress(const SessionAddress&) override {}
    // The result is reported before this returns, so a test can let the server's answer follow
    // Join() directly, without stepping frames. Failed tries are counted too.
    void GoConnect(Callback<int> onResult) override {
        ++connects;
        isUp = isReachable;
        onResult(isUp ? 0 : ECONNREFUSED);
    }

    // Unlike Close, this tells the client of the loss. The flag falls first, so that anything sent
    // from within the callback already fails.
    void Break() {
        isUp = false;
        errorCallback(enSocketType::Game, MessageError::RemoteShut);
    }

    bool isReachable = true;
    bool isUp = false;
    int connects = 0;
    std::vector<MPInfo> sent;
};

struct ScriptedTable : AtTable {
    // The session member has its initializer run before this body, so it exists here. The fixture
    // keeps its own pointer to it, to break the link and to read what was sent.
    ScriptedTable() { Sockets().AddSession(enSocketType::Game, session); }

    static void Hear(int mainId, int subId, Bytes payload = {}) {
        Sockets().MessageDispatch().MessageDispatch({mainId, subId, 0, 0, std::move(payload)}, enSocketType::Game);
    }
    template <Record T>
    static void Hear(int mainId, int subId, const T& record) {
        Hear(mainId, subId, Packet::ByteArray(record).value());
    }

    /// What was sent since the last call, apart from the keys.
    std::vector<std::string> Sent() {
        std::vector<std::string> ids;
        // The exchange empties the list, so each call starts afresh. The payloads, however, stay
        // from call to call, with the latest under each id.
        for (MPInfo& message : std::exchange(session->sent, {})) {
            const std::string id = fmt::format("{}/{}", message.mainId, message.subId);
            // Key messages are left out of the ids, but their payload is still stored; the
            // reconnect test relies on that.
            if (id != "200/1") ids.push_back(id);
            payloads[id] = std::move(message.data);
        }
        return ids;
    }

    void SitDown() {
        Join();
        // The user's own status arrives before 1/102 ends the logon. As US_FREE he has no seat
        // yet, which is why the client goes on to ask for one with 3/3.
        Hear(3, 100, tagMobileUserInfoHead::Of(Login().UserID(), {.cbUserStatus = US_FREE}));
        Hear(1, 102);
        // Join asked for table 0, yet the server seats him at table 5. This is the table that he
        // later stands up from.
        Hear(3, 102, CMD_GR_UserStatus{Login().UserID(), {5, 1, US_SIT}});
        EXPECT_THAT(Sent(), ElementsAre("1/2", "3/3", "100/1"));
    }
    void StartMatch() {
        SitDown();
        Hear(200, 0, CMD_S_GameConfig{});
        Hear(100, 101, CMD_S_GameStatus{GameStatus::Ready});
        Hear(200, 1);
        // This answers the 200/4 with which the client asks for a round, so the first round is
        // running when the helper returns.
        Hear(200, 7, CMD_S_RoundStart{});
        EXPECT_THAT(Sent(), ElementsAre("200/0", "200/4"));
        EXPECT_EQ(Room().CurState(), RoomState::Playing);
    }
    void Reconnect(const CMD_S_GameStatus& status) {
        session->Break();
        StepFrames();
        // The server still has him at table 5, chair 1. The client therefore skips the seat
        // request 3/3 and goes straight to 100/1.
        Hear(3, 100, tagMobileUserInfoHead::Of(Login().UserID(), {5, 1, US_OFFLINE}));
        Hear(1, 102);
        EXPECT_THAT(Sent(), ElementsAre("1/2", "100/1"));
        Hear(200, 0, CMD_S_GameConfig{20});
        Hear(100, 101, status);
    }
    // The entry of chair 1, the local player, bears the result, while that of chair 0 stays at
    // NoStart.
    static void EndRound(WinType result) { Hear(200, 8, CMD_S_RoundEnd{{{{WinType::NoStart}, {result}}}}); }

    static int Frame() { return OnlineGame::OnlineGameMgr::Instance()->GetCurFrame(); }
    static Kestova::MiniKestovaData& Match() { return *Kestova::GameMgr::Instance().GameData; }

    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::map<std::string, Bytes> payloads;
};

TEST_F(ScriptedTable, AJoinThatFailsSaysSoAndOpensTheHall) {
    const std::map<std::string, std::function<void()>> failures{
        {"no connection", [&] { session->isReachable = false, Join(); }},
        {"a refused logon", [&] { Join(), Hear(1, 101, CMD_GR_LogonFailure{}); }},
        {"a refused logon without its text",
         [&] {
             // The message is cut off after four bytes, and the join must still end with a message
             // box.
             Join(), Hear(1, 101, Bytes{1, 0, 0, 0});
         }},
        {"a lost connection", [&] { Join(), session->Break(); }},
        {"a refused seat",
         [&] {
             Join();
             Hear(3, 100, tagMobileUserInfoHead::Of(Login().UserID(), {.cbUserStatus = US_FREE}));
             Hear(1, 102);
             Hear(3, 103, Bytes{});
         }},
        {"no opponent",
         [&] {
             SitDown();
             Hear(3, 103, CMD_GR_RequestFailure{0, "Your opponent did not come to the match."});
         }},
        {"a role that does not exist",
         [&] {
             GameRoomMgr::Ins().m_roominfo.roomplayersdata[0]->roleid = 12345;
             SitDown();
             Hear(200, 0, CMD_S_GameConfig{});
         }},
    };
    // The map runs the cases in the order of their names, not as written. The role changed by one
    // case is not put back, so it is still there for "no connection" and "no opponent"; neither of
    // them sends the 200/0 that the role case needs. Keep this in mind when adding a case.
    for (const auto& [name, fail] : failures) {
        SCOPED_TRACE(name);
        // Otherwise the box of the case before would satisfy the last check of this one.
        Windows().CloseAll();
        session->isReachable = true;
        Sent();
        fail();
        ExpectBackInTheHall();
        EXPECT_TRUE(Scene::Find("UIMessageBox"));
    }
}

TEST_F(ScriptedTable, AFailureEndsARunningMatchOnlyWhileItReconnects) {
    StartMatch();
    // During a running match a refusal changes nothing: no box, no message, no new state. The
    // refused logon further down comes while reconnecting, and there it closes the room and
    // settles the match.
    Hear(3, 103, CMD_GR_RequestFailure{1, "no such table"});
    StepFrames();
    EXPECT_EQ(Room().CurState(), RoomState::Playing);
    EXPECT_TRUE(Kestova::IMatchHost::Current());
    EXPECT_FALSE(Scene::Find("UIMessageBox"));
    EXPECT_THAT(Sent(), IsEmpty());

    session->Break();
    StepFrames();
    ASSERT_EQ(Room().CurState(), RoomState::Reconnecting);
    Hear(1, 101, CMD_GR_LogonFailure{});
    EXPECT_EQ(Room().CurState(), RoomState::Closed);
    EXPECT_FALSE(UINetLoading::IsShown());
    EXPECT_TRUE(Match().IsSettled());
}

TEST_F(ScriptedTable, AGapIsAskedForOnceAndThenMadeUpFor) {
    StartMatch();
    Hear(200, 2, CMD_S_UpdateFrame{3});
    // An update carries four frames. The first brought 0 to 3 and this one brings 57 to 60, so 4
    // to 56 are missing. The client plays up to the gap, which leaves Frame() at 4, and asks from
    // frame 4 on. Update 61 must not cause a second request.
    Hear(200, 2, CMD_S_UpdateFrame{60});
    StepSeconds(1);
    Hear(200, 2, CMD_S_UpdateFrame{61});
    StepSeconds(1);
    EXPECT_EQ(Frame(), 4);
    EXPECT_THAT(Sent(), ElementsAre("200/2"));
    EXPECT_THAT(payloads["200/2"], ElementsAre(4, 0, 0, 0));

    Hear(200, 3);
    // The 57 frames from 4 on reach up to 60. With 61 from the live update, frames 0 to 61 are
    // there, which makes 62. The messages 200/3 and 200/5 enclose the resend.
    Hear(200, 4, CMD_S_ReUpdateFrame{4, std::vector<OneFrame>(57)});
    Hear(200, 5);
    StepFrames();
    EXPECT_EQ(Frame(), 62);

    // Frames up to 99 are now waiting. Half a second is worth 10 frames at 20 a second, and twice
    // that leads from 62 to 82, well short of 100.
    for (uint32_t newest = 62; newest < 100; ++newest) Hear(200, 2, CMD_S_UpdateFrame{newest});
    StepSeconds(0.5);
    EXPECT_NEAR(Frame(), 82, 1) << "twice the usual pace, and no longer a thousand times";
}

TEST_F(ScriptedTable, NothingOfOneRoundOrOutOfRangeEntersTheNext) {
    StartMatch();
    Hear(200, 2, CMD_S_UpdateFrame{3});
    // This leaves a gap from 4 to 16, so a request is under way when the round ends. The resend
    // that answers it arrives too late and must not count for the next round.
    Hear(200, 2, CMD_S_UpdateFrame{20});
    StepSeconds(1);
    EndRound(WinType::NoWin);
    Hear(200, 3);
    Hear(200, 4, CMD_S_ReUpdateFrame{4});
    Hear(200, 5);
    // Round 200 is out of range and must not start; the valid start of round 1 follows it.
    Hear(200, 7, CMD_S_RoundStart{200});
    Hear(200, 7, CMD_S_RoundStart{1});
    // In 32 bits, one more than this index wraps to 0. The message must neither advance the game
    // nor cause another 200/2.
    Hear(200, 2, CMD_S_UpdateFrame{UINT32_MAX});
    StepSeconds(1);
    EXPECT_EQ(Frame(), 0);
    EXPECT_THAT(Sent(), ElementsAre("200/2", "200/4"));
}

TEST_F(ScriptedTable, AReconnectBooksWhatWasMissedAndReplaysTheRound) {
    StartMatch();
    EndRound(WinType::WinChair0);
    // The end of the round made the client ask for the next with 200/4, which would upset the
    // exact list that Reconnect checks.
    Sent();
    CMD_S_GameStatus status{GameStatus::RoundPlaying, GameStatus::RoundPlaying, {.curRoudIndex = 2}};
    // Results are indexed by round, then chair. The client has already booked round 0 and missed
    // round 1, so 1 to 1 in both passes shows that nothing is counted twice.
    status.roundData.userRoundResults[0][1].winType = WinType::WinChair0;
    status.roundData.userRoundResults[1][0].winType = WinType::WinChari1;

    // The opponent walks, so that the state depends on where the replay began.
    const CMD_S_ReUpdateFrame frames{0, std::vector(70, OneFrame{{{{2, 0}, {}}}})};
    std::vector<uint64_t> hashes;
    for (int time = 0; time < 2; ++time) {
        Reconnect(status);
        EXPECT_EQ(Room().CurState(), RoomState::Playing);
        EXPECT_FALSE(UINetLoading::IsShown());
        EXPECT_EQ(Match().gameSocre.allLeftScore, 1);
        EXPECT_EQ(Match().gameSocre.allRightScore, 1);
        Hear(200, 4, frames);
        Hear(200, 5);
        // A tenth of a second is worth 2 frames at the usual pace, so reaching 70 shows that the
        // replay runs ahead of the clock.
        StepSeconds(0.1);
        EXPECT_EQ(Frame(), 70);
        hashes.push_back(Lockstep::Instance().Hash());
        Sent();
        // Erasing the entry forces the second pass to produce a key message of its own.
        EXPECT_TRUE(payloads.erase("200/1")) << "the held keys are sent again";
    }
    // Equal hashes show that the second replay began from the same state as the first, and not
    // where that one had ended.
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST_F(ScriptedTable, AGameThatWasRestartedCallsOffOneRoundToGetBackInStep) {
    SitDown();
    // The server is between rounds with round 0 decided, while this client has only just sat down
    // and played none of it.
    CMD_S_GameStatus status{GameStatus::RoundWaiting, GameStatus::Ready, {.curRoudIndex = 1}};
    status.roundData.userRoundResults[0][1].winType = WinType::WinChair0;
    Hear(200, 0, CMD_S_GameConfig{});
    Hear(100, 101, status);
    Hear(200, 7, CMD_S_RoundStart{1});
    EXPECT_THAT(Sent(), ElementsAre("200/4", "200/5"));
    // The one byte is the client's verdict, with which it calls the round off. In the following
    // round it sends no verdict, so one round called off is enough.
    EXPECT_THAT(payloads["200/5"], ElementsAre(3));

    EndRound(WinType::NoWin);
    Hear(200, 7, CMD_S_RoundStart{2});
    EXPECT_THAT(Sent(), ElementsAre("200/4"));
}

TEST_F(ScriptedTable, SixTriesLeadToAQuestionAndGivingUpToTheSettlement) {
    StartMatch();
    session->isReachable = false;
    // The connection made by StartMatch was counted as well.
    session->connects = 0;
    session->Break();
    // After 17 seconds the client is still trying; by 20 it has made six tries and asks. "Sure"
    // buys six more, and "Cancel" ends the match.
    for (const char* answer : {"UIMessageBox/Sure", "UIMessageBox/Cancel"}) {
        StepSeconds(17);
        EXPECT_TRUE(UINetLoading::IsShown());
        StepSeconds(3);
        EXPECT_EQ(std::exchange(session->connects, 0), 6);
        Tap(answer);
    }
    EXPECT_EQ(Room().CurState(), RoomState::Closed);
    EXPECT_TRUE(Match().IsSettled());
    // Giving up settles the match but keeps its host, which goes only when the game is left.
    Kestova::IMatchHost::Current()->ExitGame(false);
    EXPECT_FALSE(Kestova::IMatchHost::Current());
}

TEST_F(ScriptedTable, ARunningMatchIsRejoinedUnlessThePlayerHasGivenItUp) {
    const auto hearOfMatch = [](uint32_t room) {
        using namespace GRMessage;
        const Bytes player = *Packet::ByteArray(C_PlayerData{.roleid = 20000});
        HearPlatform(5, 507, CMD_GP_S_PlazaRoomUserInfo_Reconnect{0, Opponent, {}, player});
        HearPlatform(5, 507, CMD_GP_S_PlazaRoomUserInfo_Reconnect{1, Login().UserID(), {}, player});
        HearPlatform(5, 506, CMD_GP_S_PlazaRoomInfo_Reconnect{room, Server::GameServer::ServerId, "Den", 2, Opponent});
    };
    // The id is set before the match, so that the match given up is the one later heard of as room
    // 111. A different room, 222, must still be joined.
    GameRoomMgr::Ins().m_roominfo.id = 111;
    StartMatch();
    Room().GiveUp();
    Tonnel::Main::TNMain::Instance->SetCurGameState(GameState::Hall);

    hearOfMatch(111);
    EXPECT_EQ(Room().CurState(), RoomState::Closed);
    hearOfMatch(222);
    EXPECT_EQ(Room().CurState(), RoomState::Joining);
}

TEST_F(ScriptedTable, MatchmakingLeadsToItsTableOrUncoversTheScreen) {
    using enum ResultType_Private;
    // The game root's first frame makes the client that listens.
    StepFrames();
    UINetLoading::StartLoading(5);
    // Without a free table the loading screen must go away again and nothing may be sent.
    HearPlatform(5, 110, CMD_GP_S_RequestJoinGame{ResultType_Private_NoFreeTable, Server::GameServer::ServerId});
    EXPECT_FALSE(UINetLoading::IsShown());
    EXPECT_THAT(Sent(), IsEmpty());

    HearPlatform(5, 110, CMD_GP_S_RequestJoinGame{ResultType_Private_Playing, Server::GameServer::ServerId, 9, 1});
    Hear(3, 100, tagMobileUserInfoHead::Of(Login().UserID(), {.cbUserStatus = US_FREE}));
    Hear(1, 102);
    ASSERT_THAT(Sent(), ElementsAre("1/2", "3/3"));
    // Table 9 and chair 1, as 16-bit numbers with the low byte first, come unchanged from the
    // matchmaking answer.
    EXPECT_THAT(std::span(payloads["3/3"]).first(4), ElementsAre(9, 0, 1, 0));
}

TEST_F(ScriptedTable, TheResultIsReportedOnceAndLeavingStandsUp) {
    StartMatch();
    EndRound(WinType::WinChair0);
    // With the first point for the other side this makes 1 to 9. The next one brings 1 to 10 and
    // ends the match, so no further 200/4 goes out.
    for (int point = 0; point < 9; ++point) EndRound(WinType::WinChari1);
    Sent();
    EndRound(WinType::WinChari1);
    // Neither the server's end message nor the exit that follows may report the result a second
    // time.
    Hear(200, 6);
    OnlineGame::OnlineGameMgr::Instance()->ExitGame(false);
    EXPECT_THAT(Sent(), ElementsAre("200/3", "3/4"));
    const auto result = Packet::Deserialize<CMD_C_GameEnd>(payloads["200/3"]).value();
    EXPECT_EQ(result.winType, 2);
    EXPECT_THAT(result.score, ElementsAre(1, 10));
    EXPECT_THAT(payloads["3/4"], ElementsAre(5, 0, 1, 0, 1));

    // Leaving in mid-match turns the order round: the player stands up first, and the report
    // follows.
    StartMatch();
    OnlineGame::OnlineGameMgr::Instance()->ExitGame(true);
    EXPECT_THAT(Sent(), ElementsAre("3/4", "200/3"));
    EXPECT_EQ(payloads["200/3"].at(0), 4);
}

TEST_F(ScriptedTable, AnOpponentWhoDropsIsWaitedForAndOneWhoLeavesLosesAtOnce) {
    const auto toast = [] {
        const Ref<Node> shown = Scene::Find("UISimpleMsg");
        return shown ? shown->GetComponentInChildren<Text>()->GetText() : "";
    };
    StartMatch();
    Hear(3, 100, tagMobileUserInfoHead::Of(Opponent, {5, 0, US_PLAYING}));
    Hear(3, 102, CMD_GR_UserStatus{Opponent, {5, 0, US_OFFLINE}});
    StepFrames();
    EXPECT_THAT(toast(), testing::HasSubstr("connection is lost"));
    EXPECT_FALSE(Match().IsSettled());
    StepSeconds(10);

    // US_FREE means that he has left, whereas the US_OFFLINE above kept him at table 5, chair 0.
    // The win goes to chair 1, the local player.
    Hear(3, 102, CMD_GR_UserStatus{Opponent, {.cbUserStatus = US_FREE}});
    Hear(200, 6);
    StepFrames();
    EXPECT_THAT(toast(), testing::HasSubstr("has left the match, so you win"));
    ASSERT_TRUE(Match().IsSettled());
    EXPECT_EQ(Match().GetSettleData().chair, 1);
}

TEST_F(ScriptedTable, APlayerWhoIsThrownOutDoesNotComeBack) {
    StartMatch();
    Hear(1000, 1, CMD_CM_SystemMessage{2, "only a notice"});
    EXPECT_EQ(Room().CurState(), RoomState::Playing);
    // The type has the bit 512 set besides the 2 of the notice before. After it a lost link leads
    // to no new logon, so five seconds pass without a message.
    Hear(100, 200, CMD_CM_SystemMessage{2 + 512});
    session->Break();
    StepSeconds(5);
    EXPECT_THAT(Sent(), IsEmpty());

    Tonnel::Main::TNMain::Instance->SetCurGameState(GameState::Login);
    EXPECT_EQ(Room().CurState(), RoomState::Closed);
    EXPECT_FALSE(Kestova::IMatchHost::Current());
    EXPECT_EQ(State(), GameState::Login);
}

TEST_F(AtTable, TheListKeepsTheLatestOfEachServerAndItsGateways) {
    HearPlatform(
        101, 102,
        GameServerList{
            {{.wServerID = 49999, .wServerPort = 1}, {.wServerID = 49999, .wServerPort = 2}, {.wServerID = 50000}}});
    HearPlatform(101, 110,
                 CMD_GP_GatewayServer2{.nIDServer = 49999,
                                       .vGatewayServer = {.nCountMax = 2, .gateways = {{1, 0x281E140A, 9}}}});
    GameList& list = GameList::Instance();
    EXPECT_EQ(list.GetRoomByServerId(49999)->wServerPort, 2);
    EXPECT_FALSE(list.GetRoomByServerId(50000));
    EXPECT_EQ(list.kindRoomDic[0].size(), 2);
    EXPECT_THAT(list.GetGateway2Info(49999), ElementsAre(GatewayAddress{1, "10.20.30.40", 9}));
    EXPECT_EQ(list.GetGateway2SendCount(49999), 2);
}

}  // namespace
