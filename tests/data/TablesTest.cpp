/*
 * Checks the game's content tables against the art, texts and code that refer to them, and checks
 * the loading code itself on small tables written in the tests. The broad tests walk through the
 * tables that GameConfigMgr has loaded and ask helpers such as HasSprite, HasText and IsPayable
 * whether a reference leads anywhere. The narrow ones use Read, which parses a text and builds the
 * table's indexes. Where a load is meant to fail, Guarded tells whether it got through and
 * TakeFailures hands over what was reported.
 */
#include <regex>

#include "data/AllPamConfig.h"
#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "data/tables/TableLists.h"
#include "engine/anim/Animator.h"
#include "frame/config/ConfigMgr.h"
#include "frame/config/XmlTool.h"
#include "game/popups/RoleGrade.h"
#include "localmatch/match/LocalPath.h"
#include "support/GameTest.h"

using namespace Kestova;
using namespace Kestova::XmlConfig;
using Tables = GameConfigMgr;
using testing::HasSubstr;

namespace {

constexpr std::string_view Prefabs = "Assets/Games/Kestova/Prefabs/";

class TablesTest : public GameTest {
protected:
    static bool HasSprite(std::string_view atlas, const std::string& name) {
        return Util::LoadUIAtlas(fmt::format(GameDefine::UISpriteAtlas, atlas), name) != nullptr;
    }
    static bool HasText(int id) { return Tables::LanguageLibrary->LanguageLibraryDic.Contains(id); }
    static bool IsMoney(int type) { return type == int(EAwardType::Gold) || type == int(EAwardType::Coupon); }
    // Money is payable whatever its kind. Goods need a row in their table, and other types, skins
    // among them, do not pass.
    static bool IsPayable(EAwardType type, int kind) {
        return IsMoney(int(type)) || (type == EAwardType::Goods && Tables::GoodCfg->idDic.Contains(kind));
    }
    static bool IsGrade(const std::string& name) {
        // A name that is not a grade must come back as an index past the end of the array. The
        // signed size avoids comparing a signed index with an unsigned one.
        return RoleGrade::CanverGrade(name) < std::ssize(RoleGrade::gradeArray);
    }
};

TEST_F(TablesTest, EveryTextThatContentNamesIsThereInBothLanguages) {
    // A text is referred to by @ and its number, directly after a quote or a bar, so one attribute
    // with "@27|@29" yields both 27 and 29.
    const std::regex reference("[\"|]@([0-9]+)");
    for (const char* extension : {".xml", ".prefab", ".scene"}) {
        for (const std::string& path : Content::List("Assets", extension, true)) {
            // Has to be a named variable, since the iterator below points into it while it
            // searches.
            const std::string text = Content::ReadText(path);
            for (std::sregex_iterator match(text.begin(), text.end(), reference), end; match != end; ++match) {
                EXPECT_TRUE(HasText(Parse<int>(match->str(1)))) << path << " " << match->str(1);
            }
        }
    }
    for (const LanguageLibraryItem& row : Tables::LanguageLibrary->LanguageLibrarys) {
        // A row has either both languages or neither.
        EXPECT_EQ(row.English.empty(), row.remarks.empty()) << row.kind;
    }
    for (const int id : {0, 1, 2, 27, 29, 30, 37, 999, 1001, 1002, 1003}) EXPECT_TRUE(HasText(id)) << id;
    // The name is drawn at random, hence the many draws. Length is counted in UTF-16 units, which
    // differs from the byte count for anything outside ASCII.
    for (int draw = 0; draw < 50; ++draw) EXPECT_LE(ToUtf16(Tables::RandomName->GetAllName(-1)).size(), 6);
}

TEST_F(TablesTest, EveryRoleHasItsRowsClipsAndPictures) {
    ASSERT_EQ(Tables::GetAllRoleKind().size(), 6);
    for (const RoleXml& role : Tables::GetAllRoleKind()) {
        SCOPED_TRACE(role.kind);
        const Tables::RoleConfigData& rows = Tables::GetRoleConfig(role.kind);
        const Ref<Node> figure = Build(fmt::format(R"(<Node><Include template="Figures/Role{}"/></Node>)", role.kind));
        const Animator& animator = *figure->GetComponent<Animator>();
        for (const AnimationClipData& clip : rows.AnimationClipDataList) {
            EXPECT_TRUE(animator.HasState(clip.name)) << clip.name;
            // A clip need not have a hit area, but one that it names must have a row.
            EXPECT_TRUE(clip.HarmAreaKey.empty() || FirstRow(rows.hurDataList, &AareToolXml::name, clip.HarmAreaKey));
        }
        for (const AareToolXml& area : rows.hurDataList) {
            const auto* window =
                FirstRow(rows.AnimationEventDataList, &AnimationEventData::kind, area.AnimationEventKind);
            // Stops the test here, because the row is dereferenced below.
            ASSERT_TRUE(window) << area.name;
            // The window is given in percent of its clip: from 20 to 60 in a clip of one second it
            // is open for 0.4 seconds. Less than 0.2 is refused.
            EXPECT_GE((window->outPer - window->inPer) / 100 * animator.ClipLength(window->name), 0.2f);
            // A smash is always Perfect; any other stroke can earn every grade while its window is open.
            for (const Vector2& grade :
                 {window->GoodPerRandom, window->PerfectPerRandom, window->BadPerRandom, window->MissPerRandom}) {
                // Leaves just this inner loop, so a smash still has its angles checked below.
                if (area.name == "SmashAttack") break;
                // The range must not be empty and must overlap the window. With a window from 20
                // to 60, a grade from 50 to 70 can be earned, while one from 60 to 70 cannot.
                EXPECT_TRUE(grade.x < grade.y && grade.x < window->outPer && grade.y > window->inPer)
                    << area.name << " " << grade.x << "/" << grade.y;
            }
            // The strict order also rules out an area that runs across the zero direction.
            EXPECT_TRUE(0 < area.startAngle && area.startAngle < area.endAngle && area.endAngle < 360);
            EXPECT_TRUE(Tables::GameData->AIDataDic.Contains(area.name));
        }
        const AareToolXml& foot = *FirstRow(rows.hurDataList, &AareToolXml::name, "FootAttack");
        // The ball as it is placed for the serve must lie within reach of the foot stroke, or the
        // role could not hit it.
        EXPECT_LT(glm::distance(Vector2(role.ServeBallPos), Vector2(foot.offset)), foot.outsideRadius);
        for (const SkillAttribute& stroke : rows.skillDataList) EXPECT_TRUE(figure->FindBelow(stroke.SkeletonSeries));
        for (const FSAnimationEvent& event : rows.FSAnimationEventList) EXPECT_TRUE(animator.HasState(event.clipName));
        for (const AttackGrade& grade : rows.FSAttackGrade) EXPECT_TRUE(animator.HasState(grade.clipName));

        EXPECT_TRUE(std::ranges::all_of(role.skillOpenGrade, IsGrade));
        EXPECT_TRUE(std::ranges::all_of(Tables::talentCfg->talentDic.At(role.kind)->SkillOpenGrade, IsGrade));
        EXPECT_GT(Tables::RoleProperty->m_dic.At(role.kind)->GetMaxGrade(), 0);
        for (const Property_Grade& grade : Tables::GradeProperty->m_dic.At(role.kind)->Proitems) {
            EXPECT_TRUE(IsGrade(grade.Name));
            // Entry 0 is the gold, as in "0,200|11,1"; the goods begin at entry 1.
            for (size_t need = 1; need < grade.Need.size(); ++need)
                EXPECT_TRUE(IsPayable(EAwardType::Goods, grade.GetNeeds()[need].x));
        }
        for (const RandomSkill* talent : Tables::talentCfg->GetRoleSkill(role.kind)) {
            EXPECT_TRUE(HasSprite("Talent", std::to_string(talent->kind)));
        }
        // The pattern comes from a list at run time, so fmt has to be told not to check it during
        // compilation.
        for (const char* face : {"RoleHead_{}", "UIRole-{}", "UIRole1-{}"})
            EXPECT_TRUE(HasSprite("RoleIcon", fmt::format(fmt::runtime(face), role.kind))) << face;
        for (int order = int(EUltState::FirstOrder); order <= int(EUltState::ThirdOrder); ++order)
            EXPECT_TRUE(HasSprite("UltimateIcon", fmt::format("{}-{}", role.kind, order))) << order;
        const Talent& slots = *Tables::talentCfg->talentDic.At(role.kind);
        for (size_t slot = 0; slot < slots.IsFixedSkill.size(); ++slot) {
            const std::string icon = fmt::format("{}-{}", role.kind, slots.FixedSkillID.at(slot));
            // A slot that is not marked 1 needs no picture. The at() above still demands an entry
            // in FixedSkillID for every slot.
            EXPECT_TRUE(slots.IsFixedSkill[slot] != 1 || HasSprite("UltimateIcon", icon)) << icon;
        }
        for (const std::string& path :
             {fmt::format(UIPathDefine::HallRolePath, role.kind), fmt::format(GameDefine::Prefab_RolePrefab, role.kind),
              EXName::LocalPath(fmt::format(GameDefine::Prefab_RolePrefab, role.kind)),
              fmt::format(UIPathDefine::UIUltimateAnimChild, role.kind, "L"),
              fmt::format(UIPathDefine::UIUltimateAnimChild, role.kind, "R"),
              fmt::format("{}SceneModel/SiteUltimateBG{}.prefab", Prefabs, role.kind),
              fmt::format("{}Effect/UI/Fx-WenZi-{}.prefab", Prefabs, role.kind)}) {
            EXPECT_TRUE(Content::Locate(path)) << path;
        }
        EXPECT_TRUE(Tables::GameData->MusicConfig.Contains(role.kind));
        EXPECT_TRUE(Tables::GameData->AllGameStoreDic.At("RoleSkin").Contains(role.kind));
    }
}

TEST_F(TablesTest, HigherTiersMeetHarderOpponentsAndEveryGradingIsServed) {
    const GameConfigData& main = *Tables::GameData;
    int easier = 0;
    for (const GradingData& tier : main.LevelDataList) {
        SCOPED_TRACE(tier.Level_Name);
        // The row's position, counted from 1, must equal its kind, because the next lines and
        // others index lists by kind - 1.
        EXPECT_EQ(tier.kind, &tier - main.LevelDataList.data() + 1);
        EXPECT_TRUE(HasSprite("Grading", tier.Level_Name));
        EXPECT_GT(Tables::GameMainConfig().BallFallPointRange.at(tier.kind - 1).x, 0);
        EXPECT_EQ(std::ssize(main.GameMatchingAIDic.At(tier.kind)), tier.GradingCount);
        int total = 0, hardness = 0;
        for (int level = 1; level <= 6; ++level) {
            const int chance = main.GameDifficultyDic.At(tier.kind)->Probability[level - 1];
            total += chance;
            // Weighs each level by its chance. Chances of 50, 30 and 20 for the first three levels
            // give 50 + 60 + 60 = 170. As every tier's chances add up to 100, the sums compare
            // directly, and each must exceed the one before.
            hardness += chance * level;
            EXPECT_TRUE(Tables::AIConfig->AIConfigDic.Contains(NameOf(static_cast<AILevelStr>(level))));
        }
        EXPECT_EQ(total, 100);
        EXPECT_GT(hardness, easier);
        easier = hardness;
    }
    // Runs well beyond the last counted star, since a player at the top can go on collecting them.
    for (int stars = 0; stars < main.GradingCount + 50; ++stars) {
        const auto serves = [stars](const auto& row) { return row.dan.Includes(stars); };
        // Exactly one row may serve a grading: a gap between ranges would count 0 and an overlap
        // 2.
        EXPECT_EQ(std::ranges::count_if(Tables::SuperLeague->SuperLeagueItems, serves), 1) << stars;
        EXPECT_EQ(std::ranges::count_if(Tables::GameSettleAward->GameSettleAwardItem, serves), 1) << stars;
        EXPECT_TRUE(Tables::mysticalBox->GetCurDuanBoxItem(stars)) << stars;
    }
}

TEST_F(TablesTest, EveryRewardOfferAndSoundExists) {
    const GameConfigData& main = *Tables::GameData;
    for (int row = 0; row <= Music::Bubble; ++row) EXPECT_TRUE(main.MusicConfig.Contains(row)) << row;
    for (const MusicData& sound : main.musicConfig) EXPECT_TRUE(Content::Locate(sound.path)) << sound.path;
    for (int day = 1; day <= 7; ++day) EXPECT_TRUE(Content::Locate(main.SignAwardsDic.At(day)->IconPath));
    for (const Expression& emote : Tables::expressionConfig->expressions) EXPECT_TRUE(Content::Locate(emote.path));
    for (const Good& good : Tables::GoodCfg->goods) EXPECT_TRUE(HasSprite("Goods", good.UIName));
    for (const GameStore* ball : main.GameStoreDic.At("BallSkin")) {
        EXPECT_TRUE(main.BallSkinDataDic.Contains(ball->shopKind));
        EXPECT_TRUE(Content::Locate(fmt::format("Assets/Games/Kestova/Prefabs/Ball/{}.prefab", ball->shopKind)));
    }
    for (const GameStore* court : main.GameStoreDic.At("SceneSkin")) {
        EXPECT_TRUE(HasSprite("BallIcon", fmt::format("Scene_{}", court->shopKind)));
        EXPECT_TRUE(Content::Locate(fmt::format("{}SceneModel/SiteModel{}.prefab", Prefabs, court->shopKind)));
    }
    for (const GameStore* good : main.GameStoreDic.At("Goods"))
        EXPECT_TRUE(IsPayable(EAwardType::Goods, good->shopKind));

    for (int kind = 100; kind <= 1200; kind += 100) {
        const GameSkill& skill = *Tables::SkillsUpgrading->GameSkillDic.At(kind);
        EXPECT_TRUE(HasText(skill.name) && HasText(skill.unlockExplain) && Content::Locate(skill.iconPath)) << kind;
        // The small sign on a skill depends on whether it is triggered, so the picture asked for
        // differs by type.
        const bool isTriggered = skill.type == XMLTypeDefine::TriggerSkill;
        EXPECT_TRUE(HasSprite("SkillIcon", fmt::format("Skill_{}", kind)) &&
                    HasSprite("SkillIcon", isTriggered ? "Skill_9999" : "Skill_8888"));
        EXPECT_TRUE(HasSprite("SkillFrame", fmt::format("BG_{}", skill.quality)));
        EXPECT_TRUE(Content::Locate(fmt::format("{}Effect/UI/GameSkill_{}.prefab", Prefabs, kind))) << kind;
        for (const auto& [level, row] : Tables::SkillsUpgrading->SkillsUpgradingDic.At(kind))
            EXPECT_TRUE(HasText(row->explain));
    }
    for (const ShopListStruct& box : Tables::ShoppingBox->shopListStructs) {
        // Quality 0 stands for no skill. Any other must lead to a skill with a kind other than
        // zero.
        for (const int quality : box.grade)
            EXPECT_TRUE(quality == 0 || Tables::SkillsUpgrading->GetDataByQuality(quality).Kind);
    }
    // A task's text has the number 30000 plus its id, so ids 0 to 30 use 30000 to 30030.
    for (int id = 0; id <= 30; ++id) EXPECT_TRUE(Tables::TaskConfig->GetTaskByID(id) && HasText(30000 + id)) << id;
    for (const int id : {0, 1001, 1002, 1003}) EXPECT_TRUE(IsMoney(Tables::ActiveConfig->GetByID(id)->awardtype));
    for (const LevelReward& level : Tables::LevelRewardXML->LevelRewards) {
        for (const AwardItem& item : level.GetAwardItems()) EXPECT_TRUE(IsPayable(item.type, item.kind));
    }
    for (const GameSettleAwardItem& row : Tables::GameSettleAward->GameSettleAwardItem) {
        for (const GetAwardData& group : {row.one, row.two}) {
            for (const GameSettleAwardData& entry : group.Entries()) EXPECT_TRUE(IsPayable(entry.type, entry.kind));
        }
    }
    for (const SuperLeagueItem& league : Tables::SuperLeague->SuperLeagueItems) {
        EXPECT_TRUE(HasText(league.levelName) && HasSprite("SuperLeague", std::to_string(league.id)));
        EXPECT_TRUE(std::ranges::all_of(league.rewardType, IsMoney) &&
                    std::ranges::all_of(league.winningRewardsType, IsMoney));
        // The list's last condition is taken as its highest. One above 50 could not be met even by
        // winning every match of the week.
        EXPECT_LE(league.rewardCondition.back(), 50) << "a perfect week";
    }
    EXPECT_GT(AllPamConfig::Instance().HeartTime, 0);
}

// A game is won at a number of points, so its last rally is one short of twice that.
TEST_F(TablesTest, EveryRallyAndTutorialStepHasItsCall) {
    float points = 0;
    for (const GradingData& tier : Tables::GameData->LevelDataList) points = std::max(points, tier.GameCount.y);
    for (const SuperLeagueItem& league : Tables::SuperLeague->SuperLeagueItems)
        points = std::max(points, league.roundNumber.y);
    // If 5 points is the highest goal in either table, the longest game has 9 rallies, and each
    // number from 1 to 9 needs its effect.
    for (int rally = 1; rally < 2 * points; ++rally)
        EXPECT_TRUE(Content::Locate(fmt::format("{}Effect/UI/Fx-Round{}.prefab", Prefabs, rally))) << rally;
    for (int tier = 0; tier <= 2; ++tier) EXPECT_TRUE(HasSprite("SuperLeague", fmt::format("title_{}", tier)));
    for (const GuideDataItem& step : Tables::GuideConfig->GuideDataItems)
        EXPECT_TRUE(HasText(step.message)) << step.name;
}

// Has the shape of the real table but hides its Cfg, so the loader reads the faulty file by the
// ordinary route.
struct BrokenRoles : RoleXmls {
    static constexpr CfgAttribute Cfg{"tests/data/BrokenRoles.xml", "RoleConfig"};
};

// The same device for a box whose lists differ in length.
struct BrokenBoxes : ShoppingBox {
    static constexpr CfgAttribute Cfg{"tests/data/BrokenBoxes.xml", "ShoppingBox"};
};

// The staged rally counts the first lesson's steps, and the ultimate's lesson ends on its button.
TEST_F(TablesTest, TheTutorialsStepsHaveTheShapeThatItsScriptsCountOn) {
    const std::vector<GuideDataItem>& steps = Tables::GuideConfig->GuideDataItems;
    const auto firstOf = [&](int lesson) { return std::ranges::find(steps, lesson, &GuideDataItem::kind); };
    // Ends the test if there are fewer than ten steps, since steps[9] is read below.
    ASSERT_GT(steps.size(), 9u);
    for (size_t step = 0; step < 9; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(steps[step].kind, 0);
        EXPECT_EQ(steps[step].isAddClick, 0);
    }
    // The tenth step belongs to another lesson, so the first one has exactly nine.
    EXPECT_NE(steps[9].kind, 0);
    for (const size_t step : {5, 6, 8}) {
        EXPECT_EQ(steps[step].GuideType(), EGuideType::constraint) << step;
        EXPECT_EQ(steps[step].mask, 0) << step;
    }
    ASSERT_NE(firstOf(14), steps.end());
    ASSERT_NE(firstOf(13), steps.end());
    // No step of lesson 13 may follow the first of lesson 14. The loop after it then goes through
    // the unbroken run of lesson 14 steps.
    EXPECT_TRUE(std::all_of(firstOf(14), steps.end(), [](const GuideDataItem& step) { return step.kind != 13; }));
    for (auto step = firstOf(14); step != steps.end() && step->kind == 14; ++step) EXPECT_EQ(step->isAddClick, 1);
}

TEST_F(TablesTest, EconomyLookupsKeepTheirRangesOrdersAndIndexes) {
    GoodCfg goods;
    // The third row repeats the first one's id. The later row wins in every index, so two goods
    // remain and id 1 costs 20, still in first place.
    goods.goods = {{.id = 1, .type = 1, .grade = 2, .Price = 10},
                   {.id = 2, .type = 1, .grade = 3},
                   {.id = 1, .type = 1, .grade = 2, .Price = 20}};
    goods.InitData();
    const std::vector<const Good*> ofType = goods.GetGoodsByType(1);
    ASSERT_EQ(ofType.size(), 2);
    EXPECT_EQ(ofType[0]->Price, 20);
    EXPECT_EQ(goods.GetGoodsByGrade(2).at(0)->Price, 20);
    EXPECT_EQ(goods.GetGoodByID(1)->Price, 20);
    EXPECT_TRUE(goods.GetGoodsByType(7).empty());

    MysticalBox boxes;
    // The range includes its start but not its end: 10 and 19 find the box, 20 does not.
    boxes.boxAwardItems.emplace_back().dan = {{10, 20}};
    for (const int grading : {10, 19}) EXPECT_TRUE(boxes.GetCurDuanBoxItem(grading)) << grading;
    EXPECT_FALSE(boxes.GetCurDuanBoxItem(20));

    ShoppingBox shop;
    shop.normalBox.emplace_back().kind = 1;
    shop.specialBox.push_back({{.kind = 5}, 3});
    shop.InitData();
    ASSERT_EQ(shop.shopListStructs.size(), 2);
    // Special boxes are listed before normal ones, whatever order they were filled in. A normal
    // box has no extra coupons, so that field is 0.
    EXPECT_EQ(std::pair(shop.shopListStructs[0].kind, shop.shopListStructs[1].kind), std::pair(5, 1));
    EXPECT_EQ(shop.shopListStructs[1].addcpupon, 0);

    LevelReward twoGroups;
    // Groups without any content must give an empty list of rewards and not a failure.
    twoGroups.getMaterialsTpye.resize(2);
    EXPECT_TRUE(twoGroups.GetAwardItems().empty());
    // A level that the table does not have yields an empty row with level 0, so callers get a
    // usable reference.
    const LevelReward& beyond = Tables::LevelRewardXML->GetLevelReward(10'000);
    EXPECT_EQ(beyond.level, 0);
    EXPECT_TRUE(beyond.GetAwardItems().empty());
}

TEST_F(TablesTest, AMalformedTableIsReportedWithFileLineAndAttribute) {
    AssetRoot assets;
    EXPECT_FALSE(Guarded([&] { MKBasic::Common::ConfigMgr(assets).Get<BrokenRoles>(); }));
    // The report has to name file, line and attribute, so that whoever edits the table can go
    // straight to the mistake.
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(HasSubstr("tests/data/BrokenRoles.xml:4: attenuation1: ")));

    // Not when the box is opened.
    EXPECT_FALSE(Guarded([&] { MKBasic::Common::ConfigMgr(assets).Get<BrokenBoxes>(); }));
    EXPECT_THAT(
        TakeFailures(),
        testing::ElementsAre(HasSubstr(
            "tests/data/BrokenBoxes.xml:5: gettingProbability has 2 entries, fewer than the 3 of gettingThings")));
}

// A type of its own gets its own place in the loader, so removing and rereading it leaves the
// RoleXmls in use alone.
struct ShippedRoles : RoleXmls {};

// Names a path that is not an XML table. Get must still return an object, with the member's
// default of 7.
struct UnreadSettings {
    static constexpr CfgAttribute Cfg{"Assets/nowhere/Settings.txt"};
    int value = 7;
};

TEST_F(TablesTest, TheLoaderKeepsOneOfEachClassUntilAskedAgain) {
    AssetRoot assets;
    MKBasic::Common::ConfigMgr loader(assets);
    // Clears the place first, so that the next Get has to load.
    loader.Remove<ShippedRoles>();
    const std::shared_ptr<ShippedRoles> first = loader.Get<ShippedRoles>();
    EXPECT_EQ(loader.Get<ShippedRoles>(), first);
    // Passing true forces a new read. `first` stays valid because the caller shares ownership of
    // it.
    const std::shared_ptr<ShippedRoles> reread = loader.Get<ShippedRoles>(true);
    EXPECT_NE(reread, first);
    EXPECT_EQ(first->RoleXml.size(), reread->RoleXml.size());
    loader.Remove<ShippedRoles>();
    // The old object is still held here, so its address cannot be used again and the comparison is
    // meaningful.
    EXPECT_NE(loader.Get<ShippedRoles>(), reread);
    EXPECT_EQ(loader.Get<UnreadSettings>()->value, 7);
}

// Parses a table and then runs Init and InitData, in that order, on types that have them. Without
// those steps the indexes that the tests look into would stay empty. Text that cannot be parsed
// makes value() throw.
template <class Table>
Table Read(std::string_view xml) {
    Table table = MKBasic::Common::XmlTool::LoadFromXml<Table>(xml).value();
    if constexpr (requires { table.Init(); }) table.Init();
    if constexpr (requires { table.InitData(); }) table.InitData();
    return table;
}

TEST_F(TablesTest, LookupsKeepTheRowThatEachIndexIsMeantToKeep) {
    const GameConfigData main = Read<GameConfigData>(R"(<GameConfig>
        <CommonNum length="12"/>
        <Level><LevelData kind="1" grade="3" starNum="3" gameCount="2/5"/><LevelData kind="2" grade="4" starNum="5"/></Level>
        <Music><MusicData kind="0" loop="true"/><MusicData kind="1" loop="True"/></Music>
        <GameStore><Item Type="RoleSkin" kind="10000" value="100"/><Item Type="RoleSkin" kind="10000" value="200"/></GameStore>
        <SignAward><Config date="3" awardNum="1"/><Config date="3" awardNum="2"/></SignAward>
        <GameDifficulty><Config kind="1" probability="50,30,20"/></GameDifficulty>
    </GameConfig>)");
    // Sub-levels times stars, added over the tiers: 3 * 3 + 4 * 5 = 29.
    EXPECT_EQ(main.GradingCount, 29);
    EXPECT_EQ(main.CommonNumData.areaLength(), 6);
    EXPECT_EQ(Vector2(main.LevelDataList[0].GameCount), Vector2(2, 5));
    // A missing attribute leaves the range at zero.
    EXPECT_EQ(Vector2(main.LevelDataList[1].GameCount), Vector2());
    EXPECT_TRUE(main.MusicConfig.At(0)->Loop());
    // Only the lower-case "true" turns looping on.
    EXPECT_FALSE(main.MusicConfig.At(1)->Loop());
    ASSERT_EQ(main.GameStoreDic.At("RoleSkin").size(), 2);
    EXPECT_THAT(main.GameStoreDic.At("RoleSkin")[1]->value, testing::ElementsAre(200));
    // For a repeated kind the list keeps both offers, while the index by kind keeps the first,
    // with value 100.
    EXPECT_THAT(main.AllGameStoreDic.At("RoleSkin").At(10000)->value, testing::ElementsAre(100));
    EXPECT_EQ(main.SignAwardsDic.At(3)->awardNum, 1);
    // Three chances are given, and the list is filled with zeros up to the six levels.
    EXPECT_THAT(main.GameDifficultyDic.At(1)->Probability, testing::ElementsAre(50, 30, 20, 0, 0, 0));
    // Two sounds of one kind are an error, unlike the repeated offers above.
    EXPECT_FALSE(Guarded([] {
        Read<GameConfigData>(R"(<GameConfig><Music><MusicData kind="4"/><MusicData kind="4"/></Music></GameConfig>)");
    }));
    TakeFailures();

    const SkillsUpgrading skills = Read<SkillsUpgrading>(R"(<SkillsUpgrading>
        <Upgrading><Upgrading Kind="100" level="1" amount="1"/><Upgrading Kind="100" level="1" amount="2"/></Upgrading>
        <SkillConfig><Skill Kind="100" conversionPrice="1"/><Skill Kind="100" conversionPrice="2"/></SkillConfig>
    </SkillsUpgrading>)");
    const SkillsUpgradingData& level = *skills.FindLevel(100, 1);
    // Here the later row wins, against the skill index below, which keeps the first. The fields
    // that the row leaves out take their default of 5.
    EXPECT_EQ(level.amount, 2);
    EXPECT_EQ(level.cd, 5);
    EXPECT_EQ(level.power, 5);
    EXPECT_EQ(skills.GameSkillDic.At(100)->conversionPrice, 1);
    EXPECT_EQ(skills.GameSkills.size(), 2);

    const RoleXmls roles =
        Read<RoleXmls>(R"(<RoleConfig><RoleData Kind="10000" attenuation1="30/0.5/0.8"/></RoleConfig>)");
    EXPECT_EQ(Vector3(roles.RoleXml[0].PersonalDataPer), Vector3(1));
    EXPECT_EQ(roles.RoleXml[0].attenuation1.maxPower, 30);
    EXPECT_EQ(Read<SkillConfigs>(R"(<SkillConfig><SkillData Kind="10001" name="FootAttack"/></SkillConfig>)")
                  .SkillData[0]
                  .timeScale,
              1);
}

// A negative price, paid, would make gold; an absurd one cannot be meant.
TEST_F(TablesTest, ATableWithANegativeOrAbsurdPriceIsRefused) {
    const auto refuses = [this](auto read) {
        const bool isRead = Guarded(read);
        // A refusal takes both: the load was stopped and something was reported. One without the
        // other does not count.
        return !isRead && !TakeFailures().empty();
    };
    EXPECT_TRUE(refuses([] { Read<GoodCfg>(R"(<GoodCfg><Good ID="3" Price="-40"/></GoodCfg>)"); }));
    EXPECT_TRUE(refuses([] { Read<GoodCfg>(R"(<GoodCfg><Good ID="3" Price="2000000000"/></GoodCfg>)"); }));
    EXPECT_TRUE(refuses([] {
        Read<GameConfigData>(R"(<GameConfig><GameStore><Item Type="BallSkin" getType="gold" kind="5" value="-1"/>
            </GameStore></GameConfig>)");
    }));
    EXPECT_TRUE(refuses([] {
        Read<ShoppingBox>(R"(<ShoppingBox><NormalBox><Data kind="1" price="0,-10"/></NormalBox></ShoppingBox>)");
    }));
    EXPECT_TRUE(refuses([] {
        Read<SkillsUpgrading>(R"(<SkillsUpgrading><SkillConfig><Skill Kind="100" conversionPrice="-5"/>
            </SkillConfig></SkillsUpgrading>)");
    }));
    // Training to a grade takes its gold and goods: a negative count would give them.
    const auto grade = [](std::string_view need) {
        return fmt::format(R"(<GradeProperty><GradePropertyItem><Item Roleid="10000"><Property_Grade>
            <Item Name="C" Need="{}"/></Property_Grade></Item></GradePropertyItem></GradeProperty>)",
                           need);
    };
    // In turn a negative amount of gold, a negative count of goods, an entry without its count,
    // and an absurd amount of gold.
    for (const char* need : {"0,-200|11,1", "0,200|11,-3", "0,200|11", "0,200000000"}) {
        EXPECT_TRUE(refuses([&] { Read<GradeProperty>(grade(need)); })) << need;
    }
    EXPECT_FALSE(refuses([&] { Read<GradeProperty>(grade("0,0")); }));
    // What is not a price may be anything: an offer for adverts names how many, a grading offer its tier.
    EXPECT_FALSE(refuses([] {
        Read<GameConfigData>(R"(<GameConfig><GameStore><Item Type="BallSkin" getType="grading" kind="5"
            value="2/1/-1"/><Item Type="BallSkin" getType="coupon" kind="6" value="0"/></GameStore></GameConfig>)");
        // A high price is still accepted at 100000000, where 2000000000 was refused above.
        Read<GoodCfg>(R"(<GoodCfg><Good ID="3" Price="100000000"/></GoodCfg>)");
    }));
}

// Art is only ever named by text, so this is what notices a renamed sprite, node, clip or style.
TEST_F(TablesTest, EveryTemplateClipAndAtlasLoads) {
    AssetRoot assets;
    for (const std::string& path : Content::List("Assets", Template::Extension, true)) {
        const XmlElement root = Content::ReadXml(path);
        // A template with a parameter that has no default cannot be built by itself, so it is left
        // out here.
        const auto isRequired = [](const XmlElement& child) {
            return child.name == "Parameter" && !child.Find("default");
        };
        if (std::ranges::none_of(root.children, isRequired)) assets.Load<Template>(path);
    }
    // The load itself is the check: whatever these files name is looked up while they are read.
    for (const std::string& path : Content::List("Assets", Clip::Extension, true)) assets.Load<Clip>(path);
    for (const std::string& path : Content::List("Assets", AnimatorStates::Extension, true))
        assets.Load<AnimatorStates>(path);
    for (const std::string& path : Content::List("Assets", SpriteAtlas::Extension, true))
        assets.Load<SpriteAtlas>(path);
}

}  // namespace
