/*
 * Plays the roles and skills windows as a player would, by tapping nodes found by name, and checks
 * the outcome in the profile, the texts and the toasts. The static helpers read the profile of the
 * current user, mostly for Bull, the role in use at the start. Tests put gold and goods straight
 * into the profile, open a window and tap, with a pause after each tap for the window to follow. A
 * toast should be taken before the next is expected, or the two could be confused. Expected prices
 * and levels come from the game's configuration and change with it.
 */
#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UIEffect.h"
#include "support/GameTest.h"

using namespace Kestova;

namespace {

constexpr int Bull = 20000;
constexpr int Husky = 10000;
constexpr int Panda = 50000;
constexpr int GradedRole = 30000;
constexpr int UnlistedRole = 40000;
constexpr int SmallDrink = 1;
constexpr int GoldenFlask = 4;
constexpr int Wristband = 11;
constexpr int GradeWithTalent = 5;

class GrowthTest : public GameTest {
protected:
    static UserData& User() { return UserData::Instance(); }
    static PlayerData& Profile() { return *User().MyRoleData; }
    static int Gold() { return Profile().playerGold.Value(); }
    static int Stock(int good) { return User().goodsDatas.GetCountByID(good); }
    static int Level() { return GrowSysHelper::GetRoleLvInfo(Profile().GrowupData, Bull).lv; }
    static int Grade() { return GrowSysHelper::GetGradeInfo(Profile().GrowupData, Bull); }
    static std::string TextOf(std::string_view path) {
        return Scene::Find(path)->GetComponentInChildren<Text>()->GetText();
    }
    static std::vector<int> Equipped() { return Profile().skillSlotsData.GetSkills(Bull); }

    void Open(std::string_view window) {
        Windows().CreateUIByPath(window);
        StepSeconds(0.5);
    }

    void TapEach(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            Tap(path);
            StepSeconds(0.3);
        }
    }

    /// The toast that is up, which is then let go.
    std::string TakeToast() {
        // Looks for the toast first, because TextOf would dereference nothing if none were up. No
        // toast gives an empty text.
        std::string said = Scene::Find("UISimpleMsg") ? TextOf("UISimpleMsg") : "";
        for (const auto& toast : Windows().GetUIListByPath(UIPathDefine::UISimpleMsg)) toast->Close();
        // Lets the closing take effect, so that the next call does not find the same toast again.
        StepFrames();
        return said;
    }
};

TEST_F(GrowthTest, ARoleIsBoughtForItsPriceAndThenUsed) {
    // One short of the price of 1200; the single gold piece added later makes the purchase
    // possible.
    User().UpdateGold(1199);
    Open(UIPathDefine::UIRole);
    EXPECT_EQ(TextOf("Buy"), "In use");
    TapEach({"Role1", "AttributesTab", "InfoTab", "AttributesTab", "Buy"});
    EXPECT_EQ(TakeToast(), "Not enough gold");
    // A role that is not owned offers no levelling.
    EXPECT_FALSE(Scene::Find("AddExperience"));

    User().UpdateGold(1);
    // The tap on Role2 falls into the celebration and is not taken, so the window stays on Husky.
    TapEach({"Buy", "Role2"});
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(TextOf("RoleName"), "Husky") << "the purchase is still being celebrated";
    EXPECT_TRUE(Scene::Find("AddExperience"));
    // On an owned role the same button puts it to use instead of buying it again.
    TapEach({"Buy", "Return"});
    EXPECT_EQ(Profile().curRoleKind.Value(), Husky);
    EXPECT_TRUE(Scene::Find("UIHall"));
    EXPECT_FALSE(Scene::Find("SiteModel-UIRole"));
}

TEST_F(GrowthTest, ARoleThatIsNotForSaleCannotBeUsed) {
    // Changes the loaded configuration before the window opens, giving each role a different
    // reason for not being sold.
    for (XmlConfig::GameStore& offer : GameConfigMgr::GameData->gameStores) {
        if (offer.shopKind == Husky) offer.getShopType = "advertising";
        if (offer.shopKind == Panda) offer.getShopType = "close";
        if (offer.shopKind == GradedRole) offer.getShopType = "grading";
        if (offer.shopKind == UnlistedRole) offer.shopType = "Gone";
    }
    Open(UIPathDefine::UIRole);
    // Each is reached from the role in use, whose button must not stay behind.
    for (const char* role : {"Role1", "Role2", "Role3"}) {
        TapEach({"Role0", role});
        EXPECT_FALSE(Scene::Find("Buy")) << role;
    }
    // This role does have a button, but it only explains itself and leaves the role in use
    // unchanged.
    TapEach({"Role4", "Buy"});
    EXPECT_EQ(TakeToast(), "Not on sale yet!");
    EXPECT_EQ(Profile().curRoleKind.Value(), Bull);

    Windows().CloseAll();
    StepFrames(2);
    // Unlike the Return button, closing all windows must not bring up the hall.
    EXPECT_FALSE(Scene::Find("UIHall"));
}

TEST_F(GrowthTest, LevellingUpUsesGoodsUntilTheyOrTheLevelsRunOut) {
    User().goodsDatas.AddGoods(SmallDrink, 3);
    Open(UIPathDefine::UIRole);
    User().isGuide = true;
    TapEach({"AttributesTab", "AddExperience", "UseOne"});
    EXPECT_EQ(TakeToast(), "Finish the tutorial first");
    EXPECT_EQ(Stock(SmallDrink), 3);

    User().isGuide = false;
    TapEach({"UseOne", "UseOne"});
    // Two drinks make 20 of the 95 needed, so each is worth 10.
    EXPECT_EQ(TextOf("LevelUpWindow/Experience"), "20/95");
    EXPECT_EQ(TextOf("LevelUpWindow/Current") + " " + TextOf("LevelUpWindow/Following"), "LV1 LV2");
    TapEach({"Auto"});
    // Automatic use takes the one drink that is left and then stops for lack of goods.
    EXPECT_EQ(Stock(SmallDrink), 0);
    // Clears away any toast of the automatic use, so that it is not mistaken for the one checked
    // below.
    TakeToast();
    const Ref<UIEffect> grey = Scene::Find("LevelUpWindow/UseOne")->GetComponent<UIEffect>();
    EXPECT_TRUE(grey && grey->IsEnabled()) << "what has run out is grey";
    TapEach({"UseOne"});
    // Under the popup that asked, and not on the window's bar behind it, where its title is.
    const auto centre = [](std::string_view path) {
        const Node& node = *Scene::Find(path);
        return Canvas::LocalToScreen(node, node.LocalRect().Center());
    };
    const Vector2 toast = centre("UISimpleMsg");
    EXPECT_LT(glm::distance(toast, centre("LevelUpWindow/Toasts")), glm::distance(toast, centre("TopBar/Toasts")));
    EXPECT_EQ(TakeToast(), "None of that left!");

    User().goodsDatas.AddGoods(SmallDrink, 2);
    // More than the way to the top takes, so that the levels run out before the goods.
    User().goodsDatas.AddGoods(GoldenFlask, 100);
    TapEach({"Auto"});
    const int top = GameConfigMgr::RoleProperty->GetItem(Bull)->GetMaxGrade();
    ASSERT_TRUE(StepUntil([&] { return Level() == top; }));
    // Compared again after three seconds and further taps: at the top neither the running
    // automatic use nor either button may spend another flask.
    const int left = Stock(GoldenFlask);
    StepSeconds(3);
    EXPECT_FALSE(Scene::Find("LevelUpWindow/Attribute"));
    TapEach({"UseOne", "Auto"});
    EXPECT_EQ(Stock(GoldenFlask), left);

    // The very first automatic use reaches the top.
    GrowSysHelper::SetRoleLvInfo(Profile().GrowupData, Bull, top - 1, 100000);
    TapEach({"Auto"});
    // With 100000 experience already at hand, a single flask completes the last level, and the
    // automatic use must stop right there.
    EXPECT_EQ(Stock(GoldenFlask), left - 1);
}

TEST_F(GrowthTest, TrainingPaysOnceAndOnlyWhatThePlayerHas) {
    User().UpdateGold(1000);
    User().goodsDatas.AddGoods(Wristband, 5);
    Open(UIPathDefine::UIRole);
    TapEach({"TrainingTab", "Train", "Train", "InfoTab", "TrainingTab"});
    // One training took 200 gold and one wristband. The second tap and the change of tabs cost
    // nothing.
    EXPECT_EQ(std::tuple(Grade(), Gold(), Stock(Wristband)), std::tuple(1, 800, 4));
    EXPECT_EQ(TextOf("Training/Grade"), "C-C+");
    // The refusal names what is short: the gold first, else the good.
    EXPECT_TRUE(Scene::Find("Training/Train")->GetComponent<UIEffect>()) << "what cannot be paid is grey";
    TapEach({"Train"});
    EXPECT_EQ(TakeToast(), "Not enough: Whistle");
    // Now both the gold and the whistle are missing, and the toast names the gold.
    User().UpdateGold(-800);
    TapEach({"Train"});
    EXPECT_EQ(TakeToast(), "Not enough gold");
    User().UpdateGold(800);
    EXPECT_EQ(std::tuple(Grade(), Gold(), Stock(Wristband)), std::tuple(1, 800, 4));

    Tap("Goods0");
    // Long enough for a hold to be noticed if the tap were wrongly taken for one.
    StepSeconds(1.5);
    EXPECT_FALSE(Scene::Find("Channel")) << "a tap is no hold";
}

TEST_F(GrowthTest, ARollIsFreeAtFirstAndStaysWithItsRole) {
    GrowSysHelper::SetGradeInfo(Profile().GrowupData, Bull, GradeWithTalent);
    const auto talentOf = [](int role) {
        // Positions count from zero, so Slot3 in the window is position 2 here. An empty position
        // reads as 0.
        const Ref<TalentItem> talent = Profile().talentSkillData.GetSkillByPos(role, 2);
        return talent ? talent->talentSkillID.Value() : 0;
    };
    Open(UIPathDefine::UIRole);
    // The role is changed while the roll is still running; the result must go to Bull, for whom it
    // was started, and not to Husky.
    TapEach({"TalentsTab", "Slot3", "Confirm", "Role1"});
    StepSeconds(2);
    EXPECT_EQ(std::pair(talentOf(Bull), talentOf(Husky)), std::pair(10, 0));
    EXPECT_EQ(SkillSlotsData::SlotCount(Bull), 3);

    Profile().playerCoupon.SetValue(20);
    TapEach({"Role0", "Slot3", "Confirm"});
    EXPECT_EQ(TakeToast(), "There is no other talent to roll");
    // A refused roll costs nothing.
    EXPECT_EQ(Profile().playerCoupon.Value(), 20);
    // Judging by the result below, a talent with this flag set is left out of the roll. With 10
    // already held, 11 is the one that remains.
    for (XmlConfig::RandomSkill& talent : GameConfigMgr::talentCfg->randomSkills) talent.unlocked = talent.kind > 11;
    Profile().playerCoupon.SetValue(5);
    TapEach({"Slot3", "Confirm"});
    EXPECT_EQ(TakeToast(), "Not enough coupons");
    EXPECT_EQ(Profile().playerCoupon.Value(), 5);

    // Payment is taken when the roll ends. In the first round one coupon goes in the meantime, so
    // 19 cannot pay the price of 20 and talent 10 stays; in the second all 20 are there and the
    // roll gives 11.
    for (const auto& [spentMeanwhile, expected] : {std::pair(1, 10), std::pair(0, 11)}) {
        Profile().playerCoupon.SetValue(20);
        TapEach({"Slot3", "Confirm"});
        User().UpdateCoupon(-spentMeanwhile);
        StepSeconds(4);
        EXPECT_EQ(talentOf(Bull), expected);
    }
    EXPECT_EQ(Profile().playerCoupon.Value(), 0);
}

TEST_F(GrowthTest, ARoleCarriesAsManySkillsAsItHasSlots) {
    // One fragment is enough to own a skill. Skill 300 gets none, which is why it is refused next.
    for (const int skill : {100, 200, 600}) User().AddSkillDebris(skill, 1);
    Open(UIPathDefine::UISkill);
    TapEach({"Skill_300", "Use"});
    EXPECT_EQ(TakeToast(), "You do not own this skill yet");
    // 100 and 200 fill both slots, so 600 is turned away even though it is a passive skill.
    TapEach({"SkillDialog/Close", "Skill_100", "Use", "Skill_200", "Use", "PassiveTab", "Skill_600", "Use"});
    EXPECT_EQ(TakeToast(), "This role can carry only 2 skills");
    TapEach({"Role1"});
    EXPECT_EQ(TakeToast(), "You do not own this role");
    // Tapping the filled slot takes 100 out and makes room for 600.
    TapEach({"Slot0", "Skill_600", "Use"});
    EXPECT_EQ(Equipped(), (std::vector{200, 600}));
    // Use on a skill that is already carried takes it off again.
    TapEach({"Skill_600", "Use", "Return"});
    EXPECT_EQ(Equipped(), std::vector{200});
    EXPECT_TRUE(Scene::Find("UIHall"));
}

// The two windows list their tabs' looks in opposite orders.
TEST_F(GrowthTest, ASelectedTabLooksAlikeInTheRolesAndTheSkillsWindows) {
    const auto lookOf = [](std::string_view tab) { return Scene::Find(tab)->GetComponent<Image>()->sprite->name; };
    Open(UIPathDefine::UIRole);
    // Read before the window closes: first the look of the selected tab, then that of one that is
    // not.
    const std::pair roles(lookOf("InfoTab"), lookOf("AttributesTab"));
    Windows().CloseAll();
    StepFrames();
    Open(UIPathDefine::UISkill);
    // Without this the comparison below would also pass if selected and unselected tabs looked the
    // same.
    EXPECT_NE(roles.first, roles.second);
    EXPECT_EQ(std::pair(lookOf("ActiveTab"), lookOf("PassiveTab")), roles);
}

TEST_F(GrowthTest, TheSkillsWindowOpensOnTheFirstRoleWhicheverIsInUse) {
    User().BuyProbationSkin(Husky, {}, true);
    Profile().curRoleKind.SetValue(Husky);
    User().AddSkillDebris(100, 1);
    Open(UIPathDefine::UISkill);
    // Husky is in use, yet the skill goes to Bull, because the window starts on the first role.
    TapEach({"Skill_100", "Use"});
    EXPECT_EQ(Equipped(), std::vector{100});
    EXPECT_TRUE(Profile().skillSlotsData.GetSkills(Husky).empty());
}

TEST_F(GrowthTest, ASkillRisesForFragmentsAndGoldAndAtTheTopItsFragmentsAreSold) {
    User().AddSkillDebris(100, 1);
    Open(UIPathDefine::UISkill);
    TapEach({"Skill_100", "Upgrade"});
    EXPECT_EQ(TakeToast(), "Not enough fragments");
    EXPECT_EQ(TextOf("Skill_100/Level/Number"), "1") << "an owned skill plays at its first level";
    User().AddSkillDebris(100, 56);
    TapEach({"Upgrade"});
    EXPECT_EQ(TakeToast(), "Not enough gold");

    // The five prices add up to 3240, exactly what five upgrades take.
    User().UpdateGold(120 + 240 + 480 + 900 + 1500);
    TapEach({"Upgrade", "Upgrade", "Upgrade", "Upgrade", "Upgrade"});
    EXPECT_EQ(std::pair(User().GetSkillLevel(100), Gold()), std::pair(5, 0));
    EXPECT_EQ(TextOf("Skill_100/Counter"), "7/--");
    // The stored level starts at 0 and the window shows one more, so level 5 reads as 6.
    EXPECT_EQ(TextOf("Skill_100/Level/Number"), "6");
    // At the top the button sells: the 7 fragments left bring 20 gold each.
    EXPECT_EQ(TextOf("Upgrade/Gold"), "140");
    // The second tap finds no fragments left to sell, and the gold stays at 140.
    TapEach({"Upgrade", "Upgrade"});
    EXPECT_EQ(std::tuple(User().GetSkillLevel(100), User().GetSkillDebrisCount(100), Gold()), std::tuple(5, 0, 140));
}

}  // namespace
