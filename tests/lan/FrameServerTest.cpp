/*
 * Checks the LAN wire format and the frame server without a socket or a clock. The fixture calls
 * the server's connect, receive, disconnect and update entry points itself, and the server answers
 * through a callback that files each message under its connection. A test seats players, makes
 * them ready, moves time on by hand and then looks at what a connection was sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Failure.h"
#include "lockstep/lan/ServerLogicMain.h"
#include "net/lan/LanMessage.h"

namespace {

using namespace LanGame::LanDefing;
using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using MKFrameSync::Server::ServerLogicMain;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Host = 1, Joiner = 2, Third = 3;

TEST(LanMessage, MessagesAreTheBytesThatAPeerExpectsAndRubbishIsRefused) {
    // The first two bytes hold 15, low byte first: the 19 bytes in all less a four-byte head. Then
    // come the type, 0x2710 or 10000, and the main id, 0xC8 or 200.
    const Bytes ready{0x0F, 0, 0x10, 0x27, 0xC8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    Bytes wire, arrived;
    LanMessage::Append(wire, {.mainId = 200, .subId = SUB_C_GAME_READY, .data = NoRecord});
    EXPECT_EQ(wire, ready);

    LanMessage::AppendPing(arrived);
    for (const uint8_t byte : ready) {
        EXPECT_FALSE(LanMessage::Take(arrived));
        arrived.push_back(byte);
    }
    EXPECT_TRUE(LanMessage::Take(arrived).value().Is(200, 0));

    // The length, the type, and the body's length.
    for (const auto& [at, wrong] : {std::pair(0, 3), {2, 0}, {16, 0}, {16, 2}}) {
        // Each case spoils one byte. A body length of 0 or 2 disagrees with the 15 in the head,
        // for example. Take must throw here, whereas a message that is merely incomplete gives
        // nothing and waits.
        Bytes rubbish = ready;
        rubbish[at] = static_cast<uint8_t>(wrong);
        EXPECT_THROW(LanMessage::Take(rubbish), Engine::Failure) << at;
    }

    EXPECT_EQ(Packet::ByteArray(CMD_S_GameConfig{100, 30}), (Bytes{100, 0, 0, 0, 30}));
    Bytes cards{0, 1, 1, 'A', 0, 0, 0, 0x10, 0x27, 0, 0, 44, 1, 0, 0};
    cards.resize(cards.size() + 4 * 4 + 48);
    EXPECT_EQ(Packet::ByteArray(CMD_S_PlayersData{0, {1}, {{"A", 10000, {300}, {}}}}), cards);
}

struct FrameServerTest : testing::Test {
    template <class Record>
    void Say(int connection, int sub, const Record& record, int main = 200) {
        server.OnReceiveData(connection, {.mainId = main, .subId = sub, .data = Packet::ByteArray(record).value()});
    }
    void Say(int connection, CMD_CLIENT sub) { server.OnReceiveData(connection, {.mainId = 200, .subId = sub}); }

    void Sit(int connection, const std::string& name) {
        server.OnConnect(connection);
        Say(connection, SUB_C_PLAYERDATA, CMD_PlayerDataShell{name, 20000, {}, {}});
    }

    // Being ready takes two messages, one under main id 200 and one under 100. With either missing
    // the match does not start, which the first test relies on.
    void GetReady(int connection) {
        Say(connection, SUB_C_GAME_READY);
        Say(connection, 1, CMD_GF_GameOption(), 100);
    }

    void SeatBoth() {
        for (const int connection : {Host, Joiner}) Sit(connection, "A");
        for (const int connection : {Host, Joiner}) GetReady(connection);
    }

    void Start() {
        SeatBoth();
        heard.clear();
    }

    /// Ticks as unevenly as a game does.
    void Run(double seconds) {
        // The clock carries over between calls. At 30 frames a second a frame lasts 0.033, so a
        // tick of 0.021 sometimes brings a frame and sometimes none.
        for (const double end = now + seconds; now < end; now += 0.021) server.OnUpdate(now);
    }

    /// Those messages with this id that the connection has had since it was last asked.
    template <class Record>
    std::vector<Record> Take(int connection, CMD_SERVER sub) {
        std::vector<Record> records;
        // The exchange empties the whole record, so messages with other ids are dropped as well.
        // Two kinds cannot be taken one after the other from the same stretch of play.
        for (const MPInfo& message : std::exchange(heard[connection], {})) {
            if (message.Is(200, sub)) records.push_back(Packet::Deserialize<Record>(message.data).value());
        }
        return records;
    }

    double now = 0;
    // Declared before the server, so it is built earlier and destroyed later than the callback
    // that writes to it.
    std::map<int, std::vector<MPInfo>> heard;
    ServerLogicMain server{[this](int connection, const MPInfo& message) { heard[connection].push_back(message); }};
};

TEST_F(FrameServerTest, TheMatchWaitsForTwoWhoAreReadyAndAThirdHasNoSay) {
    Sit(Host, "Ann");
    GetReady(Host);
    Sit(Joiner, "Bob");
    Say(Joiner, SUB_C_GAME_READY);
    Sit(Third, "Eve");
    GetReady(Third);
    Say(Joiner, SUB_C_PLAYERDATA, CMD_PlayerDataShell{"Impostor", 0, {}, {}});
    EXPECT_EQ(Take<CMD_S_PlayersData>(Third, SUB_S_PLAYERDATA).back().data.at(1).playerName, "Bob");

    server.OnDisconnect(Joiner);
    EXPECT_THAT(Take<CMD_S_PlayersData>(Host, SUB_S_PLAYERDATA).back().chairids, ElementsAre(0));
    // His successor is not ready just because he was.
    Sit(4, "Dan");
    EXPECT_EQ(Take<CMD_S_PlayerChaire>(4, SUB_S_PLAYERCHAIR).at(0).playerchair, 1);
    // Only half of being ready. If Bob's earlier message still counted for chair 1, frames would
    // start here.
    Say(4, 1, CMD_GF_GameOption(), 100);
    Run(1);
    EXPECT_THAT(Take<CMD_S_UpdateFrame>(Host, SUB_S_UPDATE_FRAME), IsEmpty());

    GetReady(4);
    Run(10);
    EXPECT_NEAR(Take<CMD_S_UpdateFrame>(Third, SUB_S_UPDATE_FRAME).size(), 300, 1);
}

TEST_F(FrameServerTest, EveryMatchStartsFromTheSameSeed) {
    SeatBoth();
    EXPECT_EQ(Take<CMD_S_GameConfig>(Joiner, SUB_S_GAME_CONFIG).at(0).RndSeed, 100);
}

TEST_F(FrameServerTest, AHostWhoTriesItAloneNeedsNobodyElse) {
    server.ONEPLAY = true;
    Sit(Host, "Ann");
    GetReady(Host);
    Run(0.1);
    Say(Host, SUB_C_ROUND_END, CMD_RoundEnd{0, WinType::WinChair0});
    EXPECT_EQ(Take<CMD_RoundEnd>(Host, SUB_S_ROUND_END).at(0).winType, WinType::WinChair0);
}

TEST_F(FrameServerTest, KeysAreHeldAndALongResendComesInPieces) {
    Start();
    Say(Joiner, SUB_C_UPDATE_FRAME, CMD_C_UpdateFrame{{2, 1}});
    Say(Joiner, SUB_C_UPDATE_FRAME, CMD_C_UpdateFrame{{2, 0}});
    Run(100);
    const auto updates = Take<CMD_S_UpdateFrame>(Host, SUB_S_UPDATE_FRAME);
    const OneFrame tapped{{{{0, 0}, {2, 1}}}}, held{{{{0, 0}, {2, 0}}}};
    // Newest first: the later input fills frame 1, the earlier one frame 0, and the places before
    // frame 0 repeat it.
    EXPECT_THAT(updates[1].Frames, ElementsAre(held, tapped, tapped, tapped));
    const uint32_t newest = updates.back().CurIndex;

    Say(Host, SUB_C_REQUEST_RETRANSMIT, CMD_C_ReqRetransmit{newest + 1});
    EXPECT_THAT(heard[Host], IsEmpty());
    Say(Host, SUB_C_REQUEST_RETRANSMIT, CMD_C_ReqRetransmit{5});
    const auto pieces = Take<CMD_S_ReUpdateFrame>(Host, SUB_S_REUPDATE_FRMAE);
    ASSERT_EQ(pieces.size(), 2u);
    // A piece holds at most 2000 frames, and 100 seconds make about 3000. Frames 5 to 2004 fill
    // the first piece; the second starts at 2005 and so holds newest - 2004.
    EXPECT_EQ(pieces[0].CurIndex, 2004u);
    EXPECT_EQ(pieces[1].CurIndex, newest);
    EXPECT_EQ(pieces[1].Frames, std::vector(newest - 2004, held));
}

TEST_F(FrameServerTest, ARoundCountsOnlyWhenBothNameItsWinner) {
    using enum WinType;
    Start();
    uint8_t round = 0;
    for (const auto& [hosts, joiners, result] :
         {std::tuple(WinChari1, WinChari1, WinChari1), {WinChair0, WinChari1, NoWin}, {NoStart, NoStart, NoWin}}) {
        Run(1);
        EXPECT_EQ(Take<CMD_S_UpdateFrame>(Host, SUB_S_UPDATE_FRAME).at(0).CurIndex, 0u);
        // A report for the round before, 255 when the round is 0, must not be paired with the
        // host's.
        Say(Joiner, SUB_C_ROUND_END, CMD_RoundEnd{static_cast<uint8_t>(round - 1), hosts});
        Say(Host, SUB_C_ROUND_END, CMD_RoundEnd{round, hosts});
        EXPECT_THAT(heard[Host], IsEmpty());
        Say(Joiner, SUB_C_ROUND_END, CMD_RoundEnd{round++, joiners});
        EXPECT_EQ(Take<CMD_RoundEnd>(Host, SUB_S_ROUND_END).at(0).winType, result);
    }
    server.OnDisconnect(Joiner);
    Run(1);
    EXPECT_TRUE(heard[Host].back().Is(200, SUB_S_GAME_END));
}

}  // namespace
