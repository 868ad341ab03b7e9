#pragma once

#include "data/profile/RoleRecords.h"

namespace Kestova {

/// A role, ball or court that the player holds.
struct ProbationSkin : SStruct<ProbationSkin> {
    SInt kind;
    /// The end of a trial, in ticks of the device's calendar.
    SString time;
    /// 1 for a skin that is owned for good.
    SInt isPossess;

    void Fields(auto& field) {
        field("kind", kind);
        field("time", time);
        field("isPossess", isPossess);
    }
};

struct SkillData : SStruct<SkillData> {
    SInt kind;
    SInt Level;
    /// Fragments.
    SInt curCount;

    void Fields(auto& field) {
        field("kind", kind);
        field("Level", Level);
        field("curCount", curCount);
    }
};

/// The state of a daily task or an activity chest, as it is stored.
enum ClaimState { Claimed = 0, Running = 1, Claimable = 2 };

struct TaskItem : SStruct<TaskItem> {
    SInt id{-1};
    SInt pro;
    SInt state{Running};

    void Fields(auto& field) {
        field("id", id);
        field("pro", pro);
        field("state", state);
    }
};

struct GoodsItem : SStruct<GoodsItem> {
    SInt id;
    SInt count;

    void Fields(auto& field) {
        field("id", id);
        field("count", count);
    }
};

/// Local matches played and won, and the wins of each special kind.
struct StandingsData : SStruct<StandingsData> {
    SInt allGameCounts;
    SInt winGameCounts;
    SInt whupCounts;
    SInt springCounts;
    SInt strikeBackCounts;

    void Fields(auto& field) {
        field("allGameCounts", allGameCounts);
        field("winGameCounts", winGameCounts);
        field("whupCounts", whupCounts);
        field("springCounts", springCounts);
        field("strikeBackCounts", strikeBackCounts);
    }
};

/// The stored profile. Its field names are its keys, on the device and on the server.
struct PlayerData : SStruct<PlayerData> {
    explicit PlayerData(std::string storageKey);

    /// The share of the present level's experience that has been gathered.
    float GetExpPre() const;

    SString name{"ME"};
    SInt level{1};
    /// The highest level whose rewards have been taken.
    SInt levelAward{1};
    SInt exp;
    SInt playerGold;
    SInt playerCoupon;
    /// In stars, over all tiers.
    SInt gradingLevel{1};
    SLinkList<ProbationSkin> probationRoleList;
    SInt curRoleKind{20000};
    SInt curBallSkin{1};
    SInt curSceneSkin{1000};
    SInt welfareTime{60};
    SLinkList<SkillData> skillList;
    SInt curMediumSkill;
    SInt curCommonSkill;
    SInt ADCount;
    /// The grading rewards that have been taken, newest first.
    SLinkList<SInt> gradingAward;
    SLinkList<TaskItem> taskDatas;
    SString taskUpdateTime{"None"};
    SInt boxState0{Running};
    SInt boxState1{Running};
    SInt boxState2{Running};
    Kestova::StandingsData StandingsData;
    Kestova::GrowupData GrowupData;
    SLinkList<GoodsItem> goodsDatas;
    SkillSlotsData skillSlotsData;
    TalentSkillData talentSkillData;

    void Fields(auto& field) {
        field("name", name);
        field("level", level);
        field("levelAward", levelAward);
        field("exp", exp);
        field("playerGold", playerGold);
        field("playerCoupon", playerCoupon);
        field("gradingLevel", gradingLevel);
        field("probationRoleList", probationRoleList);
        field("curRoleKind", curRoleKind);
        field("curBallSkin", curBallSkin);
        field("curSceneSkin", curSceneSkin);
        field("welfareTime", welfareTime);
        field("skillList", skillList);
        field("curMediumSkill", curMediumSkill);
        field("curCommonSkill", curCommonSkill);
        field("ADCount", ADCount);
        field("gradingAward", gradingAward);
        field("taskDatas", taskDatas);
        field("taskUpdateTime", taskUpdateTime);
        field("boxState0", boxState0);
        field("boxState1", boxState1);
        field("boxState2", boxState2);
        field("StandingsData", StandingsData);
        field("GrowupData", GrowupData);
        field("goodsDatas", goodsDatas);
        field("skillSlotsData", skillSlotsData);
        field("talentSkillData", talentSkillData);
    }
};

}  // namespace Kestova
