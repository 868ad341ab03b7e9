#pragma once

#include <array>

#include "data/AwardItem.h"
#include "data/tables/TableValues.h"

// Goods, and what levels, boxes and matches pay.
namespace Kestova::XmlConfig {

struct Good {
    int id = 0;
    int type = 0;
    int grade = 0;
    TableText name;
    /// Its sprite in the atlas "Goods".
    std::string UIName;
    int Price = 0;
    int PropertyValue = 0;
    TableText describe;
    TableText getChannels;

    void Fields(auto& field) {
        field("ID", id);
        field("Type", type);
        field("Grade", grade);
        field("Name", name);
        field("UIName", UIName);
        field("Price", Price);
        field("PropertyValue", PropertyValue);
        field("Describe", describe);
        field("GetChannels", getChannels);
    }
};

struct GoodCfg {
    static constexpr CfgAttribute Cfg{GameDefine::GoodCfg, "GoodCfg"};

    std::vector<Good> goods;

    void Fields(auto& field) { field("Good", goods); }

    /// A later row of the same id replaces the earlier one in each index.
    void InitData();
    const Good* GetGoodByID(int id) const;
    /// Empty for a type or grade that no goods have.
    std::vector<const Good*> GetGoodsByType(int type) const { return GoodsIn(typeDic, type); }
    std::vector<const Good*> GetGoodsByGrade(int grade) const { return GoodsIn(gradeDic, grade); }

    Index<int, Good> idDic;
    OrderedMap<int, Index<int, Good>> typeDic;
    OrderedMap<int, Index<int, Good>> gradeDic;

private:
    static std::vector<const Good*> GoodsIn(const OrderedMap<int, Index<int, Good>>& index, int key);
};

/// A player level. Its four groups run in parallel, with one entry per reward.
struct LevelReward {
    int level = 0;
    /// To be exceeded to leave this level.
    int levelExperience = 0;
    Groups<EAwardType> getMaterialsTpye;
    Groups<int> grade;
    Groups<int> kind;
    Groups<int> getMaterialsNumber;

    void Fields(auto& field) {
        field("level", level);
        field("levelExperience", levelExperience);
        field("getMaterialsTpye", getMaterialsTpye);
        field("grade", grade);
        field("kind", kind);
        field("getMaterialsNumber", getMaterialsNumber);
    }

    /// Each type has its kind, grade and count.
    void Check() const;

    /// Both are empty unless the types are exactly one group.
    std::vector<EAwardType> GetAwardType() const;
    std::vector<AwardItem> GetAwardItems() const;

    const std::vector<int>& GetAwardGrade() const { return grade.at(0); }
    const std::vector<int>& GetAwardKind() const { return kind.at(0); }
    const std::vector<int>& GetAwardCount() const { return getMaterialsNumber.at(0); }
};

struct LevelRewardXML {
    static constexpr CfgAttribute Cfg{GameDefine::LevelRewardConfig, "LevelReward"};

    /// Level 0 first.
    std::vector<LevelReward> LevelRewards;

    void Fields(auto& field) { field("Data", LevelRewards); }

    /// An empty row for a level that the table lacks.
    const LevelReward& GetLevelReward(int level) const;
};

/// One of the three groups that a mystery box can pay.
struct BoxItemStruct {
    /// `EAwardType`s.
    Groups<int> boxMaterials;
    /// The kinds, then the chances.
    Groups<int> boxMaterialsGrade;
    /// One of these is the count.
    Joined<'-', int> boxMaterialsNumber;
    int boxProbability = 0;
};

struct BoxAwardItem {
    int kind = 0;
    /// The gradings that it serves, without the upper one.
    Pair dan;
    int gameBoxProbability = 0;
    std::string boxAppearNumner;
    std::string boxMaxGetting;

    void Fields(auto& field) {
        field("kind", kind);
        field("dan", dan);
        field("gameBoxProbability", gameBoxProbability);
        field("boxAppearNumner", boxAppearNumner);
        field("boxMaxGetting", boxMaxGetting);
        field("boxMaterialsOne", groups[0].boxMaterials);
        field("boxMaterialsOneGrade", groups[0].boxMaterialsGrade);
        field("boxMaterialsOneNumber", groups[0].boxMaterialsNumber);
        field("boxOneProbability", groups[0].boxProbability);
        field("boxMaterialsTwo", groups[1].boxMaterials);
        field("boxMaterialsTwoGrade", groups[1].boxMaterialsGrade);
        field("boxMaterialsTwoNumber", groups[1].boxMaterialsNumber);
        field("boxTwoProbability", groups[1].boxProbability);
        field("boxMaterialsThree", groups[2].boxMaterials);
        field("boxMaterialsThreeGrade", groups[2].boxMaterialsGrade);
        field("boxMaterialsThreeNumber", groups[2].boxMaterialsNumber);
        field("boxThreeProbability", groups[2].boxProbability);
    }

    /// Each group that can pay has its kinds, chances and counts.
    void Check() const;

    const std::array<BoxItemStruct, 3>& GetBoxStruct() const { return groups; }

    std::array<BoxItemStruct, 3> groups;
};

struct MysticalBox {
    static constexpr CfgAttribute Cfg{GameDefine::MysticalBox, "MysticalBox"};

    std::vector<BoxAwardItem> boxAwardItems;

    void Fields(auto& field) { field("BoxAwardItem", boxAwardItems); }

    const BoxAwardItem* GetCurDuanBoxItem(int gradingLevel) const;
};

/// One thing that a match can pay, with its weight in the draw.
struct GameSettleAwardData {
    EAwardType type = EAwardType::Gold;
    int kind = 0;
    int pro = 0;
};

/// One group of what a match can pay.
struct GetAwardData {
    std::vector<GameSettleAwardData> Entries() const;
    /// Each of the materials has its kind and weight. The names are those of the fields.
    void Check(std::string_view materialsName, std::string_view gradesName) const;

    Groups<EAwardType> materials;
    /// The kinds, then the weights.
    Groups<int> gradeAndProbability;
    /// A range that excludes its upper end.
    Joined<'-', int> count;
    /// The chance in percent that the group pays.
    int allPro = 0;
    int appearNumner = 0;
    int dayMaxCount = 0;
};

struct GameSettleAwardItem {
    int kind = 0;
    /// The gradings that it serves, both included.
    Pair dan;

    void Fields(auto& field) {
        field("kind", kind);
        field("dan", dan);
        field("materialsOne", one.materials);
        field("oneGradeAndProbability", one.gradeAndProbability);
        field("materialsOneNumber", one.count);
        field("oneTotalProbability", one.allPro);
        field("oneAppearNumner", one.appearNumner);
        field("oneMaxGetting", one.dayMaxCount);
        field("materialsTwo", two.materials);
        field("twoGradeAndProbability", two.gradeAndProbability);
        field("materialsTwoNumber", two.count);
        field("twoTotalProbability", two.allPro);
        field("twoAppearNumner", two.appearNumner);
        field("twoMaxGetting", two.dayMaxCount);
        field("materialsThree", three.materials);
        field("threeGradeAndProbability", three.gradeAndProbability);
        field("materialsThreeNumber", three.count);
        field("threeTotalProbability", three.allPro);
        field("threeAppearNumner", three.appearNumner);
        field("threeMaxGetting", three.dayMaxCount);
    }

    void Check() const;

    std::vector<GameSettleAwardData> GetAwardOneData() const { return one.Entries(); }
    std::vector<GameSettleAwardData> GetAwardTwoData() const { return two.Entries(); }
    /// 0 gives the kinds, 1 the weights.
    const std::vector<int>& GetItemProOne(int gradeOrPro) const { return one.gradeAndProbability.at(gradeOrPro); }
    const std::vector<int>& GetItemProTwo(int gradeOrPro) const { return two.gradeAndProbability.at(gradeOrPro); }
    const GetAwardData& GetOneData() const { return one; }
    const GetAwardData& GetTwoData() const { return two; }

    GetAwardData one;
    GetAwardData two;
    /// Never drawn.
    GetAwardData three;
};

struct GameSettleAward {
    static constexpr CfgAttribute Cfg{GameDefine::GameClosing, "GameClosing"};

    std::vector<XmlConfig::GameSettleAwardItem> GameSettleAwardItem;

    void Fields(auto& field) { field("Config", GameSettleAwardItem); }
};

/// A lottery box of the shop.
struct NormalBox {
    int kind = 0;
    /// These four have one entry per button.
    Joined<',', std::string> openType;
    Joined<',', int> lotteryNum;
    Joined<',', int> price;
    Joined<',', int> openNumebr;
    float intervalTime = 0;
    /// These four have one entry per reward. A grade is the quality of a skill, or 0.
    Joined<',', int> gettingThings;
    Joined<',', int> grade;
    Joined<',', int> gettingNumber;
    Joined<',', int> gettingProbability;
    TableText describe;

    void Fields(auto& field) {
        field("kind", kind);
        field("openType", openType);
        field("lotteryNum", lotteryNum);
        field("price", price);
        field("openNumebr", openNumebr);
        field("intervalTime", intervalTime);
        field("gettingThings", gettingThings);
        field("grade", grade);
        field("gettingNumber", gettingNumber);
        field("gettingProbability", gettingProbability);
        field("describe", describe);
    }

    /// Each button has its draws and price, and each reward its grade, count and chance.
    void Check() const;
};

struct SpecialBox : NormalBox {
    /// What each purchase of the day adds to the price.
    int addcpupon = 0;

    void Fields(auto& field) {
        NormalBox::Fields(field);
        field("addcpupon", addcpupon);
    }
};

/// A box of either kind.
using ShopListStruct = SpecialBox;

struct ShoppingBox {
    static constexpr CfgAttribute Cfg{GameDefine::ShoppingBox, "ShoppingBox"};

    std::vector<SpecialBox> specialBox;
    std::vector<NormalBox> normalBox;

    void Fields(auto& field) {
        field("SpecialBox", specialBox, Items{"Data"});
        field("NormalBox", normalBox, Items{"Data"});
    }

    void InitData();

    /// The special boxes, then the normal ones.
    std::vector<ShopListStruct> shopListStructs;
};

}  // namespace Kestova::XmlConfig
