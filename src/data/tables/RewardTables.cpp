/*
 * Checks that reward cells which run side by side fit together, indexes the goods, and turns the
 * cells into lists of rewards. The Check methods compare lengths because GetAwardItems and Entries
 * walk one list of types and read the others at the same position. The indexes of goods hold
 * pointers into the goods vector, so they work only after InitData and until that vector changes.
 * A lookup that finds nothing gives null or an empty result.
 */
#include "data/tables/RewardTables.h"

namespace Kestova::XmlConfig {
namespace {

/// A list that runs beside another needs an entry for each of the other's.
void RequireBeside(std::string_view name, size_t entries, std::string_view leader, size_t needed) {
    // Extra entries pass: 3 kinds beside 2 types are fine, 1 kind is not.
    if (entries < needed) Fail("{} has {} entries, fewer than the {} of {}", name, entries, needed, leader);
}

void RequireSome(std::string_view name, size_t entries) {
    if (entries == 0) Fail("{} is empty", name);
}

/// A cell of groups whose first group is read.
template <class T>
const std::vector<T>& FirstGroup(std::string_view name, const Groups<T>& groups) {
    if (groups.empty()) Fail("{} has no group", name);
    return groups.front();
}

}  // namespace

const Good* GoodCfg::GetGoodByID(int id) const {
    const Good* good = RowOf(idDic, id);
    if (!good) Log::Error(fmt::format("不存在此Goods{0}", id));
    return good;
}

void GoodCfg::InitData() {
    idDic = IndexBy(goods, &Good::id, Duplicates::KeepLast);
    // Cleared first, so that a second call leaves no pointers to rows of an earlier load.
    typeDic.Clear();
    gradeDic.Clear();
    for (const Good& good : goods) {
        CheckPrice(good.Price, "the good", good.id);
        typeDic[good.type][good.id] = &good;
        gradeDic[good.grade][good.id] = &good;
    }
}

std::vector<const Good*> GoodCfg::GoodsIn(const OrderedMap<int, Index<int, Good>>& index, int key) {
    std::vector<const Good*> found;
    // A missing key ends here, so At is only asked for keys that exist.
    if (!index.Contains(key)) return found;
    for (const auto& [id, good] : index.At(key)) found.push_back(good);
    return found;
}

void LevelReward::Check() const {
    // Zero when the cell has no group or several. GetAwardItems then pays nothing, so the other
    // cells need no check.
    const size_t types = GetAwardType().size();
    if (types == 0) return;
    RequireBeside("kind", FirstGroup("kind", kind).size(), "getMaterialsTpye", types);
    RequireBeside("grade", FirstGroup("grade", grade).size(), "getMaterialsTpye", types);
    RequireBeside("getMaterialsNumber", FirstGroup("getMaterialsNumber", getMaterialsNumber).size(), "getMaterialsTpye",
                  types);
}

std::vector<EAwardType> LevelReward::GetAwardType() const {
    if (getMaterialsTpye.size() != 1) return {};
    return getMaterialsTpye.front();
}

std::vector<AwardItem> LevelReward::GetAwardItems() const {
    std::vector<AwardItem> items;
    for (const EAwardType type : GetAwardType()) {
        // The number of items built so far is also the position of this type, so it must be read
        // before the push.
        const size_t index = items.size();
        items.push_back({type, GetAwardKind().at(index), GetAwardGrade().at(index), GetAwardCount().at(index)});
    }
    return items;
}

const LevelReward& LevelRewardXML::GetLevelReward(int level) const {
    // Static, because the caller gets a reference that must outlive the call. The row has no
    // types, so its GetAwardItems is empty.
    static const LevelReward Empty;
    const LevelReward* row = FirstRow(LevelRewards, &LevelReward::level, level);
    return row ? *row : Empty;
}

const BoxAwardItem* MysticalBox::GetCurDuanBoxItem(int gradingLevel) const {
    for (const BoxAwardItem& row : boxAwardItems) {
        // The second test shuts out the upper end: a row whose dan ends at 5 does not serve
        // grading 5. Where rows overlap, the first one wins.
        if (row.dan.Includes(gradingLevel) && static_cast<float>(gradingLevel) < row.dan.y) return &row;
    }
    Log::Error("超出段位");
    return nullptr;
}

void BoxAwardItem::Check() const {
    constexpr std::string_view Ordinals[] = {"One", "Two", "Three"};
    for (size_t index = 0; index < groups.size(); ++index) {
        const BoxItemStruct& group = groups[index];
        // A group with no chance to pay may leave its cells empty.
        if (group.boxProbability <= 0) continue;
        // Rebuilds the field's name for the message: index 1 gives "boxMaterialsTwo", then
        // "boxMaterialsTwoGrade" and "boxMaterialsTwoNumber".
        const std::string materials = fmt::format("boxMaterials{}", Ordinals[index]);
        const std::string grades = materials + "Grade", counts = materials + "Number";
        const size_t types = FirstGroup(materials, group.boxMaterials).size();
        if (group.boxMaterialsGrade.size() < 2) Fail("{} needs two groups: the kinds and the chances", grades);
        RequireSome(grades + "'s chances", group.boxMaterialsGrade[1].size());
        // A group of one thing takes its kind from nowhere; of several, each its own.
        if (group.boxMaterialsGrade[1].size() > 1) {
            RequireBeside(grades + "'s kinds", group.boxMaterialsGrade[0].size(), materials, types);
        }
        RequireSome(counts, group.boxMaterialsNumber.size());
    }
}

void GetAwardData::Check(std::string_view materialsName, std::string_view gradesName) const {
    if (materials.empty()) return;
    if (gradeAndProbability.size() < 2) Fail("{} needs two groups: the kinds and the weights", gradesName);
    // Group 0 holds the kinds and group 1 the weights; 3 materials need at least 3 of each.
    for (const size_t group : {0, 1}) {
        RequireBeside(gradesName, gradeAndProbability[group].size(), materialsName, materials.front().size());
    }
}

void GameSettleAwardItem::Check() const {
    one.Check("materialsOne", "oneGradeAndProbability");
    two.Check("materialsTwo", "twoGradeAndProbability");
}

void NormalBox::Check() const {
    RequireSome("openType", openType.size());
    RequireBeside("lotteryNum", lotteryNum.size(), "openType", openType.size());
    RequireBeside("price", price.size(), "openType", openType.size());
    RequireBeside("grade", grade.size(), "gettingThings", gettingThings.size());
    RequireBeside("gettingNumber", gettingNumber.size(), "gettingThings", gettingThings.size());
    RequireBeside("gettingProbability", gettingProbability.size(), "gettingThings", gettingThings.size());
}

std::vector<GameSettleAwardData> GetAwardData::Entries() const {
    std::vector<GameSettleAwardData> entries;
    for (const EAwardType type : materials.at(0)) {
        // As in GetAwardItems, the size before the push is the position in the kinds and weights.
        const size_t index = entries.size();
        entries.push_back({type, gradeAndProbability.at(0).at(index), gradeAndProbability.at(1).at(index)});
    }
    return entries;
}

void ShoppingBox::InitData() {
    // Assigning replaces the old list, so a repeated call does not add the boxes twice.
    shopListStructs = specialBox;
    // A normal box gets a daily rise of 0, which lets one loop check the prices of both sorts.
    for (const NormalBox& box : normalBox) shopListStructs.push_back({box, 0});
    for (const ShopListStruct& box : shopListStructs) {
        CheckPrice(box.addcpupon, "the daily rise of the box", box.kind);
        for (const int price : box.price) CheckPrice(price, "a draw of the box", box.kind);
    }
}

}  // namespace Kestova::XmlConfig
