/*
 * Plays the shop by tapping nodes found by path, and checks the purse, the holdings and the texts
 * that result. Special rows and purses are written straight into the shared tables and user data
 * before the shop is opened on them. Adverts and animations pass by stepping frames, while the
 * calendar is set by hand to reach another day or the end of a trial. Some tests call BuyShop,
 * UseShop or LotteryBox directly.
 */
#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "engine/ui/InputField.h"
#include "frame/widgets/UIEffect.h"
#include "game/GameMgr.h"
#include "services/web/HallConnect.h"
#include "shop/store/LotteryBox.h"
#include "shop/store/UIShop.h"
#include "support/GameTest.h"

using namespace Kestova;
using namespace std::chrono_literals;
using testing::HasSubstr;
using XmlConfig::GameStore;

namespace {

class StoreTest : public GameTest {
protected:
    // The base constructor has already set a date of its own, so this later call wins.
    StoreTest() { Calendar::Set(DateTime::Of(2027, 3, 1, 12)); }

    // An empty tab taps no menu entry, so the shop stays on the tab that it last showed.
    void OpenShop(std::string_view tab) {
        Windows().CloseAll(true);
        StepFrames();
        shop = Windows().CreateUIByPath<UIShop>(UIPathDefine::UIShop);
        StepFrames(2);
        if (!tab.empty()) Tap(fmt::format("UIShop/Menu/{}", tab));
        StepFrames(2);
    }

    void CollectRewards() {
        StepSeconds(0.5);
        Tap("UIAwardView/Confirm");
        StepFrames();
    }

    /// Taps the button, and watches the advert to its end or closes it early.
    void WatchAdvert(std::string_view button, bool toTheEnd = true) {
        StepSeconds(2);
        Tap(button);
        const char* way = toTheEnd ? "UIHouseAdvert/Collect" : "UIHouseAdvert/Close";
        ASSERT_TRUE(StepUntil([way] { return static_cast<bool>(Scene::Find(way)); }, 60));
        StepSeconds(0.5);
        Tap(way);
        StepSeconds(0.5);
    }

    static UserData& User() { return UserData::Instance(); }
    static SInt& Gold() { return User().MyRoleData->playerGold; }
    static SInt& Coupons() { return User().MyRoleData->playerCoupon; }
    static std::string TextAt(std::string_view path) {
        return Scene::Find(path)->GetComponentInChildren<Text>()->GetText();
    }
    // Gives the row in the shared table, not a copy, so change it before OpenShop.
    static XmlConfig::ShopListStruct& BoxRow(int index) {
        return GameConfigMgr::ShoppingBox->shopListStructs.at(index);
    }

    static GameStore Offer(std::string_view type, std::string_view payment, std::vector<int> value, int time = -1) {
        return {std::string(type), std::string(payment), 5, {}, {std::move(value)}, time};
    }

    Ref<UIShop> shop;
};

TEST_F(StoreTest, AnOfferIsGrantedOnlyWhenItsWholePriceIsMet) {
    struct Case {
        GameStore offer;
        int count;
        bool isBought;
        int gold;
        int coupons;
    };
    // With 300 gold, 3 x 101 = 303 is refused and 3 x 100 takes the last coin. The third price is
    // 1073741824; four of them make 2^32, which is 0 in 32 bits, so the total must be worked out
    // wider or the goods would be free. Grading costs no currency: level 10 reaches {2, 3, 1} but
    // not {2, 3, 2}.
    const Case cases[] = {
        {Offer("Goods", "gold", {101}), 3, false, 300, 50},
        {Offer("Goods", "gold", {100}), 3, true, 0, 50},
        {Offer("Goods", "gold", {INT32_MAX / 2 + 1}), 4, false, 300, 50},
        {Offer("Goods", "coupon", {25}), 2, true, 300, 0},
        {Offer("BallSkin", "coupon", {51}), 1, false, 300, 50},
        {Offer("BallSkin", "close", {0}), 1, false, 300, 50},
        {Offer("BallSkin", "barter", {0}), 1, false, 300, 50},
        {Offer("BallSkin", "grading", {2, 3, 2}), 1, false, 300, 50},
        {Offer("BallSkin", "grading", {99, 1, 1}), 1, false, 300, 50},
        {Offer("BallSkin", "grading", {2, 3, 1}), 1, true, 300, 50},
    };
    OpenShop("");
    User().SetGradingLevel(10);
    // The purses are filled again for each row, but a purchase stays. The BallSkin that is bought
    // comes last, since the refused ones carry the same 5 and could then be put to use.
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        Gold().SetValue(300);
        Coupons().SetValue(50);
        EXPECT_EQ(shop->BuyShop(expected.offer, expected.count), expected.isBought);
        EXPECT_EQ(Gold().Value(), expected.gold);
        EXPECT_EQ(Coupons().Value(), expected.coupons);
        EXPECT_EQ(UIShop::UseShop(expected.offer), expected.isBought && expected.offer.shopType == "BallSkin");
    }
}

TEST_F(StoreTest, ASecondTrialIsAddedToTheFirstAndThenRunsOut) {
    OpenShop("");
    const GameStore trial = Offer("BallSkin", "gold", {0}, 86400);
    const DateTime start = Calendar::Now();
    // Two trials of 86400 seconds make 48 hours: held at 47, gone at 49. Had the second replaced
    // the first, the skin would be gone after 24.
    ASSERT_TRUE(shop->BuyShop(trial, 1) && shop->BuyShop(trial, 1));
    for (const auto& [later, isHeld] : {std::pair(47h, true), std::pair(49h, false)}) {
        Calendar::Set(start + later);
        User().UpdateProbationSkinData();
        EXPECT_EQ(UIShop::UseShop(trial), isHeld);
    }
}

TEST_F(StoreTest, ABoughtBallTakesTheMarkFromTheOneInUse) {
    Gold().SetValue(300);
    OpenShop("Balls");
    // Buying does not equip: the 300 gold is spent, yet Skin0 keeps its mark until Skin1 is tapped
    // again.
    Tap("Skin1/BuyRect");
    EXPECT_EQ(TextAt("RightUp/Gold"), "0");
    EXPECT_TRUE(Scene::Find("Skin0/UseRect"));
    Tap("Skin1/UsableRect");
    EXPECT_EQ(User().MyRoleData->curBallSkin.Value(), 2);
    EXPECT_TRUE(Scene::Find("Skin0/UsableRect"));

    OpenShop("");
    EXPECT_TRUE(Scene::Find("BallItemRoot/Skin1/UseRect")) << "the shop opens on the tab that it last showed";
}

TEST_F(StoreTest, TheThirdWholeAdvertUnlocksItsBall) {
    OpenShop("Balls");
    WatchAdvert("Skin2/BuyRect");
    // Closed early, this advert adds nothing, so three views read 2/3.
    WatchAdvert("Skin2/BuyRect", false);
    WatchAdvert("Skin2/BuyRect");
    EXPECT_EQ(TextAt("Skin2/Type0/Text"), "2/3");
    EXPECT_FALSE(User().GetProbationSkin(3));
    WatchAdvert("Skin2/BuyRect");
    EXPECT_TRUE(Scene::Find("Skin2/UsableRect"));
}

TEST_F(StoreTest, AnAdvertPaysOnlyTheBoxThatAskedForIt) {
    BoxRow(1).openType = {{"advertising", "gold"}};
    OpenShop("");
    // Box1's advert is abandoned first. Were its request still pending, the one watched for Box0
    // would pay Box1.
    WatchAdvert("Box1/Advert", false);
    WatchAdvert("Box0/Advert");
    EXPECT_EQ(LotteryBox(BoxRow(0)).GetBuyCount(), 4);
    EXPECT_EQ(LotteryBox(BoxRow(1)).GetBuyCount(), 5000);
}

TEST_F(StoreTest, AGradingPriceShowsTheStarsReached) {
    // The price is met at 10 stars; 40 still shows 1/1, as progress stops at its goal.
    for (const auto& [stars, shown] :
         {std::pair(1, "0/1"), std::pair(9, "0/1"), std::pair(10, "1/1"), std::pair(40, "1/1")}) {
        User().SetGradingLevel(stars);
        OpenShop("Balls");
        EXPECT_EQ(TextAt("Skin3/Type2/Text"), shown) << stars;
    }

    // A place beyond the last tier is shown as not begun.
    GameStore& row = *std::ranges::find(GameConfigMgr::GameData->gameStores, GameStore::GetShopType_grading,
                                        &GameStore::getShopType);
    row.value = {{99, 1, 1}};
    OpenShop("Balls");
    EXPECT_EQ(TextAt("Skin3/Type2/Text"), "0/1");
    EXPECT_FALSE(Scene::Find("Skin3/Type2/Icon")->GetComponent<Image>()->IsEnabled());
}

TEST_F(StoreTest, ThePreviewSellsAndEquipsARoleAndReturnClosesItFirst) {
    Gold().SetValue(1200);
    OpenShop("Roles");
    shop->OpenPersonal(*UIShop::GetGameStore("RoleSkin", 10000));
    StepSeconds(1.5);
    EXPECT_EQ(TextAt("Preview/RoleName"), "Husky");
    // Unlike a ball bought from the list, a role bought here is put on at once, without a second
    // tap.
    Tap("Preview/Buy");
    EXPECT_EQ(Gold().Value(), 0);
    EXPECT_EQ(User().MyRoleData->curRoleKind.Value(), 10000);

    Tap("UIShop/Return");
    StepSeconds(1);
    EXPECT_FALSE(Scene::Find("Preview") || Scene::Find("Player10000"));
    EXPECT_TRUE(Scene::Find("Skin1/UseRect"));
}

TEST_F(StoreTest, APriceBeyondThePurseIsGreyUntilThePurseHoldsIt) {
    const auto isGrey = [](std::string_view path) {
        const Ref<UIEffect> grey = Scene::Find(path)->GetComponent<UIEffect>();
        return grey && grey->IsEnabled();
    };
    Gold().SetValue(100);
    OpenShop("Goods");
    EXPECT_FALSE(isGrey("Good0/Buy"));
    EXPECT_TRUE(isGrey("Good1/Buy"));
    // 100 + 10 = 110 covers Good1, and the open shop shows it a frame later without being opened
    // again.
    User().UpdateGold(10);
    StepFrames();
    EXPECT_FALSE(isGrey("Good1/Buy"));

    OpenShop("Boxes");
    EXPECT_TRUE(isGrey("Box1/Second")) << "five draws cost more than 110";
    User().UpdateGold(1000);
    StepFrames();
    EXPECT_FALSE(isGrey("Box1/Second"));
}

TEST_F(StoreTest, GoodsAreBoughtInTheCountThatWasLastValid) {
    Gold().SetValue(400);
    OpenShop("Goods");
    Tap("Good0/Buy");
    StepSeconds(0.5);
    InputField& field = *Scene::Find("BuyWindow/Field")->GetComponent<InputField>();
    Tap("BuyWindow/Fewer");
    EXPECT_EQ(field.Value(), "1");
    // The count is held between 1 and 999. One Good0 costs 40, so 999 come to 39960; the grey
    // button can be tapped but sells nothing.
    field.SetValue("5000");
    EXPECT_EQ(field.Value(), "999");
    EXPECT_TRUE(Scene::Find("BuyWindow/Buy")->GetComponent<UIEffect>()->IsEnabled()) << "999 cost more than 400";
    Tap("BuyWindow/Buy");
    EXPECT_EQ(Gold().Value(), 400);

    const int before = User().goodsDatas.GetCountByID(1);
    // Neither a word nor an empty field is a count, so the 10 stands: 10 x 40 = 400.
    for (const char* typed : {"10", "many", ""}) field.SetValue(typed);
    EXPECT_EQ(TextAt("BuyWindow/Buy"), "x400");
    Tap("BuyWindow/Buy");
    EXPECT_EQ(Gold().Value(), 0);
    EXPECT_EQ(User().goodsDatas.GetCountByID(1), before + 10);

    // A count that would pass the top of what can be held is not sold, so no gold goes for goods that never come.
    Gold().SetValue(400);
    // Some are already held, so a plain sum would overflow; the total stops at the largest int
    // instead.
    User().goodsDatas.AddGoods(1, std::numeric_limits<int>::max());
    field.SetValue("1");
    Tap("BuyWindow/Buy");
    EXPECT_EQ(Gold().Value(), 400);
    EXPECT_EQ(User().goodsDatas.GetCountByID(1), std::numeric_limits<int>::max());
}

TEST_F(StoreTest, TheSpecialPriceRisesUntilTheDayIsSoldOut) {
    // With one button there is no second price in the row.
    BoxRow(0).openType = {{"coupon"}};
    BoxRow(0).price = {{100}};
    BoxRow(0).openNumebr = {{3}};
    // Each draw raises the day's price by 20: 100 + 120 + 140 = 360 leaves 640 of 1000, and the
    // fourth tap takes nothing.
    BoxRow(0).addcpupon = 20;
    Coupons().SetValue(1000);
    OpenShop("");
    for (const int price : {100, 120, 140}) {
        EXPECT_THAT(TextAt("Box0/Special"), HasSubstr(fmt::format("x{}", price)));
        Tap("Box0/Special");
        CollectRewards();
    }
    Tap("Box0/Special");
    EXPECT_EQ(Coupons().Value(), 640);
    EXPECT_EQ(TextAt("Box0/Tick"), "Sold out today");

    // Midnight is enough to begin a new day. A draw refused for want of one coupon must not use up
    // any of the three.
    Calendar::Set(DateTime::Of(2027, 3, 2));
    OpenShop("");
    EXPECT_EQ(TextAt("Box0/Tick"), "3 left today");
    Coupons().SetValue(99);
    Tap("Box0/Special");
    EXPECT_EQ(Coupons().Value(), 99);
    EXPECT_EQ(TextAt("Box0/Tick"), "3 left today");
}

TEST_F(StoreTest, TheDaysPurchasesAreCountedOnTheServersCalendar) {
    BoxRow(0).openType = {{"coupon"}};
    BoxRow(0).price = {{10}};
    BoxRow(0).openNumebr = {{1}};
    // The server says 5 March, the local clock 1 March. The draw must be stored and looked up
    // under the same date, or it would seem unused.
    HallConnect::Instance().nowTime = NowTime{.week = 5, .Now = "2027-03-05 09:00:00"};
    Coupons().SetValue(100);
    OpenShop("");
    Tap("Box0/Special");
    CollectRewards();
    EXPECT_EQ(TextAt("Box0/Tick"), "Sold out today");
    // The instance is shared, so the date is cleared here and cannot reach a later test.
    HallConnect::Instance().nowTime.reset();
}

TEST_F(StoreTest, TheCooldownOutlastsARedrawAndTheWindow) {
    BoxRow(0).intervalTime = 60;
    Coupons().SetValue(100);
    OpenShop("");
    Tap("Box0/Special");
    CollectRewards();
    EventManager::PostEvent(EventKey::UIShop_OnItemViewChange);
    Tap("Box0/Special");
    EXPECT_EQ(Coupons().Value(), 90);

    // 20 seconds by hand and about half a second of stepped frames leave some 39.4 of the 60,
    // shown as 39.
    Calendar::Set(Calendar::Now() + 20s);
    OpenShop("");
    EXPECT_EQ(TextAt("Box0/Tick"), "Refilling (39)");
    Calendar::Set(Calendar::Now() + 40s);
    StepFrames();
    EXPECT_EQ(TextAt("Box0/Tick"), "4 left today");
}

TEST_F(StoreTest, DrawsAreMergedAndOnlyCurrencyAndFragmentsAreGranted) {
    XmlConfig::ShopListStruct row;
    // The lists are read by column. Four chances are 100, so 20 draws give 20 x 50 gold, 20 x 3
    // coupons and 20 x 1 fragments. Thing 7 is not granted, and a chance of -1 is never met, or
    // the gold would pass 1000.
    row.gettingThings = {{4, 6, 0, 7, 0}};
    row.grade = {{4, 0, 0, 0, 0}};
    row.gettingNumber = {{1, 3, 50, 9, 1000}};
    row.gettingProbability = {{100, 100, 100, 100, -1}};
    Gold().SetValue(0);
    const std::vector<AwardItem> rewards = LotteryBox(row).Open(20);

    ASSERT_EQ(rewards.size(), 4);
    EXPECT_EQ(rewards[0], (AwardItem{EAwardType::Gold, 0, 0, 1000}));
    EXPECT_EQ(rewards[1], (AwardItem{EAwardType::Coupon, 0, 0, 60}));
    // The fragments fall at random on two kinds, so just their sum is known beforehand.
    EXPECT_EQ(rewards[2].num + rewards[3].num, 20);
    EXPECT_EQ(User().GetSkillDebrisCount(rewards[2].kind), rewards[2].num);
    EXPECT_EQ(Gold().Value(), 1000);
}

// The shop's odds are out of 101: a chance of p is met by p + 1 of the numbers from 0 to 100.
TEST_F(StoreTest, AChanceOfNoneStillComesUpOnceInAHundredAndOne) {
    // In 20200 draws a chance of 0 is met about 200 times, and 99 fails as often. The standard
    // deviation is about 14, so the bands leave over five on either side.
    constexpr int Draws = 101 * 200;
    for (const auto& [chance, least, most] : {std::tuple(0, 120, 290), std::tuple(99, Draws - 290, Draws - 120)}) {
        int hits = 0;
        for (int draw = 0; draw < Draws; ++draw) hits += LotteryBox::CalculateProbability(chance);
        EXPECT_THAT(hits, testing::AllOf(testing::Ge(least), testing::Le(most))) << chance;
    }
    for (int draw = 0; draw < 1000; ++draw) ASSERT_TRUE(LotteryBox::CalculateProbability(100));
}

TEST_F(StoreTest, GoodsThatTheTablesDoNotKnowAreShownEmptyAndNotSold) {
    const auto unknown =
        std::ranges::find(GameConfigMgr::GameData->gameStores, GameStore::ShopType_Prop, &GameStore::shopType);
    ASSERT_NE(unknown, GameConfigMgr::GameData->gameStores.end());
    // The row behind Good0 now names a kind that the tables lack; Good1 shows that its neighbour
    // is still sold.
    unknown->shopKind = 9999;
    OpenShop("Goods");
    EXPECT_FALSE(Scene::Find("Good0/Buy"));
    EXPECT_EQ(TextAt("Good0/Name"), "");
    EXPECT_TRUE(Scene::Find("Good1/Buy"));
}

}  // namespace
