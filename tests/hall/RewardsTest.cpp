/*
 * Follows rewards from the window that offers them, through the award pop-up, into the stored
 * profile, and checks that each is paid once. The calendar is set to a fixed Tuesday before each
 * test and moved by hand, which makes daily and weekly limits repeatable. An advert is never
 * played: the event that reports its end is posted instead. Some tests rewrite rows of the shared
 * configuration to get amounts they can tell apart, and totals are compared exactly, so a double
 * payment cannot hide.
 */
#include <set>

#include "data/GameAwardData.h"
#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/UserData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "frame/widgets/UIEffect.h"
#include "game/GameMgr.h"
#include "hall/league/UIGradingView.h"
#include "hall/league/UIRank.h"
#include "hall/rewards/FlyGold.h"
#include "hall/rewards/UIMysticalBox.h"
#include "hall/rewards/UISignView.h"
#include "localmatch/match/MiniKestovaData.h"
#include "lockstep/match/MiniKestovaData.h"
#include "support/GameTest.h"

using namespace Kestova;
using testing::ElementsAre;

namespace {

// The day of the week matters: one day on is still the same week, while six days on is the Monday
// of the next.
const DateTime Tuesday = DateTime::Of(2026, 12, 22, 10);

class RewardsTest : public GameTest {
protected:
    RewardsTest() { Calendar::Set(Tuesday); }

    static UserData& User() { return UserData::Instance(); }
    static PlayerData& Stored() { return *User().MyRoleData; }
    static int Gold() { return Stored().playerGold.Value(); }
    static int Coupons() { return Stored().playerCoupon.Value(); }
    static std::string TextAt(std::string_view path) {
        // Inactive nodes are passed over, so the text comes from something that is switched on.
        return Scene::Root().FindBelow(path, Inactive::Skip)->GetComponent<Text>()->GetText();
    }

    /// Alone on the screen, and with its entry played.
    void Open(std::string_view window) {
        // The old windows go first and get their frames to leave, so that a path cannot match a
        // leftover of the window before.
        Windows().CloseAll();
        StepFrames();
        Windows().CreateUIByPath(window);
        StepSeconds(3);
    }

    // Half a second lets the award pop-up open before its button is tapped; the claim counts on
    // that pop-up appearing.
    void Collect(std::string_view path) {
        Tap(path);
        StepSeconds(0.5);
        Tap("UIAwardView/Confirm");
    }

    void FinishAdvert(EADTypeKestova purpose) {
        // Carries only the purpose, by which a window can tell its own advert from another's.
        EventManager::PostEvent(EventKey::Game_AD_PlayCallBack, {"EADTypeKestova", purpose});
        StepFrames();
    }
};

TEST_F(RewardsTest, AnAdvertDoublesTheDaysGiftOnceAndNeverASkin) {
    // Puts ball skin 3 in the second row, so that a gift whose number is an identity and not an
    // amount comes next. The row keeps its icon.
    GameConfigMgr::GameData->SignAwards.at(1) = {2, static_cast<int>(EAwardType::BallSkin), 3, -1,
                                                 GameConfigMgr::GameData->SignAwards.at(1).IconPath};
    Open(UIPathDefine::UISignView);
    // An advert watched for another purpose must not sign the player in.
    FinishAdvert(EADTypeKestova::HallReward);
    EXPECT_FALSE(UISignView::IsSignIn());
    // The report arrives twice and a tap follows; neither may add to the gift that the first
    // report already doubled.
    for (int advert = 0; advert < 2; ++advert) FinishAdvert(EADTypeKestova::SignReward);
    Tap("SignClick");
    EXPECT_EQ(Gold(), 120);

    // Missed days do not break the cycle.
    Calendar::Set(Tuesday + std::chrono::days(4));
    Open(UIPathDefine::UISignView);
    FinishAdvert(EADTypeKestova::SignReward);
    EXPECT_TRUE(User().GetProbationSkin(3));
    // Doubling the number as if it were an amount would turn skin 3 into skin 6.
    EXPECT_FALSE(User().GetProbationSkin(6));

    Windows().CloseAll();
    StepFrames();
    EXPECT_FALSE(Scene::Find("UIHall"));
}

TEST_F(RewardsTest, SigningInAfterMidnightCountsForTheNewDaysTask) {
    User().UpdateTask();
    Open(UIPathDefine::UISignView);
    // The window was opened on Tuesday and is tapped on Wednesday, so the sign-in must be counted
    // by the date of the tap. The red point below shows that a task of the new day is ready to
    // claim.
    Calendar::Set(Tuesday + std::chrono::days(1));
    Tap("SignClick");
    Tap("UISignView/Back");
    StepSeconds(1);
    EXPECT_TRUE(User().taskLocalData.ShowRedPoint());
}

TEST_F(RewardsTest, CoinsReachTheCounterAndAreUsedAgain) {
    const Node& flock = FlyGold::Ins->GetNode();
    // Coins that have landed drop out of this list but remain children of the flock, which is why
    // the child count is checked separately further down.
    const auto flying = [&] { return flock.GetComponentsInChildren<Image>(); };
    for (int launch = 0; launch < 2; ++launch) {
        FlyGold::Play({300, 200, 0}, {1000, 700, 0}, 20, FlyGold::ItemType::jin_gold, true);
        StepSeconds(1);
        // After a second some coins have landed and some are still on their way, so they arrive
        // one after another.
        EXPECT_THAT(flying().size(), testing::AllOf(testing::Gt(0u), testing::Lt(20u)));
        Vector2 lastSeen;
        // Notes the position of a flying coin on each pass until none is left; the last one noted
        // must be within a pixel of the target.
        ASSERT_TRUE(StepUntil(
            [&] {
                if (flying().empty()) return true;
                lastSeen = Canvas::LocalToScreen(flying().front()->GetNode(), {});
                return false;
            },
            1));
        EXPECT_LT(glm::distance(lastSeen, Vector2(1000, 700)), 1);
    }
    // Two launches of 20 coins leave 20 nodes and not 40, so the second launch reused the first
    // one's.
    EXPECT_EQ(flock.ChildCount(), 20);
    // The pool is cleared while these are still in the air, and they have to go as well.
    FlyGold::Play_Random({}, {}, 5, {FlyGold::ItemType::Coupon});
    FlyGold::ClearPool();
    StepFrames();
    EXPECT_EQ(flock.ChildCount(), 0);
}

TEST_F(RewardsTest, ClaimedTasksSinkAndTheirActivityOpensAChestOnce) {
    User().UpdateTask();
    const std::vector<TaskLocalData::Task> tasks = User().taskLocalData.GetLists();
    // Far more progress than either task needs; the window must still show it capped, as 1/1.
    for (const int done : {0, 3}) User().ADDUserTaskData(tasks.at(done)->id.Value(), 99);
    Open(UIPathDefine::UITask);
    EXPECT_EQ(TextAt("Task0/Progress/Text"), "1/1");
    std::set<std::string> icons;
    for (int row = 0; row < std::ssize(tasks); ++row)
        icons.insert(Scene::Find(fmt::format("Task{}/Icon", row))->GetComponent<Image>()->sprite->path);
    EXPECT_EQ(icons.size(), tasks.size()) << "each task tells itself from its neighbours";

    // The two finished tasks are listed first, so row 2 is an unfinished one. The chest is refused
    // too, as no activity has been earned yet.
    for (const char* refused : {"Task2/Claim", "Box0/Open"}) Tap(refused);
    EXPECT_FALSE(Scene::Find("UIAwardView"));

    // Leaving the pop-up by its mask takes nothing, and leaves the task to be claimed.
    Tap("Task0/Claim");
    Windows().GetUIByPath(UIPathDefine::UIAwardView)->Close();
    StepSeconds(3);
    EXPECT_EQ(Gold(), 0);

    // The same path serves both claims: once the first task is claimed it sinks, and the other
    // finished one moves up to row 0.
    for (int task = 0; task < 2; ++task) Collect("Task0/Claim");
    EXPECT_EQ(TextAt("Task3/Description"), "Sign in today");
    // The first task pays 20 and the other is looked up in the table; the chest adds 50 to their
    // sum.
    const int taskGold = 20 + GameConfigMgr::TaskConfig->GetTaskByID(tasks.at(3)->id.Value())->awardCount;
    Collect("Box0/Open");
    EXPECT_EQ(Gold(), taskGold + 50);

    Open(UIPathDefine::UITask);
    Tap("Box0/Open");
    EXPECT_FALSE(Scene::Find("UIAwardView"));
    EXPECT_FALSE(User().taskLocalData.ShowRedPoint());
}

TEST_F(RewardsTest, LevelsCountAsRewardedOnlyOncePaid) {
    Stored().level.SetValue(5);
    Stored().levelAward.SetValue(3);
    Open(UIPathDefine::UIUpGrade);
    EXPECT_EQ(TextAt("UIUpGrade/Number"), "5");
    EXPECT_EQ(Scene::Find("UIUpGrade/Cells")->ChildCount(), 3);

    // The first opening was left without collecting, so both levels must still be owed.
    Open(UIPathDefine::UIUpGrade);
    FinishAdvert(EADTypeKestova::UpGradeDouble);
    // Levels 4 and 5 are the unpaid ones, with 70 and 80 gold and 15 coupons between them, all
    // doubled by the advert.
    EXPECT_EQ(Gold(), 2 * (70 + 80));
    EXPECT_EQ(Coupons(), 2 * 15);

    Open(UIPathDefine::UIUpGrade);
    // With nothing owed the window does not stay open.
    EXPECT_FALSE(Scene::Find("UIUpGrade"));
}

TEST_F(RewardsTest, MergingAndDoublingLeaveASkinsNumberAlone) {
    // Levels 2 and 3 each give the ball skin of their own number, so any arithmetic on the numbers
    // would yield a different skin.
    for (const int level : {2, 3}) {
        XmlConfig::LevelReward& row = GameConfigMgr::LevelRewardXML->LevelRewards.at(level);
        row.getMaterialsTpye.front().front() = EAwardType::BallSkin;
        row.getMaterialsNumber.front().front() = level;
    }
    Stored().level.SetValue(3);
    Open(UIPathDefine::UIUpGrade);
    FinishAdvert(EADTypeKestova::UpGradeDouble);
    // The range covers the wrong results: 2 + 3 = 5 from merging, and 4 or 6 from doubling.
    for (int ball = 2; ball <= 6; ++ball) EXPECT_EQ(User().GetProbationSkin(ball) != nullptr, ball <= 3) << ball;
    EXPECT_EQ(User().goodsDatas.GetCountByID(1), 8);
}

TEST_F(RewardsTest, AMysteryBoxPaysOneOfItsCountsAndIgnoresItsWeights) {
    // A copy, so the changed weights do not reach the shared configuration.
    XmlConfig::BoxAwardItem box = GameConfigMgr::mysticalBox->boxAwardItems.front();
    box.groups[2].boxMaterialsGrade.at(1).assign({100, 0, 0});
    std::set<int> gold, goods;
    // The draw is random, so it is repeated often enough for every possible count and kind to turn
    // up. The exact sets below also rule out any value in between.
    for (int draw = 0; draw < 100; ++draw) {
        for (const AwardItem& item : UIMysticalBox::Draw(box)) {
            if (item.type == EAwardType::Gold) gold.insert(item.num);
            if (item.type == EAwardType::Goods) goods.insert(item.kind);
        }
    }
    EXPECT_THAT(gold, ElementsAre(40, 80));
    EXPECT_THAT(goods, ElementsAre(1, 11, 12));
}

TEST_F(RewardsTest, EveryWayOutOfTheMysteryBoxLeadsToOneSettlement) {
    // A reference this time: the window reads the shared table, so the changes below have to land
    // there.
    XmlConfig::BoxAwardItem& box = GameConfigMgr::mysticalBox->boxAwardItems.front();
    const auto open = [this] { FinishAdvert(EADTypeKestova::MySticalBoxReward); };
    const auto press = [this](const char* key) {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        StepFrames(2);
    };
    // The order matters. The last way sets every group's chance to zero and nothing restores it,
    // so no way that expects an award can come after it.
    const std::vector<std::function<void()>> ways{
        [&] { Tap("UIMysticalBox/Decline"); },
        [&] { press("Escape"); },
        [&] {
            // Enter is the main button's, and that opens the box.
            press("Return");
            EXPECT_TRUE(Scene::Find("UIMysticalBox") && Scene::Find("UIHouseAdvert"));
            EXPECT_FALSE(Scene::Find("UIGameSettle"));
            // The advert is given time to run before Return is pressed again; the settlement comes
            // only after the award that follows is confirmed.
            StepSeconds(5.5);
            press("Return");
            StepSeconds(1);
            Tap("UIAwardView/Confirm");
        },
        [&] {
            open();
            StepSeconds(1);
            EXPECT_FALSE(Scene::Find("UIGameSettle"));
            Tap("UIAwardView/Confirm");
        },
        [&] {
            // With no group able to pay there is no award to confirm, and the box has to lead
            // straight to the settlement.
            for (XmlConfig::BoxItemStruct& group : box.groups) group.boxProbability = 0;
            open();
        },
    };
    Open(UIPathDefine::UIMatching);
    // The settlement belongs to a match, so a real one is started and given up to 20 seconds to
    // have its player.
    ASSERT_TRUE(StepUntil([] { return GameMgr::Instance().EXGameData->my; }, 20));
    const auto endMatch = [this] {
        // Removes the settlement of the round before; otherwise the next check would find that one
        // and prove nothing.
        if (const auto settlement = Windows().GetUIByPath(UIPathDefine::UIGameSettle)) settlement->Close();
        Windows().CreateUIByPath(UIPathDefine::UIMysticalBox);
        StepSeconds(3.1);
    };
    // At 100 the box always appears; at 0, tried after the loop, its window gives way to the
    // settlement at once.
    box.gameBoxProbability = 100;
    for (const auto& leave : ways) {
        endMatch();
        ASSERT_FALSE(Scene::Find("UIGameSettle"));
        leave();
        EXPECT_TRUE(Scene::Find("UIGameSettle"));
        EXPECT_FALSE(Scene::Find("UIMysticalBox"));
    }
    box.gameBoxProbability = 0;
    endMatch();
    EXPECT_TRUE(Scene::Find("UIGameSettle"));
}

TEST_F(RewardsTest, TheLeaguePaysEachOfItsBoxesOnce) {
    SuperLeagueData& league = SuperLeagueData::Instance();
    league.DetectionDataUpdate();
    // Two wins in three matches: 66.67 percent, shown as 66, and all three of the day's matches
    // used up.
    for (const bool isWin : {true, false, true}) league.SettleGame(isWin);
    league.DataStruct.weekWinAllCount = 6;
    Open(UIPathDefine::UISuperLeague);
    EXPECT_EQ(TextAt("DayRate/Text"), "Today's win rate: 66%");
    EXPECT_EQ(TextAt("Start/Text"), "Play (3/3)");
    EXPECT_TRUE(Scene::Find("UISuperLeague/Start")->GetComponentInChildren<UIEffect>()->IsEnabled())
        << "no match is left today";

    const auto expectRefused = [this](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) Tap(button);
        EXPECT_FALSE(Scene::Find("UIAwardView") || Scene::Find("UIMatching"));
    };
    for (const char* box : {"WinBox0", "WinBox1", "GetDayReward"}) Collect(box);
    // Each is refused for its own reason: the first box and the day's reward are already taken,
    // two wins do not reach the third box, the week is not over, and no match is left.
    expectRefused({"WinBox0", "WinBox2", "GetDayReward", "GetWeekReward", "Start"});
    EXPECT_EQ(Gold(), 40 + 80 + 50);

    // The Monday after, when the reward for the finished week can be collected once.
    Calendar::Set(Tuesday + std::chrono::days(6));
    Open(UIPathDefine::UISuperLeague);
    Collect("GetWeekReward");
    expectRefused({"WinBox1", "GetWeekReward", "Start"});
    EXPECT_EQ(Gold(), 170 + 500);
}

TEST_F(RewardsTest, ALeagueWithoutATierOffersNothing) {
    Stored().gradingLevel.SetValue(-5);
    SuperLeagueData::Instance().DataStruct.resetDate.clear();
    Open(UIPathDefine::UISuperLeague);
    for (const char* button : {"WinBox0", "GetDayReward", "GetWeekReward", "Start"}) Tap(button);
    EXPECT_EQ(TextAt("NamePlate/Name"), "No cup yet");
    EXPECT_FALSE(Scene::Find("UIMatching"));
}

TEST_F(RewardsTest, GradingRewardsArePaidOnceAndThePaidOnesListedLast) {
    // Grading 12 reaches the rows for 5, 10 and 12 but not the one for 20. The last row has a kind
    // that the game does not know.
    GameConfigMgr::GameData->GradingAwards = {
        {1, 5, "金币", 100}, {2, 10, "技能", 300}, {3, 20, "金币", 400}, {4, 12, "?", 9}};
    User().SetGradingLevel(12);
    EXPECT_TRUE(UIGradingView::HasDueReward());
    for (int opening = 0; opening < 2; ++opening) Open(UIPathDefine::UIGradingView);
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(UIGradingView::HasDueReward());
    // The gold and the skill count as paid. The unknown kind is not recorded, and it is not
    // reported as due either.
    EXPECT_EQ(Stored().gradingAward.Count(), 2);
    // The reward still to be earned stands before the two that are paid.
    EXPECT_EQ(TextAt("Reward1/Gold/Amount"), "400");
    EXPECT_EQ(TextAt("Reward2/State"), "Completed");
    EXPECT_EQ(TextAt("Reward3/Skill/Name"), "Quick Feet");
}

TEST_F(RewardsTest, ANetworkedMatchsStarIsShownOnTheWayToTheHall) {
    struct Change {
        int from, to;
        const char* tier;
        int stars;
    };
    // One change crosses into a higher tier and the other stays within its tier on the way down.
    // The last number is the highest star that should be lit, so the one after it must be dark.
    for (const Change change : {Change{9, 10, "Silver  III", 1}, Change{12, 11, "Silver  III", 2}}) {
        GameMgr::Instance().GameData->enterGameGrading = change.from;
        User().SetGradingLevel(change.to);
        Open(UIPathDefine::UIGameOverGrading);
        StepSeconds(2);
        EXPECT_EQ(TextAt("UIGameOverGrading/Explain"), change.tier);
        EXPECT_TRUE(Scene::Find(fmt::format("UIGameOverGrading/Star{}/Lit", change.stars)));
        EXPECT_FALSE(Scene::Find(fmt::format("UIGameOverGrading/Star{}/Lit", change.stars + 1)));
        Tap("UIGameOverGrading/Continue");
        EXPECT_TRUE(Scene::Find("UIHall"));
    }

    // Being swept away is no way to the hall; an unchanged grading is.
    Open(UIPathDefine::UIGameOverGrading);
    Windows().CloseAll();
    StepFrames();
    EXPECT_FALSE(Scene::Find("UIHall"));
    // The loop left the player's grading at 11, so this match changed nothing and the window goes
    // on to the hall without a tap.
    GameMgr::Instance().GameData->enterGameGrading = 11;
    Open(UIPathDefine::UIGameOverGrading);
    EXPECT_TRUE(Scene::Find("UIHall"));
}

TEST_F(RewardsTest, TheGradingBoardTakesAnyPlaceAndValue) {
    Open(UIPathDefine::UIRank);
    EXPECT_TRUE(Scene::Find("UIRank/NoData"));
    EXPECT_EQ(TextAt("UIRank/Standing/Title"), "Unranked") << "an empty board places nobody";
    EXPECT_EQ(TextAt("UIRank/Own/Place"), "-");
    // Deliberately awkward rows: a value far beyond the range of an int, a negative one, a
    // fraction, and places of zero and below. Place 3 earns a medal, while 0 and -7 must not pass
    // for top places.
    Scene::FindComponent<UIRank>()->UpdateRank({{3, "Ann", 1e30f}, {4, "Bo", -1}, {0, "Cy", 10.9f}, {-7, "Di", 1}});
    EXPECT_FALSE(Scene::Find("UIRank/NoData"));
    EXPECT_TRUE(Scene::Find("Row0/Medal"));
    EXPECT_EQ(TextAt("Row0/Explain"), "Challenger");
    EXPECT_EQ(TextAt("Row1/Place"), "4");
    EXPECT_EQ(TextAt("Row2/Explain"), "Silver  III");
    EXPECT_FALSE(Scene::Find("Row2/Medal") || Scene::Find("Row3/Medal"));
}

}  // namespace
