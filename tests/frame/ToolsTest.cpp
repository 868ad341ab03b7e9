/*
 * Covers the helper functions: cooldowns, random picks, digests and byte conversions, written
 * amounts, parsing and checks, addresses and the folder for downloaded content. Most cases are
 * plain input and output pairs at the edges of a rule. The cooldown and download tests also depend
 * on state that outlasts a single call, so the order of their lines matters.
 */
#include "engine/platform/Network.h"
#include "frame/helpers/CDMgr.h"
#include "frame/helpers/CommonTool.h"
#include "frame/helpers/GameUtils.h"
#include "frame/helpers/gameutils/Amounts.h"
#include "frame/helpers/gameutils/Bits.h"
#include "frame/helpers/gameutils/HotUpdate.h"
#include "frame/helpers/gameutils/IDCard.h"
#include "frame/helpers/gameutils/Images.h"
#include "frame/helpers/gameutils/Texts.h"
#include "support/EngineTest.h"

namespace {

using namespace MKBasic::Common;
using namespace GameUtils;
using namespace std::literals;
using testing::ElementsAre;

using ToolsTest = EngineTest;

TEST_F(ToolsTest, CooldownRunsOnRealTimeAndMayBeRestartedByItsListener) {
    std::vector<std::string> ended;
    CDMgr::Instance().OnCDOver.Add([&](const std::string& key) {
        ended.push_back(key);
        // Only the first end starts a new cooldown, from inside the notification itself; without
        // the size check the key would be restarted each time it ended.
        if (ended.size() == 1) CDMgr::SetCD(key, 10);
    });
    Time::SetScale(0);
    CDMgr::SetCD("kick", 0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(CDMgr::Percent("kick"), 0.5, 0.001);
    StepSeconds(1);
    EXPECT_TRUE(CDMgr::HaveCD("kick"));

    // Setting zero on a running cooldown ends it and tells the listener, which is the second
    // "kick". For a key that has no cooldown it reports nothing.
    CDMgr::SetCD("kick", 0);
    CDMgr::SetCD("unknown", 0);
    CDMgr::SetCD("smash", 0.1f);
    StepSeconds(1);
    EXPECT_THAT(ended, ElementsAre("kick", "kick", "smash"));
    EXPECT_EQ(CDMgr::LeftTime("smash"), 0);
}

TEST_F(ToolsTest, ScaledPictureBlendsNeighbours) {
    const Bitmap scaled = ScaleTexure({2, 1, {0, 0, 0, 255, 100, 0, 0, 255}}, 4, 2);
    // Column 1 of 4 falls at 1 * 2 / 4 = 0.5 in the source, halfway between 0 and 100. Column 3
    // falls at 1.5, past the last pixel's centre, and takes that pixel's value unblended.
    EXPECT_EQ(scaled.At(1, 1)[0], 50);
    EXPECT_EQ(scaled.At(3, 1)[0], 100);
}

TEST_F(ToolsTest, RandomPicksKeepToTheirWeightsAndNeverRepeat) {
    // Five picks from a range of exactly five numbers: one repeat would leave another number out.
    // The upper bound 10 is excluded.
    EXPECT_THAT(CommonTool::RandomNums(5, 10, 5), testing::UnorderedElementsAre(5, 6, 7, 8, 9));
    EXPECT_THROW(CommonTool::RandomNums(2, 3), Failure);
    // With no weight at all the last index is returned.
    EXPECT_EQ(CommonTool::RandomNumArr({0, 0, 0}), 2);

    std::vector<int> picks(4);
    for (int draw = 0; draw < 4000; ++draw) ++picks[CommonTool::RandomNumArr({0, 3, 1, 0})];
    // A weight of 3 out of 4 gives 3000 of 4000 draws. The standard deviation is about 27, so a
    // margin of 120 rarely fails by chance.
    EXPECT_NEAR(picks[1], 3000, 120);
    EXPECT_EQ(picks[1] + picks[2], 4000);
}

TEST_F(ToolsTest, DigestsAndFieldsAreWhatThePeersExpect) {
    EXPECT_EQ(GetMD5Chars("abc"), u"900150983cd24fb0d6963f7d28e17f72");
    // Empty text gives an empty result, not the digest of zero bytes.
    EXPECT_EQ(GetMD5Chars(""), u"");
    // A character outside ASCII counts as a single question mark before hashing, so different
    // texts can share a digest.
    EXPECT_EQ(GetMD5String("a金"), GetMD5String("a?"));
    EXPECT_EQ(GetMachineID(), ToUtf8(GetMachineIDChar()));

    // The sv suffix keeps the zero and the letter behind it in the view, so the cut is made by
    // CharToString and not by the literal.
    EXPECT_EQ(CharToString(u"ab\0c"sv), "ab");
    EXPECT_EQ(CharToString(u"abc"), "abc");
    EXPECT_EQ(ByteToString(std::vector<uint8_t>{0x41, 0xC3, 0}, true), "A?");
    EXPECT_THAT(StringToByte("aé"), ElementsAre(0x61, 0xE9));
    // Each character becomes one byte: é fits as 0xE9, while this one lies above 0xFF and is
    // refused.
    EXPECT_THROW(StringToByte("金"), Failure);
    EXPECT_EQ(GetFrameVersion(), 0x06060003u);
    // The first part of the address lands in the lowest byte, and 200, or 0xC8, in the highest.
    EXPECT_EQ(IPToUInt32("1.2.3.200"), 0xC8030201u);
}

TEST_F(ToolsTest, AmountsAndNamesAreWrittenOut) {
    // Shortened amounts are cut, not rounded: 120456.78 becomes 12.04 and not 12.05 in units of
    // ten thousand. SubString counts a Chinese character as two columns, so "a金币" is 5 wide and
    // fits a limit of 5 but not 4.
    const std::pair<std::string, std::string> cases[] = {
        {ToMoneyString(-12345678), "-1234,5678"},
        {ExceptMoneyString("¥12,345"), "1,2345"},
        {GameScoreToNum(123456789), "1,234,567"},
        {MoneyGetStr(999999), "999999"},
        {MoneyGetStr(99999999), "9999.9萬"},
        {MoneyGetStr(-129999999), "-1.2億"},
        {GameScoreToStrMinute(-5, true), "-0.05"},
        {Money2StrMinute(123456.78, false), "123456.78"},
        {Money2StrMinute(120456.78, true), "12.04萬"},
        {SwitchScoreString("1,0005"), "壹万零伍"},
        {SwitchScoreString("100002030"), "壹亿零贰仟零叁拾"},
        {SwitchScoreString("00"), "零"},
        {SubString("a金币", 4), "a金..."},
        {SubString("a金币", 5), "a金币"},
        {NamePlayRestrict("/éabc", 2), "éab.."},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(ToolsTest, NumbersAreTakenApartAndChecked) {
    EXPECT_THAT(String2Int("[1,x,-3]", ',', {"[", "]"}), ElementsAre(1, -3));
    EXPECT_EQ(GetHexadecimalValue("fF"), 255u);
    EXPECT_EQ(GetHexadecimalValue("fg"), 0u);
    // Bit 31 is the sign bit of an int, so the value turns negative and the bit must still read as
    // set.
    EXPECT_TRUE(GetBitValue(SetBitValue(0, 31, true), 31));
    EXPECT_THROW((void)SetBitValue(uint8_t{}, 8, true), Failure);

    for (const char* id : {"11010519491231002X", "110105491231002"}) EXPECT_TRUE(CheckIDCard(id)) << id;
    // In order: a wrong check digit, an unknown region, the 30th of February and an empty text.
    for (const char* id : {"110105194912310021", "990105491231002", "110105490230002", ""}) {
        EXPECT_FALSE(CheckIDCard(id)) << id;
    }
}

TEST_F(ToolsTest, RandomNicksKeepToTheirLengthAndAlphabet) {
    for (int nick = 0; nick < 200; ++nick) {
        // The upper length 6 is excluded, and the alphabet has no small z.
        EXPECT_THAT(RangeNick::RangeANick(3, 6), testing::MatchesRegex("[*.?@A-Za-y]{3,5}"));
    }
}

TEST_F(ToolsTest, AnAddressIsTheSameAsTextAndAsNumberOnAnyHost) {
    const std::vector<Network::Address> literal = Network::LookUp("127.0.0.2");
    ASSERT_EQ(literal.size(), 1u);
    EXPECT_EQ(literal[0].text, "127.0.0.2");
    EXPECT_EQ(literal[0].firstBytes, 0x0200007Fu);

    EXPECT_EQ(CommonTool::LocalIPUInt(), IPToUInt32(CommonTool::LocalIPStr()));
    // The answer depends on the machine that runs the test, so only the set of possible answers is
    // checked.
    EXPECT_THAT(GetNetType(), testing::AnyOf("WIFI", "4G", "UnKnow"));
}

TEST_F(ToolsTest, DownloadedContentIsFoundOnlyOnceItIsThere) {
    const TemporaryFolder data;
    Restart(data.Path());
    SetHotSeverURL("http://example.test/content");
    // This text is not accepted as an address, so the earlier one stays, completed with the
    // platform's folder and a closing slash.
    SetHotSeverURL("elsewhere");
    EXPECT_EQ(GetHotSeverURL(), "http://example.test/content/Linux/");

    EXPECT_EQ(XAssetGetBundlePath("dot.png"), "");
    SaveImage({1, 1, {0, 0, 0, 255}}, GetHotLocalPath() + "dot.png");
    EXPECT_EQ(XAssetGetBundlePath("dot.png"), GetHotLocalPath());
    // Leaves the temporary folder before it goes out of scope at the end of the test.
    Restart();
}

}  // namespace
