#include "career/CareerTest.h"
#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "engine/ui/Image.h"

using namespace Kestova;

namespace {

const DateTime Tuesday = DateTime::Of(2027, 1, 5, 18);

class OfflineCareer : public CareerTest {
protected:
    /// Takes the gift, which must be that day's of the cycle.
    void SignIn(int day, int& balance, int gift) {
        Tap("UIHall/SignIn");
        EXPECT_TRUE(Shows(fmt::format("Day{}/Today", day)));
        for (int tap = 0; tap < 2; ++tap) Tap("SignClick");
        balance += gift;
        Leave("UISignView/Back");
    }

    /// Returns how many tasks there were to claim.
    int ClaimTasks() {
        Tap("UIHall/Task");
        int claimed = 0;
        for (; TextAt("Task0/State") == "Claim"; ++claimed) {
            Tap("Task0/Claim");
            Collect();
        }
        EXPECT_EQ(TextAt("Activity/Value"), std::to_string(20 * claimed));
        for (const std::string chest : {"Box0", "Box1", "Box2"}) {
            if (Parse<int>(TextAt(chest + "/Threshold")) > 20 * claimed) continue;
            Tap(chest + "/Open");
            Collect();
        }
        Leave("UITask/Back");
        EXPECT_FALSE(Shows("UIHall/Task/RedPoint"));
        return claimed;
    }

    /// Returns how many were won.
    int PlayLeague(int matches) {
        int wins = 0;
        for (int played = 0; played < matches; ++played) {
            EXPECT_EQ(TextAt("UISuperLeague/Start"), fmt::format("Play ({}/3)", played));
            if (!PlayMatch("UISuperLeague/Start")) continue;
            Tap(fmt::format("WinBox{}", wins++));
            Collect();
        }
        return wins;
    }
};

TEST_F(OfflineCareer, WinningsBuyASkillThatIsUpgradedEquippedAndCarriedIntoTheNextMatch) {
    constexpr int BoxPrice = 60, UpgradePrice = 80, DrinkPrice = 40;
    options.start = Tuesday;
    Launch();
    SignIn(1, gold, 60);
    do {
        PlayMatch("UIHall/Matching");
        ArriveInHall();
    } while (gold < BoxPrice + UpgradePrice + DrinkPrice && !HasFailure());
    EXPECT_GE(ClaimTasks(), 1);

    Tap("UIHall/Shop");
    Tap("Box1/First");
    gold -= BoxPrice;
    Collect();
    for (const char* button : {"UIShop/Menu/Goods", "Good0/Buy", "BuyWindow/Buy"}) Tap(button);
    gold -= DrinkPrice;
    Do("key Escape down\nkey Escape up");
    Leave("UIShop/Return");

    const auto roleProgress = [] { return TextAt("LevelUpWindow/Experience"); };
    for (const char* button : {"UIHall/Role", "AttributesTab", "AddExperience"}) Tap(button);
    const std::string untrained = roleProgress();
    Tap("UseOne");
    EXPECT_NE(roleProgress(), untrained);
    Tap("LevelUpWindow/Close");
    Leave("UIRole/Return");

    // Such a box always holds enough fragments of one of the commonest skills.
    const auto& skills = GameConfigMgr::SkillsUpgrading->GameSkills;
    const XmlConfig::GameSkill skill = *std::ranges::find_if(skills, [](const XmlConfig::GameSkill& row) {
        return row.quality == 1 && UserData::Instance().GetSkillDebrisCount(row.Kind) >= 2;
    });
    const std::string name = fmt::format("Skill_{}", skill.Kind);
    EXPECT_TRUE(Shows("UIHall/Skill/RedPoint"));
    Tap("UIHall/Skill");
    Tap(skill.skillLevel == "4" ? "ActiveTab" : "PassiveTab");
    Tap(name);
    Tap("SkillDialog/Upgrade");
    gold -= UpgradePrice;
    Tap("SkillDialog/Use");
    Leave("UISkill/Return");

    Launch();
    EXPECT_EQ(UserData::Instance().GetSkillLevel(skill.Kind), 1);
    Do("tap UIHall/Matching\nuntil UIGame 30\nwait 3");
    EXPECT_TRUE(
        std::ranges::any_of(Scene::Find("UIGame")->GetComponentsInChildren<Image>(),
                            [&](const Ref<Image>& icon) { return icon->sprite && icon->sprite->name == name; }));
    Do("autoplay on\nuntil UIGameSettle 900");
    Settle();
    ArriveInHall();
    Launch();
}

// Someone in his first hour, who reads the ball off the screen and presses a little off his guess, wins most of his
// first ranked matches. The seed is fixed and time virtual, so the count is the same on every machine.
TEST_F(OfflineCareer, ANewcomerWinsMostOfHisFirstTenRankedMatches) {
    options.start = Tuesday;
    Launch();
    SignIn(1, gold, 60);
    int wins = 0;
    for (int match = 0; match < 10; ++match) {
        wins += PlayMatch("UIHall/Matching", "newcomer");
        ArriveInHall();
    }
    EXPECT_GE(wins, 6);
}

// At a low frame rate the landing marker may show a frame before the ball's turn does, and he must still see where
// the ball comes down. Each start is fresh, so that each seed meets the computer anew.
TEST_F(OfflineCareer, ANewcomerBeatsTheEasyComputerAtThirtyFramesASecond) {
    options.framesPerSecond = 30;
    options.game.Tune("testActive=true");
    options.game.Tune("AILevel=简单");
    int wins = 0;
    for (options.seed = 1; options.seed <= 8; ++options.seed) {
        TemporaryFolder fresh;
        options.game.dataFolder = fresh.Path();
        gold = coupons = 0;
        Launch();
        wins += PlayMatch("UIHall/Matching", "newcomer");
        game.reset();
    }
    EXPECT_GE(wins, 5);
}

TEST_F(OfflineCareer, EightDaysOfGiftsTasksAndLeagueWithARestartEveryDay) {
    const std::array<std::pair<int*, int>, 7> gifts{
        {{&gold, 60}, {&gold, 100}, {&coupons, 10}, {&gold, 150}, {&coupons, 15}, {&gold, 300}, {&coupons, 40}}};
    constexpr int Monday = 6;
    // An opponent who stands still makes for short matches, and for enough wins to earn the week's box.
    options.game.Tune("rightPlayIsAI=false");

    int weekWins = 0;
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day + 1));
        options.start = Tuesday + std::chrono::days(day);
        options.seed = day + 1;
        Launch();
        SignIn(day % 7 + 1, *gifts[day % 7].first, gifts[day % 7].second);

        Tap("UIHall/UISuperLeague");
        EXPECT_EQ(TextAt("WeekWins"), fmt::format("Wins this week: {}", day <= Monday ? weekWins : 0));
        if (day != Monday) weekWins += PlayLeague(day == 0 ? 3 : 1);
        if (day == 0 || day == Monday) {
            const char* bonus = day == Monday ? "GetWeekReward" : "GetDayReward";
            Tap(bonus);
            Collect();
            Tap("UISuperLeague/Start");
            EXPECT_FALSE(Shows("UIMatching"));
        }
        Leave("UISuperLeague/Return");
        EXPECT_GE(ClaimTasks(), 1);
    }

    // A restart on the same day offers nothing again.
    Launch();
    SignIn(1, gold, 0);
    Tap("UIHall/UISuperLeague");
    EXPECT_EQ(TextAt("UISuperLeague/Start"), "Play (1/3)");
    Tap("WinBox0");
    EXPECT_FALSE(Shows("UIAwardView"));
}

}  // namespace
