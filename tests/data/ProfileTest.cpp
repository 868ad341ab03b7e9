/*
 * Checks the player's stored data by calling the profile, league and reward code directly on a
 * started game, with few taps. Each test has a folder of its own, and RestartGame starts again
 * from that folder with the date kept, so what is read afterwards must have been saved. User(),
 * Stored() and League() look their object up on every call, so no reference needs to survive a
 * restart. Tests move the calendar themselves, and the daily, weekly and expiry rules take effect
 * only when the matching update or event is called.
 */
#include <fstream>

#include "data/GameAwardData.h"
#include "data/GameConfigMgr.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "game/popups/RoleGrade.h"
#include "support/GameTest.h"

using namespace Kestova;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Tables = GameConfigMgr;

namespace {

class ProfileTest : public GameTest {
protected:
    ProfileTest() { StartGame(folder.Path()); }
    // Runs before `folder` is destroyed, so the game has let go of its files when they are
    // removed.
    ~ProfileTest() override { Restart(); }

    static UserData& User() { return UserData::Instance(); }
    static PlayerData& Stored() { return *User().MyRoleData; }
    static SuperLeagueData& League() { return SuperLeagueData::Instance(); }

    /// The 3rd is a Tuesday.
    static void OnMarch(int day) {
        Calendar::Set(DateTime::Of(2026, 3, day, 12));
        League().DetectionDataUpdate();
    }

    void RestartGame() {
        // The date is carried over the restart, so that a check for a new day or week does not
        // mistake the restart for one.
        const DateTime now = Calendar::Now();
        StartGame(folder.Path());
        Calendar::Set(now);
    }

    void Collect() {
        StepSeconds(0.5);
        Tap("UIAwardView/Confirm");
    }

    TemporaryFolder folder;
};

TEST_F(ProfileTest, ADamagedSaveIsSetAsideAndThePlayerIsToldSo) {
    // The running game is ended first, so that it cannot write over the damaged file.
    Restart();
    std::ofstream(folder.Path() / "settings.db") << std::string(5000, 'x');
    StartWithTutorial(folder.Path());
    const Ref<Node> message = Scene::Find("UIMessageBox/Message");
    ASSERT_TRUE(message);
    EXPECT_THAT(message->GetComponent<Engine::Text>()->GetText(),
                testing::HasSubstr("was damaged. It has been set aside"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "settings.db.damaged-1"));
}

TEST_F(ProfileTest, WhatThePlayerEarnedIsThereAfterARestart) {
    using enum EAwardType;
    GameAwardData::GetAwards({{Gold, 0, 0, -500},
                              {Coupon, 0, 0, 9},
                              {Goods, 3, 0, 2},
                              {RoleSkin, 30000, 0, 1},
                              {BallSkin, 0, 0, 2},
                              {Grading, 0, 0, 12}});
    // Eight fragments less the five that the upgrade below takes leave the three expected after
    // the restart.
    User().AddSkillDebris(300, 8);
    EXPECT_TRUE(User().DetectionSkillUnlock());
    User().UpGradeSkill(300, 5, 200, false);
    // SetSkills works as a switch: one call equips the skill for 20000, while the second call for
    // 30000 takes it off again.
    for (const int role : {20000, 30000, 30000}) Stored().skillSlotsData.SetSkills(role, 300);
    GrowSysHelper::AddRoleExp(Stored().GrowupData, 20000, Tables::RoleProperty->GetItem(20000)->Proitems[0].Exp);
    User().ADDAdvertisingCount_Skin(3, -2);

    RestartGame();
    EXPECT_EQ(Stored().playerGold.Value(), 300);
    EXPECT_EQ(Stored().playerCoupon.Value(), 9);
    EXPECT_EQ(Stored().gradingLevel.Value(), 12);
    EXPECT_EQ(User().goodsDatas.GetCountByID(3), 2);
    for (const int skin : {20000, 1, 1000, 30000, 2}) EXPECT_TRUE(User().GetProbationSkin(skin)) << skin;
    EXPECT_EQ(User().GetSkillLevel(300), 1);
    EXPECT_EQ(User().GetSkillDebrisCount(300), 3);
    EXPECT_THAT(Stored().skillSlotsData.GetSkills(20000), ElementsAre(300));
    EXPECT_FALSE(Stored().skillSlotsData.IsUseSkill(30000, 300));
    EXPECT_EQ(GrowSysHelper::GetRoleLvInfo(Stored().GrowupData, 20000).lv, 1);
    EXPECT_EQ(User().GetSkinAdCount(3), -2);
    // Reads the raw key too, so that a change to the stored layout is noticed even if the profile
    // still reads back what it wrote itself.
    EXPECT_EQ(SettingsStore::Current().GetInt("PlayerData_skillList_0_Level"), 1);
}

TEST_F(ProfileTest, ATrialRunsOutButNeverTakesWhatIsOwned) {
    // Two trials of an hour add up to two hours for 10000. After 90 minutes it is still in use;
    // after 180 it has run out and the player is back on 20000, which he owns and whose own trial
    // took nothing away.
    for (const int role : {10000, 10000, 20000}) User().BuyProbationSkin(role, 1h, false);
    Stored().curRoleKind.SetValue(10000);
    for (const int expected : {10000, 20000}) {
        Calendar::Set(Calendar::Now() + 90min);
        // Moving the clock does not end a trial; this event does, so it is posted after each step.
        EventManager::PostEvent(EventKey::Game_OnFixationOneMinutes);
        EXPECT_EQ(Stored().curRoleKind.Value(), expected);
    }
    EXPECT_TRUE(User().GetProbationSkin(20000));
    EXPECT_FALSE(User().GetProbationSkin(10000));
}

TEST_F(ProfileTest, AnotherAccountInheritsNothing) {
    User().AddSkillDebris(100, 5);
    User().BuyProbationSkin(10000, {}, true);
    User().goodsDatas.AddGoods(1, 1);
    // With the store emptied, anything the second account still found would have to come from the
    // first one's data in memory.
    SettingsStore::Current().DeleteAll();
    User().OnLogon({.nIDUser = 2});
    EXPECT_EQ(User().UserId(), 2);
    EXPECT_EQ(User().GetSkillDebrisCount(100) + User().goodsDatas.GetCountByID(1), 0);
    EXPECT_FALSE(User().GetProbationSkin(10000));
    EXPECT_TRUE(User().GetProbationSkin(20000));
}

TEST_F(ProfileTest, DeviceCountersAndLessonsKeepTheirTextForm) {
    std::string seeded;
    OrderedMap<int, int> offers;
    for (const XmlConfig::GameStore& offer : Tables::GameData->gameStores) {
        // Add succeeds only for a kind not seen before, so a kind offered twice is written once,
        // in table order, as in "5-0/".
        if (offers.Add(offer.shopKind, 0)) seeded += fmt::format("{}-0/", offer.shopKind);
    }
    EXPECT_EQ(SettingsStore::Current().GetString("AdvertisingCount_skin"), seeded);

    // Adding zero still makes an entry, which is why "10001-0" is expected.
    User().ADDUseRoleCount(10001, 0);
    User().ADDUseRoleCount(10002, 3);
    EXPECT_EQ(SettingsStore::Current().GetString("useRoleCount"), "10001-0/10002-3/");

    UserData::SetGuideSaveKey(UserData::defineSaveGuideValue());
    // The text holds one digit for each of 30 lessons, 0 to 29. Lesson 30 lies beyond it and
    // counts as complete; saving lesson 3 sets the fourth digit.
    EXPECT_FALSE(UserData::GetGuideIsComplete(29));
    EXPECT_TRUE(UserData::GetGuideIsComplete(30));
    UserData::SaveGuideData(3);
    EXPECT_EQ(SettingsStore::Current().GetString("GuideSaveKey"), "0001" + std::string(26, '0'));
}

TEST_F(ProfileTest, ALevelNeedsMoreThanItsExperienceAndTheLastOneIsCapped) {
    const auto& levels = Tables::LevelRewardXML->LevelRewards;
    // Exactly the needed experience is not enough; the single point added next brings the level.
    User().PlayersUpgrade(levels[1].levelExperience);
    EXPECT_EQ(Stored().level.Value(), 1);
    User().PlayersUpgrade(1);
    EXPECT_EQ(User().UpdateLevleReawrd(), levels[2].GetAwardItems());
    // The reward stays on offer until this call marks it as taken.
    User().UpdateLevleReawrdCallBack();
    EXPECT_THAT(User().UpdateLevleReawrd(), testing::IsEmpty());

    User().PlayersUpgrade(10'000'000);
    // Holds the level before and the level after, so one huge gain runs from 2 straight to the
    // last.
    EXPECT_THAT(User().Upgrade, ElementsAre(2, levels.back().level));
    EXPECT_EQ(Stored().exp.Value(), levels.back().levelExperience);
    GrowSysHelper::AddRoleExp(Stored().GrowupData, 20000, 10'000'000);
    EXPECT_EQ(GrowSysHelper::GetRoleLvInfo(Stored().GrowupData, 20000).exp, 1);
}

// The lowest sub-level holds totals 0 to 3, and later ones three stars each: 4 is the first star
// of bronze 2, 9 the third of bronze 1, 10 the first of silver 3. The second loop checks that
// turning a total into a grading and back loses nothing.
TEST_F(ProfileTest, StarsMakeTiersAndSubLevelsAndBack) {
    const std::tuple<int, const char*, int, int> cases[] = {{0, "bronze", 3, 0},  {3, "bronze", 3, 3},
                                                            {4, "bronze", 2, 1},  {9, "bronze", 1, 3},
                                                            {10, "silver", 3, 1}, {102, "challenger", 1, 4}};
    for (const auto& [total, tier, subLevel, stars] : cases) {
        const XmlConfig::GradingData grading = User().GetLocalGameData(total);
        EXPECT_EQ(std::tuple(grading.Level_Name, grading.GradingCount, grading.StarsCount),
                  std::tuple(tier, subLevel, stars));
    }
    for (int total = 0; total < 120; ++total)
        EXPECT_EQ(UserData::GrtGradingLevel(User().GetLocalGameData(total)), total);
    User().SetGradingLevel(10);
    for (int loss = 0; loss < 3; ++loss) User().MinusGradingLevel();
    // Three losses from 10 cost one star altogether.
    EXPECT_EQ(Stored().gradingLevel.Value(), 9);
}

TEST_F(ProfileTest, TalentsAddSlotsAndGradesStrengthenARole) {
    Stored().talentSkillData.SetSkill(20000, 10, 2);
    for (const int skill : {100, 200, 300}) Stored().skillSlotsData.SetSkills(20000, skill);
    EXPECT_THAT(Stored().skillSlotsData.GetSkills(20000), ElementsAre(100, 200, 300));
    // Talent 11 replaces talent 10, whose extra slot goes with it, and the skill that was equipped
    // last is dropped.
    Stored().talentSkillData.SetSkill(20000, 11, 2);
    EXPECT_THAT(Stored().skillSlotsData.GetSkills(20000), ElementsAre(100, 200));
    EXPECT_FALSE(Stored().skillSlotsData.IsUseSkill(20000, 300));

    const float untrained = GrowSysHelper::GetRoleThirdOrder(20000).KickSpeed;
    EXPECT_EQ(RoleGrade::GetRoleSkillGrade(20000), EUltState::FirstOrder);
    GrowSysHelper::SetGradeInfo(Stored().GrowupData, 20000, 9);
    EXPECT_EQ(RoleGrade::GetRoleSkillGrade(20000), EUltState::SecondOrder);
    EXPECT_GT(GrowSysHelper::GetRoleThirdOrder(20000).KickSpeed, untrained);
}

TEST_F(ProfileTest, TasksAreDrawnOnceADayFromWhatExists) {
    // The hall has drawn today's.
    Stored().taskUpdateTime.SetValue(DateTime().ToString());
    // The stamp has just been set back to a default date, so a draw is due although today's was
    // already made.
    EXPECT_TRUE(User().UpdateTask());
    EXPECT_EQ(User().taskLocalData.GetLists().size(), 5);
    User().ADDUserTaskData(0, 1);
    EXPECT_THAT(User().taskLocalData.SyncTaskData(), ElementsAre(0));

    RestartGame();
    // Same date as before the restart, so the saved tasks stand and nothing is drawn.
    EXPECT_FALSE(User().UpdateTask());
    EXPECT_TRUE(User().taskLocalData.ShowRedPoint());
    User().taskLocalData.ReciveTask(0, Claimed);
    EXPECT_FALSE(User().taskLocalData.ShowRedPoint());

    // With three tasks in the table the draw must stop at three instead of five. Task 0 is then
    // certain to be among them, and its claimed state must be back to running.
    Tables::TaskConfig->taskDatas.resize(3);
    Calendar::Set(Calendar::Now() + 24h);
    EXPECT_TRUE(User().UpdateTask());
    EXPECT_EQ(User().taskLocalData.GetLists().size(), 3);
    EXPECT_EQ(User().taskLocalData.GetDataByID(0)->state.Value(), Running);
}

TEST_F(ProfileTest, RewardsMergeByTypeAndKindAndMatchesPayFromTheirTable) {
    using enum EAwardType;
    // Rows merge when type and kind agree: gold 10 and 5 make 15, goods 3 with 1 and 2 make 3. The
    // third field is cleared, and the results keep the order of first appearance.
    EXPECT_THAT(GameAwardData::AwardItemCombine(
                    {{Gold, 0, 1, 10}, {Goods, 3, 1, 1}, {Gold, 0, 1, 5}, {Goods, 4, 1, 2}, {Goods, 3, 1, 2}}),
                ElementsAre(AwardItem{Gold, 0, 0, 15}, AwardItem{Goods, 3, 0, 3}, AwardItem{Goods, 4, 0, 2}));
    for (int match = 0; match < 100; ++match) GameAwardData::GetAwards(GameAwardData::GetGameSettleAward());
    EXPECT_NEAR(Stored().playerCoupon.Value(), 52, 25);
    EXPECT_GT(User().goodsDatas.GetCountByID(1), User().goodsDatas.GetCountByID(12));
}

TEST_F(ProfileTest, APerfectLeagueWeekPaysEachRewardOnce) {
    // Six days with four wins each, one more than the three matches a day that the league's button
    // counts.
    for (int day = 3; day <= 8; ++day) {
        OnMarch(day);
        for (int game = 0; game < 4; ++game) {
            League().SettleGame(true);
            League().DetectionDataUpdate();
        }
    }
    // A copy, because the restart below may replace the table that it comes from.
    const XmlConfig::SuperLeagueItem tier = *League().curGameConfig();
    League().UpdateBoxState();
    League().GetDayWinReward(0);
    Collect();
    League().GetDayReward();
    Collect();
    EXPECT_EQ(Stored().playerGold.Value(), tier.rewardItems[0] + tier.joinRewardNum);

    RestartGame();
    League().GetDayWinReward(0);
    League().GetDayReward();
    // It is still Sunday the 8th, and the week's reward is paid on Monday the 9th, so this call
    // must give nothing.
    League().GetWeekReward();
    EXPECT_FALSE(Scene::Find("UIAwardView"));
    OnMarch(9);
    EXPECT_EQ(League().CurWeekWinPro(), 50);
    League().GetWeekReward();
    Collect();
    League().GetWeekReward();
    EXPECT_FALSE(Scene::Find("UIAwardView"));
    EXPECT_EQ(Stored().playerCoupon.Value(), tier.winningRewards.back());
}

TEST_F(ProfileTest, TheLeagueWeekIsKeptOnTheDeviceUnderItsTypesName) {
    OnMarch(3);
    const std::string saved = SettingsStore::Current().GetString("Kestova.SuperLeagueStruct_Online");
    std::vector<std::string> names;
    for (const std::string& piece : Split(saved, '/')) {
        // Entries have the form name|value and are separated by slashes. Their names and order are
        // the saved format.
        if (!piece.empty()) names.push_back(piece.substr(0, piece.find('|')));
    }
    EXPECT_THAT(names, ElementsAre("level", "DayOfWeek", "weekAllGameCount", "weekWinAllCount", "curGameCount",
                                   "curWinGameCount", "winBoxState", "weekBox", "participation", "resetDate"));
    EXPECT_THAT(saved, testing::HasSubstr("/DayOfWeek|2/"));
    // An empty list is written as a name with nothing after the bar.
    EXPECT_THAT(saved, testing::HasSubstr("/winBoxState|/"));
}

TEST_F(ProfileTest, TheLeagueResetsForWhoeverMissedItsTuesdayOrAWholeWeek) {
    // From Wednesday the 4th to the 11th is exactly one week with a Tuesday in it; from the 11th
    // to the 19th is eight days. The win at the end of each round gives the next reset something
    // to clear.
    for (const int day : {4, 11, 19}) {
        OnMarch(day);
        EXPECT_EQ(League().DataStruct.weekWinAllCount + League().DataStruct.curGameCount, 0) << day;
        League().SettleGame(true);
    }
}

}  // namespace
