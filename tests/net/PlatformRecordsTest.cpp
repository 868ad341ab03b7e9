/*
 * Compares login and profile records with bytes laid down by hand, so that a mistake in the codec
 * cannot hide behind its own inverse. Most records go through ExpectWire, which checks the
 * serialized form against a Wire, reads it back and then tries it one byte short. Expected sizes
 * are separate literals, which check the hand-made bytes too. The last test follows a large
 * profile change as it is split, sent through the codec, applied piece by piece and joined again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/wire/LoginRecords.h"
#include "net/wire/ProfileChanges.h"

namespace {

using namespace KestovaTCP;
using MKBasic::Net::Bytes;
using MKBasic::Net::Packet;

/// Bytes as a peer would put them down, without the codec.
struct Wire {
    // Puts down the lowest `width` bytes, low byte first: 0x0605 in two bytes becomes 05 06. The
    // shift keeps the sign, so -3 in eight bytes is FD followed by seven FF. The width must not
    // exceed 8, the size of the value.
    Wire& Number(int64_t value, int width) {
        for (int byte = 0; byte < width; ++byte) bytes.push_back(static_cast<uint8_t>(value >> 8 * byte));
        return *this;
    }
    Wire& Ints(std::initializer_list<int32_t> values) {
        for (const int32_t value : values) Number(value, 4);
        return *this;
    }
    /// Filled up with zeros to `units`.
    Wire& Text(std::string text, size_t units, int width = 2) {
        // Pads a short text but would also cut a long one, so `units` has to count the closing
        // zero where the format has one: "ab" in 3 units is 6 bytes at the default width.
        text.resize(units);
        for (const char letter : text) Number(letter, width);
        return *this;
    }

    Bytes bytes;
};

template <class Record>
void ExpectWire(const Record& record, const Wire& wire, size_t size) {
    EXPECT_EQ(wire.bytes.size(), size);
    EXPECT_EQ(Packet::ByteArray(record), wire.bytes);
    EXPECT_EQ(Packet::ByteArray(Packet::Deserialize<Record>(wire.bytes).value()), wire.bytes);
    // A record that lacks its last byte must be refused, not read with a shortened or zeroed last
    // field.
    EXPECT_FALSE(Packet::Deserialize<Record>(std::span(wire.bytes).first(size - 1)));
}

TEST(PlatformRecords, LogonsAndNoticesAreTheBytesThatAPeerExpects) {
    const std::string machine(32, 'm'), digest(32, 'd');
    // The same 32 letters fill a 32-unit field without a closing zero the first time and take 33
    // units with one the second. In all 2 + 8 + 1 + 64 + 4 + 66 + 8 = 153.
    ExpectWire(CMD_MB_LogonVistor{0xFFFF, 0x01010000, 0, 16, machine, 7, machine, 3, 0},
               Wire()
                   .Number(0xFFFF, 2)
                   .Ints({0x01010000, 0})
                   .Number(16, 1)
                   .Text(machine, 32)
                   .Ints({7})
                   .Text(machine, 33)
                   .Ints({3, 0}),
               153);
    ExpectWire(CMD_GP_C_LogonAccount{1, 2, 16, "ab", digest, machine, 4},
               Wire().Ints({1, 2}).Number(16, 1).Text("ab", 3).Text(digest, 33).Text(machine, 33).Ints({4}), 151);
    ExpectWire(CMD_GP_C_BindAccount{9, "ab", digest, "Al", machine, 4},
               Wire().Ints({9}).Text("ab", 3).Text(digest, 33).Text("Al", 3).Text(machine, 33).Ints({4}), 152);

    Wire success;
    success.Ints({1, 2}).Number(3, 1).Number(4, 2).Text("a", 2).Text("n", 2).Text("", 1).Text("img", 4, 1);
    // The list {5, 6} goes out behind a 16-bit count of 2, and 0x0605 with its low byte first is
    // 5, then 6. The empty string before it still costs its closing zero.
    success.Number(2, 2).Number(0x0605, 2).Number(7, 8).Number(8, 8).Number(9, 8);
    ExpectWire(CMD_MB_LogonSuccess{1, 2, 3, 4, "a", "n", "", "img", {5, 6}, 7, 8, 9}, success, 53);
    // This text takes 128 units however short it is, 4 + 256 = 260 bytes, while the one below ends
    // at its closing zero, 4 + 6 = 10.
    ExpectWire(CMD_GP_OperateSuccess{1, "ok"}, Wire().Ints({1}).Text("ok", 128), 260);
    ExpectWire(CMD_GP_OperateFailure{1, "no"}, Wire().Ints({1}).Text("no", 3), 10);
    ExpectWire(CMD_CM_SystemMessageNew{0x402, "out"}, Wire().Number(0x402, 2).Text("out", 4), 10);
    // The four bytes for "u" are the letter, its closing zero and one zero for each of the two
    // empty strings.
    ExpectWire(CMD_GP_UpdateNotify{1, 2, 3, 4, "u", "", "", "w"},
               Wire().Number(0x030201, 3).Ints({4}).Text("u", 4, 1).Text("w", 2, 1), 13);
}

TEST(PlatformRecords, AProfileAndAChangeOrderTheirBlocksDifferently) {
    const RoleData::Role growth{.id = 20000, .type = 1, .value = 5};
    const TalentSkillData::TalentItem talent{.roleID = 20000, .skillPos = 2, .talentSkillID = 77};
    // 66 + 4 + 45 = 115 bytes, which stand before the talents in a profile but after them in a
    // change.
    const auto account = [](Wire& wire) { wire.Text("", 66, 1).Ints({42}).Text("", 45, 1); };

    UserData profile;
    profile.playerData = {"Al", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    profile.standingsData.springCounts = 3;
    profile.roleData.roleList = {growth};
    profile.probationSkinData.probationSkinList = {{.kind = 2, .time = -3, .isPossess = 1}};
    profile.accountData.userid = 42;
    profile.talentSkillData.talentItemList = {talent};
    profile.superLeagueData.winBoxState = 10203;
    Wire whole;
    whole.Text("Al", 65).Ints({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}).Number(15, 8).Ints({0, 0, 0, 3, 0});
    whole.Ints({0, 0, 0}).Ints({1, 20000, 1, 5}).Ints({1, 2}).Number(-3, 8).Ints({1});
    account(whole);
    whole.Ints({0}).Ints({1, 20000, 2, 77}).Ints({0, 0, 0, 0, 0, 0, 10203, 0, 0});
    // 393 bytes is the profile with empty lists, their 4-byte counts included. One role adds 12,
    // one skin 16 and one talent 12.
    ExpectWire(profile, whole, 393 + 12 + 16 + 12);

    UserDataChange change;
    change.changeType = UserDataType_Goods | UserDataType_Account | UserDataType_RoleTalent;
    change.goodsDataChange = {.insert = {{1, 2}}, .del = {{3, 4}}, .update = {{5, -6}}};
    change.talentSkillDataChange.update = {talent};
    change.accountData.userid = 42;
    // Filled in but not flagged in changeType, so it must not go out: the expected bytes have no
    // block for it.
    change.roleDataChange.insert = {growth};
    Wire delta;
    // 656 is the three flags combined. Goods follow as three lists of one entry each, then talents
    // as two empty lists and one update.
    delta.Ints({656}).Ints({1, 1, 2, 1, 3, 4, 1, 5, -6}).Ints({0, 0, 1, 20000, 2, 77});
    account(delta);
    ExpectWire(change, delta, 179);

    // The game's id of a change comes last, so that a peer that does not know it still reads what comes before.
    const Bytes known = delta.bytes;
    // With a zero id the change ended at 179 bytes; a nonzero one adds 8.
    change.recordId = 0x0102030405060708;
    delta.Number(0x0102030405060708, 8);
    EXPECT_EQ(Packet::ByteArray(change), delta.bytes);
    EXPECT_EQ(Packet::Deserialize<UserDataChange>(delta.bytes).value().recordId, change.recordId);
    EXPECT_EQ(Packet::Deserialize<UserDataChange>(known).value().recordId, 0u);
}

TEST(PlatformRecords, ALargeChangeGoesInPiecesThatFitAndAddUpToIt) {
    UserData start;
    // The change adds 1 to this, and the expected sum wraps round to INT32_MIN.
    start.playerData.playerGold = INT32_MAX;
    start.probationSkinData.probationSkinList = {{.kind = 1, .time = 5}, {.kind = 2, .time = 5}};
    UserDataChange change;
    change.changeType = UserDataType_Base | UserDataType_Skin | UserDataType_RoleTalent;
    change.playerData.playerGold = 1;
    change.probationSkinDataChange.del = {{.kind = 1}};
    // Kind 2 is there already with time 5. The insert replaces it with 100 and the 3000 updates
    // then add 1 each, which makes 3100 and not 3105.
    change.probationSkinDataChange.insert = {{.kind = 2, .time = 100}};
    change.probationSkinDataChange.update.assign(3000, {.kind = 2, .time = 1});
    // An update that matches no skin of the profile must not create one.
    change.probationSkinDataChange.update.push_back({});
    change.talentSkillDataChange.insert = {{1, 2, 3}};

    UserData piecewise = start, rejoined = start;
    UserDataChange joined;
    // TakeMessageful takes a part out of `change`, flags included, so the loop ends once no flag
    // is left. Applying the pieces singly and applying their sum must give the same profile.
    while (change.changeType != UserDataType_Null) {
        const auto piece = Packet::Deserialize<UserDataChange>(Packet::ByteArray(TakeMessageful(change)).value());
        Apply(piecewise, *piece);
        Append(joined, *piece);
    }
    Apply(rejoined, joined);

    UserData expected;
    expected.playerData.playerGold = INT32_MIN;
    expected.probationSkinData.probationSkinList = {{.kind = 2, .time = 3100}};
    expected.talentSkillData.talentItemList = {{1, 2, 3}};
    EXPECT_EQ(Packet::ByteArray(piecewise), Packet::ByteArray(expected));
    EXPECT_EQ(Packet::ByteArray(rejoined), Packet::ByteArray(expected));
}

}  // namespace
