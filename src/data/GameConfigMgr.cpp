/*
 * Reads the game's tables through one loader and keeps them for the rest of the game to look up.
 * LoadConfig comes first: it stores the loader, fills the shared table pointers, deals the role
 * tables out by role and finally installs the text translator. The role data, the role list and
 * the tuning asset are reached through TheTables, which fails while no loader is set. The
 * translator reads the language table and the tuning asset at each call, so a change of language
 * there takes effect on the next lookup.
 */
#include "data/GameConfigMgr.h"

#include "data/TimeTool.h"
#include "data/tables/TableLists.h"
#include "engine/ui/Text.h"
#include "frame/config/ConfigMgr.h"
#include "frame/helpers/TextLibrary.h"

namespace Kestova {
namespace {

using MKBasic::Common::ConfigMgr;

// The part of the tables that is reached through methods; the others are static pointers of
// `GameConfigMgr`.
struct Loaded {
    std::shared_ptr<ConfigMgr> loader;
    std::shared_ptr<GameMainConfig> tuning;
    std::shared_ptr<XmlConfig::RoleXmls> allRoles;
    /// Filled once, so references into it last.
    OrderedMap<int, GameConfigMgr::RoleConfigData> RoleDataDic;
};

Loaded& TheTables() {
    Loaded& loaded = PerRun<Loaded>();
    if (!loaded.loader) Fail("the tables are not loaded");
    return loaded;
}

template <class Table>
void Load(std::shared_ptr<Table>& table) {
    table = TheTables().loader->Get<Table>();
    // A table without an InitData method is used as read; the check is made at compile time.
    if constexpr (requires { table->InitData(); }) table->InitData();
}

/// Hands each row of a table to the role that it belongs to.
template <class Table, class Row>
void Deal(std::vector<Row> Table::*rows, std::vector<Row> GameConfigMgr::RoleConfigData::*share) {
    const std::shared_ptr<Table> table = TheTables().loader->Get<Table>();
    // Needs the roles in the dictionary already, since rows are copied to the entries found here.
    for (auto& [kind, role] : TheTables().RoleDataDic) {
        for (const Row& row : *table.*rows) {
            // The range includes the role's own kind and excludes `kind + RoleKindStep`. A row
            // outside the range of each role is dropped without a message.
            if (row.kind >= kind && row.kind < kind + RoleKindStep) (role.*share).push_back(row);
        }
    }
}

void LoadRoles() {
    using namespace XmlConfig;
    using Role = GameConfigMgr::RoleConfigData;
    Load(TheTables().allRoles);
    // Sets just the `role` member; the lists start empty and are filled by the Deal calls below,
    // which must therefore come after this loop.
    for (const RoleXml& row : TheTables().allRoles->RoleXml) TheTables().RoleDataDic.Add(row.kind, {row});
    Deal(&SkillConfigs::SkillData, &Role::skillDataList);
    Deal(&AareToolXmls::AareToolXml, &Role::hurDataList);
    Deal(&AnimationClipDatas::AnimationClipData, &Role::AnimationClipDataList);
    Deal(&AnimationEventDatas::AnimationEventData, &Role::AnimationEventDataList);
    Deal(&FSAnimationEventDatas::AnimationEventData, &Role::FSAnimationEventList);
    Deal(&AttackGrades::AttackGradeData, &Role::FSAttackGrade);
}

/// The language table, in the language of the tuning asset.
class Texts final : public TextLibrary {
public:
    std::string Text(int kind) const override {
        const XmlConfig::LanguageLibrary& library = *GameConfigMgr::LanguageLibrary;
        return IsWide() ? library.GetLanguageChinese(kind) : library.GetLanguageEnglish(kind);
    }

    std::string Translate(const std::string& text) const override {
        for (const XmlConfig::LanguageLibraryItem& row : GameConfigMgr::LanguageLibrary->LanguageLibrarys) {
            // Matches the English text or the remarks exactly, and the first matching row wins.
            // The result then comes from Text, by that row's kind.
            if (row.English == text || row.remarks == text) return Text(row.kind);
        }
        // Unknown text is shown unchanged.
        return text;
    }

    bool IsWide() const override { return GameConfigMgr::GameMainConfig().GameLanguage == GameLanguage::Chinese; }
};

}  // namespace

void GameConfigMgr::LoadConfig(std::shared_ptr<ConfigMgr> loader) {
    TimeTool::Instance().StartWatch();
    // Replaces the whole record, so role data and tuning from an earlier load are gone before the
    // first table is read. Load needs the loader from here on.
    PerRun<Loaded>() = {.loader = std::move(loader)};
    Load(GameData);
    LoadRoles();
    Load(SkillsUpgrading);
    Load(RandomName);
    Load(AIConfig);
    Load(LanguageLibrary);
    Load(GuideConfig);
    Load(TaskConfig);
    Load(GoodCfg);
    Load(expressionConfig);
    Load(ActiveConfig);
    Load(SuperLeague);
    Load(PropertyMap);
    Load(RoleProperty);
    Load(GradeProperty);
    Load(LevelRewardXML);
    Load(GameSettleAward);
    Load(ShoppingBox);
    Load(talentCfg);
    Load(mysticalBox);
    // Now and not at its first reader, so that a slip in it stops the start and not a match.
    Load(TheTables().tuning);
    // Static, because TextLibrary gets a pointer to it that must outlive this call.
    static const Texts texts;
    TextLibrary::SetCurrent(&texts);
    // Installed after the language table and the tuning asset are loaded, as Translate reads the
    // one and IsWide the other.
    Text::SetTranslator(Util::LoadLibrary);
    TimeTool::Instance().StopWatch();
}

const GameConfigMgr::RoleConfigData& GameConfigMgr::GetRoleConfig(int kind) {
    // Takes the exact kind of a role; the kind of one of its rows, such as a skill's, is not
    // mapped back to the role.
    return TheTables().RoleDataDic.At(kind);
}

const std::vector<XmlConfig::RoleXml>& GameConfigMgr::GetAllRoleKind() {
    return TheTables().allRoles->RoleXml;
}

GameMainConfig& GameConfigMgr::GameMainConfig() {
    // Separate from the check in TheTables, since the loader is set well before the tuning asset
    // is read.
    if (!TheTables().tuning) Fail("the tuning asset is not loaded");
    return *TheTables().tuning;
}

}  // namespace Kestova
