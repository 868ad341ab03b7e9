#pragma once

#include <array>

#include "data/tables/TableValues.h"

// The main table: the court, the tiers, the shop, the sounds and other short lists.
namespace Kestova::XmlConfig {

struct CommonNumData {
    float length = 0;
    float netWidth = 0;
    float netHeight = 0;
    /// Gold and experience for each point that the player, or the opponent, scored.
    int winMinReward = 0;
    int loseReward = 0;
    int winMinExp = 0;
    int loseExp = 0;

    void Fields(auto& field) {
        field("length", length);
        field("netWidth", netWidth);
        field("netHeight", netHeight);
        field("winMinReward", winMinReward);
        field("loseReward", loseReward);
        field("winMinExp", winMinExp);
        field("loseExp", loseExp);
    }

    float areaLength() const { return length * 0.5f; }
};

/// A tier of the grading. As a player's grading, its counts are the sub-level (down to 1) and the stars lit.
struct GradingData {
    int kind = 0;
    std::string Level_Name;
    TableText showName;
    int GradingCount = 0;
    int StarsCount = 0;
    int AILevel = 0;
    /// Games that win a match, and points that win a game.
    Pair GameCount;

    void Fields(auto& field) {
        field("kind", kind);
        field("name", Level_Name);
        field("showName", showName);
        field("grade", GradingCount);
        field("starNum", StarsCount);
        field("AILevel", AILevel);
        field("gameCount", GameCount);
    }
};

struct BallSkinData {
    int kind = 0;
    std::string name;
    int type = 0;
    int cost = 0;
    float modelSize = 0;
    float colliderSize = 0;
    /// The height of its centre when it lies on the ground.
    float distancePlaneCount = 0;

    void Fields(auto& field) {
        field("kind", kind);
        field("name", name);
        field("type", type);
        field("cost", cost);
        field("modelSize", modelSize);
        field("colliderSize", colliderSize);
        field("distancePlaneCount", distancePlaneCount);
    }
};

struct MusicData {
    int kind = 0;
    std::string name;
    std::string path;
    std::string loop;

    void Fields(auto& field) {
        field("kind", kind);
        field("name", name);
        field("path", path);
        field("loop", loop);
    }

    bool Loop() const { return loop == "true"; }
};

struct OtherConfig {
    int kind = 0;
    std::string name;
    TableText content;

    void Fields(auto& field) {
        field("kind", kind);
        field("name", name);
        field("content", content);
    }
};

struct TriggerSkillConfig {
    int kind = 0;
    TableText content;

    void Fields(auto& field) {
        field("kind", kind);
        field("content", content);
    }
};

struct GameSkillConfig {
    int kind = 0;
    TableText name;
    float CD = 0;
    float power = 0;
    float usertime = 0;
    std::string IconPath;
    TableText content;

    void Fields(auto& field) {
        field("kind", kind);
        field("name", name);
        field("CD", CD);
        field("power", power);
        field("usertime", usertime);
        field("iconPath", IconPath);
        field("content", content);
    }
};

/// How near the AI lets the ball come before it swings.
struct AIAttcakControl {
    int kind = 0;
    std::string animKey;
    float xDis = 0;
    float yDIs = 0;
    float moveDis = 0;

    void Fields(auto& field) {
        field("kind", kind);
        field("animKey", animKey);
        field("xDis", xDis);
        field("yDIs", yDIs);
        field("moveDis", moveDis);
    }
};

/// An offer of the shop.
struct GameStore {
    static constexpr std::string_view ShopType_Role = "RoleSkin";
    static constexpr std::string_view ShopType_Ball = "BallSkin";
    static constexpr std::string_view ShopType_Scene = "SceneSkin";
    static constexpr std::string_view ShopType_Prop = "Goods";
    static constexpr std::string_view GetShopType_advertising = "advertising";
    static constexpr std::string_view GetShopType_gold = "gold";
    static constexpr std::string_view GetShopType_grading = "grading";
    static constexpr std::string_view GetShopType_coupon = "coupon";
    static constexpr std::string_view GetShopType_close = "close";

    std::string shopType;
    std::string getShopType;
    int shopKind = 0;
    TableText shopName;
    /// The price, or the adverts to watch, or the tier's position, sub-level and stars to reach.
    Joined<'/', int> value;
    /// Seconds that it lasts, or -1 for ever.
    int time = 0;
    TableText shopExplain;

    void Fields(auto& field) {
        field("Type", shopType);
        field("getType", getShopType);
        field("kind", shopKind);
        field("name", shopName);
        field("value", value);
        field("time", time);
        field("shopExplain", shopExplain);
    }
};

struct SignAward {
    int date = 0;
    /// An `EAwardType`.
    int awardType = 0;
    /// The amount, or the kind of a skin.
    int awardNum = 0;
    int time = 0;
    std::string IconPath;

    void Fields(auto& field) {
        field("date", date);
        field("awardType", awardType);
        field("awardNum", awardNum);
        field("time", time);
        field("iconPath", IconPath);
    }
};

struct GradingAward {
    int kind = 0;
    int targetLevel = 0;
    std::string awardType;
    int awardValue = 0;

    void Fields(auto& field) {
        field("kind", kind);
        field("targetLevel", targetLevel);
        field("awardType", awardType);
        field("awardValue", awardValue);
    }

    /// Kept by the grading window.
    int GetState = 1;
};

/// The chances in percent of the AI levels 1 to 6, joined by commas. Those that are left out are 0.
struct LevelChances : std::array<int, 6> {};
void ParseField(const FieldText& field, LevelChances& chances);

struct GameDifficulty {
    int kind = 0;
    std::string name;
    LevelChances Probability = {};

    void Fields(auto& field) {
        field("kind", kind);
        field("name", name);
        field("probability", Probability);
    }
};

/// The roles that a tier's opponents are drawn from, one row per sub-level.
struct GameMatchingAI {
    int kind = 0;
    std::string name;
    Joined<',', int> Probability;

    void Fields(auto& field) {
        field("kind", kind);
        field("name", name);
        field("probability", Probability);
    }
};

struct GameConfigData {
    static constexpr CfgAttribute Cfg{GameDefine::OtherGameConfig, "GameConfig"};

    XmlConfig::CommonNumData CommonNumData;
    std::vector<GradingData> LevelDataList;
    std::vector<BallSkinData> BallSkinDataList;
    std::vector<MusicData> musicConfig;
    std::vector<OtherConfig> otherConfig;
    std::vector<TriggerSkillConfig> meetSkillConfigList;
    std::vector<XmlConfig::GameSkillConfig> gameSkillConfigList;
    std::vector<AIAttcakControl> AIData;
    std::vector<GameStore> gameStores;
    std::vector<SignAward> SignAwards;
    std::vector<GradingAward> GradingAwards;
    std::vector<GameDifficulty> GameDifficultys;
    std::vector<GameMatchingAI> GameMatchingAIs;

    void Fields(auto& field) {
        field("CommonNum", CommonNumData);
        field("Level", LevelDataList, Items{"LevelData"});
        field("Skin", BallSkinDataList, Items{"SkinData"});
        field("Music", musicConfig, Items{"MusicData"});
        field("Other", otherConfig, Items{"OtherConfigData"});
        field("TriggerSkillConfig", meetSkillConfigList, Items{"Config"});
        field("GameSkillConfig", gameSkillConfigList, Items{"Config"});
        field("AIAttcakControl", AIData, Items{"Config"});
        field("GameStore", gameStores, Items{"Item"});
        field("SignAward", SignAwards, Items{"Config"});
        field("GradingAward", GradingAwards, Items{"Config"});
        field("GameDifficulty", GameDifficultys, Items{"Config"});
        field("GameMatchingAI", GameMatchingAIs, Items{"Config"});
    }

    void Init();

    /// The stars of all tiers together.
    int GradingCount = 0;
    Index<int, GradingData> LevelDataDic;
    Index<int, BallSkinData> BallSkinDataDic;
    Index<int, MusicData> MusicConfig;
    Index<int, OtherConfig> OtherConfigDic;
    Index<int, TriggerSkillConfig> MeetSkillConfig;
    Index<int, XmlConfig::GameSkillConfig> GameSkillConfig;
    Index<std::string, AIAttcakControl> AIDataDic;
    OrderedMap<std::string, std::vector<const GameStore*>> GameStoreDic;
    OrderedMap<std::string, Index<int, GameStore>> AllGameStoreDic;
    Index<int, SignAward> SignAwardsDic;
    Index<int, GameDifficulty> GameDifficultyDic;
    OrderedMap<int, std::vector<const GameMatchingAI*>> GameMatchingAIDic;
};

}  // namespace Kestova::XmlConfig
