/*
 * Runs the game server on a thread of its own and plays both seats with scripted clients. Start
 * opens the server, Reserve sets up a table for two users, and BeginMatch takes both through
 * logon, seat and loading. After that StartRound, Report and ExpectRuling make up one round, in
 * this order. The timeouts in rules are an hour unless a test shortens them before starting, so an
 * end that comes early has another cause; timesOver counts how often a table reports its end.
 */
#include <atomic>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lockstep/wire/HeldInput.h"
#include "lockstep/wire/OnlineRecords.h"
#include "net/wire/LoginRecords.h"
#include "server/game/GameServer.h"
#include "support/Eventually.h"
#include "support/LoopThread.h"
#include "support/ScriptedClient.h"

namespace {

using namespace GameRoomDefine;
using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using namespace OnlineGame::Define;
using namespace std::chrono_literals;
using enum WinType;
using testing::ElementsAre;
using testing::IsEmpty;

// The index is the chair, since Reserve passes the users on in this order.
constexpr uint32_t Users[] = {11, 22};
constexpr auto Never = 1h;

struct GameServerTest : testing::Test {
    using Client = std::unique_ptr<ScriptedClient>;

    void Start() {
        // In these tests a user's password is simply his number, so user 11 logs on with "11".
        const auto check = [](uint32_t user, std::string_view digest) { return digest == std::to_string(user); };
        // Port 0 lets the system choose a free port, which the clients then get from Port().
        server.emplace(loop, "127.0.0.1", 0, check, rules);
        thread.emplace(loop);
    }
    std::optional<uint16_t> Reserve(uint32_t first = Users[0], uint32_t second = Users[1]) {
        // The loop runs on another thread, so the server is not called directly from here. The
        // callback may come from there too, which is why timesOver is atomic.
        return thread->Ask([&] { return server->ReserveTable({first, second}, [this] { ++timesOver; }); });
    }

    Client Connect(uint32_t user, const std::string& password, uint16_t kind = 3500) {
        auto client = std::make_unique<ScriptedClient>(server->Port());
        client->Send(1, 2, CMD_GR_LogonUserID{.dwUserID = user, .szPassword = password, .wKindID = kind});
        return client;
    }
    Client LogOn(uint32_t user, UserStatus expected = US_FREE) {
        Client client = Connect(user, std::to_string(user));
        client->Expect(1, 100);
        const auto own = client->Expect<tagMobileUserInfoHead>(3, 100);
        EXPECT_EQ(own.dwUserID, user);
        EXPECT_EQ(own.cbUserStatus, expected);
        client->Await(1, 102);
        return client;
    }
    void SitDown(uint16_t chair) {
        seats[chair] = LogOn(Users[chair]);
        seats[chair]->Send(3, 3, CMD_GR_UserSitDown{0, chair});
        EXPECT_EQ(seats[chair]->Await<CMD_GR_UserStatus>(3, 102).UserStatus.wChairID, chair);
        seats[chair]->Send(100, 1, CMD_GF_GameOption{});
    }
    CMD_S_GameStatus AwaitStatus(int chair) {
        EXPECT_EQ(seats[chair]->Await<CMD_S_GameConfig>(200, 0).FramePerSecond, 20);
        return seats[chair]->Expect<CMD_S_GameStatus>(100, 101);
    }
    CMD_S_GameStatus ComeBack(int chair, UserStatus expected = US_OFFLINE) {
        seats[chair] = LogOn(Users[chair], expected);
        // There is no seat request: the server has kept the chair, and the option message alone
        // brings config and status.
        seats[chair]->Send(100, 1, CMD_GF_GameOption{});
        return AwaitStatus(chair);
    }

    /// Up to the point at which the first round can be asked for.
    void BeginMatch() {
        Start();
        Reserve();
        SitDown(0);
        SitDown(1);
        // The status is awaited only after both have sat down, because a single player gets none.
        for (const int chair : {0, 1}) {
            const CMD_S_GameStatus status = AwaitStatus(chair);
            EXPECT_EQ(status.gameStatus, GameStatus::Ready);
            EXPECT_NE(status.playerStatus, GameStatus::Ready);
            seats[chair]->Send(200, 0, Bytes{0});
        }
        // This comes once both have reported with 200/0.
        for (const Client& seat : seats) seat->Expect(200, 1);
    }
    CMD_S_RoundStart StartRound() {
        // Both have to ask before a round starts. The two start messages must match byte for byte,
        // as both devices play from the same seeds.
        for (const Client& seat : seats) seat->Send(200, 4, Bytes{0});
        const Bytes start = seats[0]->Await(200, 7).data;
        EXPECT_EQ(seats[1]->Await(200, 7).data, start);
        return Packet::Deserialize<CMD_S_RoundStart>(start).value();
    }
    void Report(int chair, WinType verdict) { seats[chair]->Send(200, 5, CMD_C_RoundEnd{{verdict}}); }
    void ExpectRuling(WinType ruling) {
        const auto entry = static_cast<uint8_t>(ruling);
        // The ruling goes to both players and holds the same value for either chair.
        for (const Client& seat : seats) EXPECT_THAT(seat->Await(200, 8).data, ElementsAre(entry, entry));
    }
    CMD_S_ReUpdateFrame Retransmit(int chair, uint32_t first) {
        seats[chair]->Send(200, 2, CMD_C_ReqRetransmit{first});
        seats[chair]->Await(200, 3);
        auto resend = seats[chair]->Expect<CMD_S_ReUpdateFrame>(200, 4);
        seats[chair]->Expect(200, 5);
        return resend;
    }
    void AwaitOver() {
        EXPECT_TRUE(Eventually([this] { return timesOver > 0; }));
    }

    /// No wait runs out unless the test shortens it.
    Server::TableRules rules{1ms, Never, Never, Never, Never, Never};
    std::atomic<int> timesOver = 0;
    // Destruction runs in reverse: the clients go first, then the thread, then the server, and
    // last the loop that both were built with.
    Server::EventLoop loop;
    std::optional<Server::GameServer> server;
    std::optional<LoopThread> thread;
    std::array<Client, 2> seats;
};

TEST_F(GameServerTest, OnlyTheRightUserGetsHisOwnChair) {
    Start();
    const uint16_t table = Reserve().value();
    // Refused are another user's password, an empty one, and the right one with the wrong kind.
    for (const Client& refused : {Connect(11, "22"), Connect(11, ""), Connect(11, "11", 3501)}) {
        refused->Expect(1, 101);
        EXPECT_THAT(refused->AwaitClose(), IsEmpty());
    }
    ScriptedClient hasty(server->Port());
    // A seat request before the logon closes the connection without any answer.
    hasty.Send(3, 3, CMD_GR_UserSitDown{table, 0});
    EXPECT_THAT(hasty.AwaitClose(), IsEmpty());

    const Client stranger = LogOn(33), owner = LogOn(11);
    stranger->Send(3, 3, CMD_GR_UserSitDown{table, 0});
    stranger->Expect(3, 103);
    // These are the opponent's chair, a chair that does not exist and a table that is not his.
    // Unlike a failed logon, such a refusal leaves the connection open, so the right request still
    // works afterwards.
    for (const CMD_GR_UserSitDown& wrong : {CMD_GR_UserSitDown{table, 1}, {table, 2}, {9, 0}}) {
        owner->Send(3, 3, wrong);
        owner->Expect(3, 103);
    }
    owner->Send(3, 3, CMD_GR_UserSitDown{table, 0});
    EXPECT_THAT(owner->Expect(3, 102).data, ElementsAre(11, 0, 0, 0, table, 0, 0, 0, US_SIT, 0));
}

TEST_F(GameServerTest, BothGetTheSameFramesAndKeysAreHeldAcrossRounds) {
    BeginMatch();
    // This key is pressed before the round starts and must already be in its first frame.
    seats[1]->Send(200, 1, UserFrameData{2, 1});
    const int32_t firstSeed = StartRound().UserRoundConfig[0].RndSeed;
    seats[0]->Send(200, 1, UserFrameData{1, 0});

    const OneFrame before{{{{0, 0}, {2, 1}}}}, after{{{{1, 0}, {2, 1}}}};
    std::vector<OneFrame> frames;
    // Runs until the newest frame but one holds chair 0's key and there are at least four frames,
    // so that a full packet has been compared.
    while (frames.size() < 4 || frames[frames.size() - 2] != after) {
        const MPInfo message = seats[0]->Expect(200, 2);
        ASSERT_EQ(seats[1]->Expect(200, 2).data, message.data);
        const auto update = Packet::Deserialize<CMD_S_UpdateFrame>(message.data).value();
        ASSERT_EQ(update.CurIndex, frames.size());
        frames.push_back(update.Frames[0]);
        // Frames[0] is the newest and a higher age lies further back. Early in the round fewer
        // than four frames exist, so just those are compared.
        for (size_t age = 0; age < std::min<size_t>(4, frames.size()); ++age) {
            EXPECT_EQ(update.Frames[age], frames.rbegin()[age]);
        }
    }
    EXPECT_THAT(frames, testing::Each(testing::AnyOf(before, after)));
    const CMD_S_ReUpdateFrame resend = Retransmit(1, 1);
    // The round runs on in the meantime, so the resend may be longer than what was collected; its
    // beginning is what has to agree.
    EXPECT_TRUE(std::equal(frames.begin() + 1, frames.end(), resend.Frames.begin()));
    EXPECT_THAT(Retransmit(1, UINT32_MAX).Frames, IsEmpty());

    Report(0, WinChari1);
    Report(1, WinChari1);
    ExpectRuling(WinChari1);
    EXPECT_THAT(seats[0]->Settle(), IsEmpty());
    EXPECT_THAT(Retransmit(0, 0).Frames, IsEmpty()) << "the old round's frames must not enter the next";

    const CMD_S_RoundStart second = StartRound();
    EXPECT_EQ(second.RoundIndex, 1);
    EXPECT_NE(second.UserRoundConfig[1].RndSeed, firstSeed);
    const auto update = seats[0]->Expect<CMD_S_UpdateFrame>(200, 2);
    EXPECT_EQ(update.CurIndex, 0);
    // No key was sent since the first round, yet both are in the very first frame of the second.
    EXPECT_EQ(update.Frames[0], after);
}

TEST_F(GameServerTest, ARoundNeedsTwoEqualVerdictsAndAMatchHasAtMost45) {
    BeginMatch();
    const std::array<WinType, 3> cases[] = {{WinChair0, WinChair0, WinChair0},
                                            {WinChair0, WinChari1, NoWin},
                                            {NoStart, NoStart, NoWin},
                                            {WinType{9}, WinType{9}, NoWin}};
    for (int round = 0; round < 45; ++round) {
        const auto [first, second, ruling] = cases[round % std::size(cases)];
        // A verdict between two rounds must be ignored. It travels ahead of this player's request
        // for the round, so it surely arrives before the start.
        Report(1, WinChari1);
        EXPECT_EQ(StartRound().RoundIndex, round);
        Report(0, first);
        // The first verdict counts, and this later one must not replace it. In the first case the
        // ruling stays WinChair0, although chair 0 now names the other side.
        Report(0, WinChari1);
        Report(1, second);
        ExpectRuling(ruling);
    }
    for (const Client& seat : seats) seat->Expect(200, 6);
    AwaitOver();
}

TEST_F(GameServerTest, ALoneVerdictDecidesNothing) {
    rules.verdict = 5ms;
    BeginMatch();
    StartRound();
    Report(0, WinChair0);
    ExpectRuling(NoWin);
}

TEST_F(GameServerTest, ADeviceThatIsOutOfStepCallsTheRoundOffAtOnce) {
    // With an hour to wait, the ruling can come only from the NoWin verdict itself, without the
    // other player's.
    rules.verdict = 1h;
    BeginMatch();
    StartRound();
    Report(1, NoWin);
    ExpectRuling(NoWin);
}

TEST_F(GameServerTest, APlayerWhoComesBackFindsHisRound) {
    BeginMatch();
    StartRound();
    Report(0, WinChair0);
    Report(1, WinChair0);
    ExpectRuling(WinChair0);
    const int32_t seed = StartRound().UserRoundConfig[1].RndSeed;

    seats[1]->Close();
    EXPECT_EQ(seats[0]->Await<CMD_GR_UserStatus>(3, 102).UserStatus.cbUserStatus, US_OFFLINE);
    // This verdict is given while the opponent is away and has to last until he is back and
    // reports the same.
    Report(0, WinChari1);
    CMD_S_GameStatus status = ComeBack(1);
    EXPECT_EQ(status.gameStatus, GameStatus::RoundPlaying);
    EXPECT_EQ(status.roundData.curRoudIndex, 1);
    EXPECT_EQ(status.roundData.userRoundResults[0][1].winType, WinChair0);
    EXPECT_EQ(status.roundData.userRoundConfigs[1].RndSeed, seed);
    EXPECT_THAT(Retransmit(1, 0).Frames, testing::Not(IsEmpty()));
    Report(1, WinChari1);
    ExpectRuling(WinChari1);

    // This time the server has not noticed the loss.
    seats[1]->Send(200, 4, Bytes{0});
    seats[1]->Settle();
    const Client dead = std::move(seats[1]);
    status = ComeBack(1);
    EXPECT_TRUE(dead->Expect<CMD_CM_SystemMessage>(1000, 1).type & SMT_EJECT);
    dead->AwaitClose();
    EXPECT_EQ(status.gameStatus, GameStatus::RoundWaiting);
    EXPECT_NE(status.playerStatus, GameStatus::RoundWaiting);
    EXPECT_EQ(StartRound().RoundIndex, 2);
    EXPECT_EQ(timesOver, 0);
}

struct Departure : GameServerTest, testing::WithParamInterface<std::string> {};

TEST_P(Departure, EndsTheMatchOnceAndFreesTheTable) {
    // The wait is shortened for this case alone; in the others the departure itself must end the
    // match.
    if (GetParam() == "StaysAway") rules.reconnect = 5ms;
    BeginMatch();
    StartRound();
    if (GetParam() == "StaysAway") seats[1]->Close();
    if (GetParam() == "StandsUp") seats[1]->Send(3, 4, CMD_GR_UserStandUp{1, 1, 1});
    if (GetParam() == "ReportsTheEnd") seats[1]->Send(200, 3, CMD_C_GameEnd{.winType = 2, .winGold = 1'000'000});
    if (GetParam() == "GetsAnotherTable") Reserve(Users[1], 33);
    seats[0]->Await(200, 6);
    AwaitOver();

    for (const Client& seat : seats) seat->Send(3, 4, CMD_GR_UserStandUp{1, 0, 1});
    uint32_t user = 100;
    // Each try uses two new users, first 102 and 103, until a pair is given table 1, the one named
    // in the stand-up messages.
    EXPECT_TRUE(Eventually([&] { return user += 2, Reserve(user, user + 1) == 1; }));
    // Standing up after the end must not count as a second end.
    EXPECT_EQ(timesOver, 1);
}

// The parameter becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, Departure, testing::Values("StaysAway", "StandsUp", "ReportsTheEnd", "GetsAnotherTable"),
                         [](const auto& test) { return test.param; });

TEST_F(GameServerTest, OneWhoWasAwayLearnsOfTheEnd) {
    BeginMatch();
    seats[1]->Close();
    seats[0]->Send(3, 4, CMD_GR_UserStandUp{1, 0, 1});
    AwaitOver();
    // The server still knows the player after the match is over, and tells him so instead of
    // refusing him.
    EXPECT_EQ(ComeBack(1).gameStatus, GameStatus::End);
    seats[1]->Expect(200, 6);
}

TEST_F(GameServerTest, NoMatchBeginsWithOnePlayer) {
    Start();
    Reserve();
    SitDown(0);
    EXPECT_THAT(seats[0]->Settle(), IsEmpty());
    // Giving the missing player another table calls the first one off, and the one who waits is
    // told with 3/103.
    Reserve(Users[1], 33);
    seats[0]->Expect(3, 103);
    AwaitOver();
}

TEST_F(GameServerTest, TablesAndConnectionsThatNobodyUsesAreGivenUp) {
    // One wait is for a table at which nobody sits down, the other for a connection that never
    // logs on.
    rules.gathering = rules.logon = 5ms;
    Start();
    Reserve();
    AwaitOver();
    ScriptedClient(server->Port()).AwaitClose();
}

TEST(HeldInput, ATapBetweenTwoFramesStillGetsAFrame) {
    MKFrameSync::Network::HeldInput input;
    input.Set({1, 1});
    input.Set({2, 1});
    input.Set({2, 0});
    // The first field simply takes its newest value, 2, while the short SkillStatus of 1 is held
    // for one frame before the 0 follows.
    EXPECT_EQ(input.NextFrame(), (UserFrameData{2, 1}));
    EXPECT_EQ(input.NextFrame(), (UserFrameData{2, 0}));

    // Of these 101 changes most are skipped, so that the third frame already shows the newest.
    for (uint8_t count = 0; count <= 100; ++count) input.Set({0, count});
    input.NextFrame();
    input.NextFrame();
    EXPECT_EQ(input.NextFrame().SkillStatus, 100) << "a flood of keys builds up no lag";
}

}  // namespace
