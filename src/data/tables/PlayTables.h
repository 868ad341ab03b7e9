#pragma once

#include "data/tables/TableValues.h"

// The AI, the daily tasks, the league and the tutorial.
namespace Kestova::XmlConfig {

struct AIConfigAttribute {
    /// The name of an `AILevelStr`.
    std::string Level;
    int Kind = 0;
    Pair ReactionTime;
    /// The range by which it misjudges the ball, and the chance in percent that it does.
    Triple offsetRangeAndPro;
    int smashBallPro = 0;
    int beatSmashAttackPro = 0;
    /// The percentage that it pays of each cost in stamina.
    int dampingPre = 0;
    /// The range of strokes that a rally starts with in which it never errs.
    Pair NoErrors;

    void Fields(auto& field) {
        field("Level", Level);
        field("Kind", Kind);
        field("reactionTime", ReactionTime);
        field("offsetRangeAndPre", offsetRangeAndPro);
        field("smashBallPre", smashBallPro);
        field("beatSmashAttackPre", beatSmashAttackPro);
        field("dampingPre", dampingPre);
        field("noErrors", NoErrors);
    }

    Vector2 OffsetRange() const { return {offsetRangeAndPro.x, offsetRangeAndPro.y}; }
    int OffsetPro() const { return static_cast<int>(offsetRangeAndPro.z); }
};

struct AIConfig {
    static constexpr CfgAttribute Cfg{GameDefine::AIConfig, "AIConfig"};

    std::vector<AIConfigAttribute> AIConfigs;

    void Fields(auto& field) { field("ConfigData", AIConfigs); }

    void Init() { AIConfigDic = GroupBy(AIConfigs, &AIConfigAttribute::Level); }

    OrderedMap<std::string, std::vector<const AIConfigAttribute*>> AIConfigDic;
};

struct TaskData {
    int id = 0;
    TableText introduce;
    int count = 0;
    int awardType = 0;
    int awardCount = 0;
    int taskType = 0;
    int activeValue = 0;

    void Fields(auto& field) {
        field("ID", id);
        field("introduce", introduce);
        field("count", count);
        field("awardType", awardType);
        field("awardCount", awardCount);
        field("taskType", taskType);
        field("activeValue", activeValue);
    }
};

struct TaskConfig {
    static constexpr CfgAttribute Cfg{GameDefine::TaskConfig, "TaskConfig"};

    /// The first is drawn every day.
    std::vector<TaskData> taskDatas;

    void Fields(auto& field) { field("TaskData", taskDatas); }

    const TaskData* GetTaskByID(int id) const { return FirstRow(taskDatas, &TaskData::id, id); }
};

/// An activity chest.
struct ActiveCfg {
    int id = 0;
    TableText name;
    int max = 0;
    int awardtype = 0;
    int awardcount = 0;

    void Fields(auto& field) {
        field("ID", id);
        field("name", name);
        field("max", max);
        field("awardtype", awardtype);
        field("awardcount", awardcount);
    }
};

struct ActiveConfig {
    static constexpr CfgAttribute Cfg{GameDefine::ActiveConfig, "ActiveConfig"};

    std::vector<ActiveCfg> activeCfgs;

    void Fields(auto& field) { field("ActiveCfg", activeCfgs); }

    const ActiveCfg* GetByID(int id) const { return FirstRow(activeCfgs, &ActiveCfg::id, id); }
};

/// A tier of the weekly league. Types of reward are numbers of `EAwardType`.
struct SuperLeagueItem {
    int id = 0;
    int levelName = 0;
    Pair dan;
    /// Games that count on each open day.
    int num = 0;
    Pair roundNumber;
    /// One entry per box of the day.
    Joined<'/', int> matchWon;
    Joined<'/', int> rewardType;
    Joined<'/', int> rewardItems;
    /// One entry per threshold of the week's win percentage.
    Joined<'/', int> rewardCondition;
    Joined<'/', int> winningRewardsType;
    Joined<'/', int> winningRewards;
    /// From Sunday on. A day with 0 is open.
    Joined<'/', int> leagueSwitch;
    std::string joinRewardCondition;
    int joinRewardType = 0;
    int joinRewardNum = 0;

    void Fields(auto& field) {
        field("id", id);
        field("levelName", levelName);
        field("dan", dan);
        field("num", num);
        field("roundNumber", roundNumber);
        field("matchWon", matchWon);
        field("rewardType", rewardType);
        field("rewardItems", rewardItems);
        field("rewardCondition", rewardCondition);
        field("winningRewardsType", winningRewardsType);
        field("winningRewards", winningRewards);
        field("leagueSwitch", leagueSwitch);
        field("joinRewardCondition", joinRewardCondition);
        field("joinRewardType", joinRewardType);
        field("joinRewardNum", joinRewardNum);
    }
};

struct SuperLeague {
    static constexpr CfgAttribute Cfg{GameDefine::SuperLeague, "superLeague"};

    std::vector<SuperLeagueItem> SuperLeagueItems;

    void Fields(auto& field) { field("Data", SuperLeagueItems); }

    void Init() { SuperLeagueItemDic = IndexBy(SuperLeagueItems, &SuperLeagueItem::id); }

    Index<int, SuperLeagueItem> SuperLeagueItemDic;
};

/// A step of the tutorial.
struct GuideDataItem {
    /// The lesson that it belongs to.
    int kind = 0;
    std::string name;
    std::string view;
    std::string type;
    float mask = 0;
    IntPair handAndText;
    int isAddClick = 1;
    int isSave = 0;
    IntPair handAndTextType;
    Pair TextPos;
    int message = 999;
    std::string target = "None";
    std::string buttonName = "None";

    void Fields(auto& field) {
        field("kind", kind);
        field("name", name);
        field("view", view);
        field("type", type);
        field("mask", mask);
        field("handAndText", handAndText);
        field("isAddClick", isAddClick);
        field("isSave", isSave);
        field("handAndTextType", handAndTextType);
        field("textPos", TextPos);
        field("message", message);
        field("target", target);
        field("buttonName", buttonName);
    }

    EGuideView GuideView() const;
    EGuideType GuideType() const;
    bool isShowHand() const { return handAndText.x == 1; }
    bool isShowText() const { return handAndText.y == 1; }
    int GetHandType() const { return handAndTextType.x; }
    int GetTextType() const { return handAndTextType.y; }
};

struct GuideConfig {
    static constexpr CfgAttribute Cfg{GameDefine::GuideConfig, "GuideConfig"};

    std::vector<GuideDataItem> GuideDataItems;

    void Fields(auto& field) { field("Data", GuideDataItems); }
};

}  // namespace Kestova::XmlConfig
