/*
 * Gives static access to the game's tables after a single call to LoadConfig. Tables that concern
 * the whole game are public shared pointers, which are null until that call. The role tables are
 * instead split up by role and fetched with GetRoleConfig. Callers get references or pointers to
 * shared data and not copies, so the tuning asset, which is handed out as mutable, looks the same
 * to all its readers.
 */
#pragma once

#include "data/GameMainConfig.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/PlayTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/RoleTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/TextTables.h"

namespace MKBasic::Common {
// A declaration is enough here, because the header merely names the loader inside a `shared_ptr`.
class ConfigMgr;
}

namespace Kestova {

/// Holds the game's tables, which are read once, before the first window opens.
class GameConfigMgr {
public:
    /// One role's rows of the seven role tables.
    struct RoleConfigData {
        // Must stay the first member: LoadRoles builds the struct as `{row}`, which fills the
        // members from the top.
        XmlConfig::RoleXml role;
        // Like the lists below, holds copies of the rows whose kind lies within `RoleKindStep`
        // from the role's kind, in table order. It is empty when the table has no such row.
        std::vector<XmlConfig::SkillAttribute> skillDataList;
        std::vector<XmlConfig::AareToolXml> hurDataList;
        std::vector<XmlConfig::AnimationClipData> AnimationClipDataList;
        // Comes from `FSAnimationEventDatas`, while `AnimationEventDataList` comes from
        // `AnimationEventDatas`; the row types differ too, so the two cannot be exchanged.
        std::vector<XmlConfig::FSAnimationEvent> FSAnimationEventList;
        std::vector<XmlConfig::AttackGrade> FSAttackGrade;
        std::vector<XmlConfig::AnimationEventData> AnimationEventDataList;
    };

    /// A table that is missing or malformed is a `ContentError`.
    static void LoadConfig(std::shared_ptr<MKBasic::Common::ConfigMgr> loader);

    /// A kind that is no role's is a `Failure`.
    static const RoleConfigData& GetRoleConfig(int kind);
    // Returns full role rows in the order of the table, not bare kinds.
    static const std::vector<XmlConfig::RoleXml>& GetAllRoleKind();
    /// Changes to it last for the run.
    static Kestova::GameMainConfig& GameMainConfig();

    // LoadConfig assigns this pointer and the ones below. They are static, so a later load
    // replaces them for each reader, while someone who copied the `shared_ptr` keeps the old
    // table.
    static inline std::shared_ptr<XmlConfig::GameConfigData> GameData;
    static inline std::shared_ptr<XmlConfig::SkillsUpgrading> SkillsUpgrading;
    static inline std::shared_ptr<XmlConfig::RandomName> RandomName;
    static inline std::shared_ptr<XmlConfig::AIConfig> AIConfig;
    static inline std::shared_ptr<XmlConfig::GuideConfig> GuideConfig;
    // The installed translator reads this for each text, so it must not be reset while texts are
    // shown.
    static inline std::shared_ptr<XmlConfig::LanguageLibrary> LanguageLibrary;
    static inline std::shared_ptr<XmlConfig::TaskConfig> TaskConfig;
    static inline std::shared_ptr<XmlConfig::GoodCfg> GoodCfg;
    static inline std::shared_ptr<XmlConfig::ActiveConfig> ActiveConfig;
    static inline std::shared_ptr<XmlConfig::SuperLeague> SuperLeague;
    static inline std::shared_ptr<XmlConfig::PropertyMap> PropertyMap;
    static inline std::shared_ptr<XmlConfig::RoleProperty> RoleProperty;
    static inline std::shared_ptr<XmlConfig::GradeProperty> GradeProperty;
    static inline std::shared_ptr<XmlConfig::LevelRewardXML> LevelRewardXML;
    static inline std::shared_ptr<XmlConfig::ExpressionConfig> expressionConfig;
    // GetGameSettleAward dereferences this without a check, so the tables must be loaded before a
    // match is settled.
    static inline std::shared_ptr<XmlConfig::GameSettleAward> GameSettleAward;
    static inline std::shared_ptr<XmlConfig::ShoppingBox> ShoppingBox;
    static inline std::shared_ptr<XmlConfig::TalentCfg> talentCfg;
    static inline std::shared_ptr<XmlConfig::MysticalBox> mysticalBox;
};

}  // namespace Kestova
