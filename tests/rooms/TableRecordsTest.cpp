/*
 * Pins down the byte layout of the records that client and server exchange: ExpectBytes packs a
 * record and compares its size and all its bytes, and the last test unpacks input that is cut
 * short or claims too much. Numbers are stored with the low byte first, for example 3500 as AC 0D.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lockstep/wire/OnlineRecords.h"
#include "rooms/wire/JoinGameRecords.h"
#include "rooms/wire/ServerListRecords.h"
#include "rooms/wire/TableRecords.h"

namespace {

using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using namespace OnlineGame::Define;

/// The record is `size` bytes, all 0 but for the runs that are given by their offsets.
template <class T>
void ExpectBytes(const T& record, size_t size, const std::map<size_t, Bytes>& runs) {
    // A run has to end within the size, as the copy does not grow the vector. Bytes that are not
    // listed must be 0, so a field of the wrong width shows up as a shift or a wrong length.
    Bytes expected(size);
    for (const auto& [offset, run] : runs) std::copy(run.begin(), run.end(), expected.begin() + offset);
    EXPECT_EQ(Packet::ByteArray(record), expected) << typeid(T).name();
}

TEST(TableRecords, AreTheBytesThatAPeerExpects) {
    ExpectBytes(tagGameKind{.wKindID = 1, .nVersionMB = 2, .szProcessName = "p"}, 158,
                {{6, {1}}, {26, {2}}, {94, {'p'}}});
    ExpectBytes(tagGameServer{.wKindID = 3500, .wServerID = 1, .wServerPort = 2, .szServerAddr = "h", .nSizeConfig = 3},
                182, {{0, {0xAC, 0x0D}}, {6, {1, 0, 2}}, {20, {'h'}}, {180, {3}}});
    // The 1 after the 4 is the number of gateways, which the packing adds from the list itself.
    ExpectBytes(CMD_GP_GatewayServer2{PlatformServerType::PlatformServerType_Game, 1, {2, 3, 4, {{5, 6, 7}}}}, 17,
                {{0, {5, 1, 0, 2, 0, 3, 0, 4, 1, 5, 0, 6, 0, 0, 0, 7}}});
    // The inner block follows its own length: 8 bytes and 26 make 34, and its offset 9 ends up at
    // 17.
    ExpectBytes(CMD_GP_C_RequestJoinGame{1, 2, Packet::ByteArray(RequestJoinGameCustomData{.nScore = 3}).value()}, 34,
                {{0, {1, 0, 2}}, {6, {26}}, {17, {3}}});
    // The text takes two bytes a character and a closing zero, so 7 bytes and 4 make 11.
    ExpectBytes(CMD_GP_S_RequestJoinGame{ResultType_Private::ResultType_Private_Playing, 1, 2, 3, "a"}, 11,
                {{0, {24, 1, 0, 2, 0, 3, 0, 'a'}}});

    ExpectBytes(
        CMD_GR_LogonUserID{.dwUserID = 1, .szPassword = "p", .szMachineID = "m", .nTypeDevice = 16, .wKindID = 2}, 159,
        {{12, {1}}, {16, {'p'}}, {82, {'m'}}, {148, {16, 2}}});
    ExpectBytes(CMD_GR_UserSitDown{1, 2}, 70, {{0, {1, 0, 2}}});
    ExpectBytes(CMD_GR_UserStandUp{1, 2, 3}, 5, {{0, {1, 0, 2, 0, 3}}});
    ExpectBytes(tagMobileUserInfoHead::Of(1, {2, 3, GameRoomDefine::US_PLAYING}), 117,
                {{4, {1}}, {41, {2, 0, 3, 0, 5}}});
    ExpectBytes(CMD_GR_UserScore{1, {.lScore = 2}, {.Reason = 3}}, 134, {{0, {1}}, {4, {2}}, {80, {3}}});
    ExpectBytes(CMD_GR_TableInfo{{{1, 2, TableStatus::TableStatus_Playing}}}, 5, {{0, {1, 0, 1, 2, 3}}});
    // Here the text has a length in front, counted in characters, and no closing zero: 2 + 2 + 4
    // bytes.
    ExpectBytes(CMD_CM_SystemMessage{0x202, "ab"}, 8, {{0, {2, 2, 2, 0, 'a', 0, 'b'}}});
}

TEST(TableRecords, ThoseOfAMatchAreTheBytesThatAPeerExpects) {
    ExpectBytes(CMD_GF_GameOption{}, 9, {{1, {0xCB, 0x19}}, {7, {8, 1}}});
    const std::vector<OneFrame> round{{{{{1, 0}, {0, 4}}}}, {{{{2, 1}, {0, 0}}}}};
    // The newest frame comes first. With just two frames played, the slots left over repeat the
    // oldest one.
    ExpectBytes(CMD_S_UpdateFrame::NewestOf(round), 20,
                {{0, {1, 0, 0, 0, 2, 1, 0, 0, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 0, 4}}});
    ExpectBytes(CMD_S_ReUpdateFrame::From(round, 1), 10, {{0, {1, 0, 0, 0, 1, 0, 2, 1}}});
    // From frame 1 on there are 2001 frames, but a resend holds at most 2000, which is 0x07D0: 4 +
    // 2 + 2000 * 4 = 8006 bytes.
    ExpectBytes(CMD_S_ReUpdateFrame::From(std::vector<OneFrame>(2002), 1), 8006, {{0, {1, 0, 0, 0, 0xD0, 7}}});
    ExpectBytes(CMD_C_GameEnd{2, 1, 5, {9, 12}}, 10, {{0, {2, 1, 5, 0, 0, 0, 9, 0, 12}}});

    CMD_S_GameStatus status{GameStatus::RoundPlaying, GameStatus::Ready, {.curRoudIndex = 2}};
    status.roundData.userRoundResults[1][0].winType = WinType::WinChari1;
    status.roundData.userRoundConfigs[2].RndSeed = 7;
    // Three bytes, 45 rounds of two results and 45 configs of 4 bytes make 273. Result [1][0] is
    // at 3 + 2 = 5 and config 2 at 93 + 8 = 101.
    ExpectBytes(status, 273, {{0, {3, 1, 2, 0, 0, 2}}, {101, {7}}});
    ExpectBytes(CMD_S_RoundStart{2, status.roundData.userRoundConfigs}, 181, {{0, {2}}, {9, {7}}});
}

TEST(TableRecords, ListsKeepWhatIsWholeAndAllowed) {
    // A server takes 182 bytes, so 400 hold two of them, and the 36 left over are dropped.
    EXPECT_EQ(Packet::Deserialize<GameServerList>(Bytes(400)).value().servers.size(), 2);
    EXPECT_TRUE(Packet::Deserialize<GameServerList>({}).value().servers.empty());
    // The count reads 2001, one above the limit, and yields no frames.
    EXPECT_TRUE(Packet::Deserialize<CMD_S_ReUpdateFrame>(Bytes{0, 0, 0, 0, 0xD1, 7}).value().Frames.empty());
    // The length reads 0x0401 characters where one follows, so the text is empty while the type
    // survives.
    const auto notice = Packet::Deserialize<CMD_CM_SystemMessage>(Bytes{2, 0, 1, 4, 'a', 0}).value();
    EXPECT_EQ(notice.type, 2);
    EXPECT_EQ(notice.text, "");
}

}  // namespace
