#include "data/tables/RewardTables.h"

namespace Kestova::XmlConfig {

const Good* GoodCfg::GetGoodByID(int id) const {
    const Good* good = RowOf(idDic, id);
    if (!good) Log::Error(fmt::format("不存在此Goods{0}", id));
    return good;
}

void GoodCfg::InitData() {
    idDic = IndexBy(goods, &Good::id, Duplicates::KeepLast);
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
    if (!index.Contains(key)) return found;
    for (const auto& [id, good] : index.At(key)) found.push_back(good);
    return found;
}

std::vector<EAwardType> LevelReward::GetAwardType() const {
    if (getMaterialsTpye.size() != 1) return {};
    return getMaterialsTpye.front();
}

std::vector<AwardItem> LevelReward::GetAwardItems() const {
    std::vector<AwardItem> items;
    for (const EAwardType type : GetAwardType()) {
        const size_t index = items.size();
        items.push_back({type, GetAwardKind().at(index), GetAwardGrade().at(index), GetAwardCount().at(index)});
    }
    return items;
}

const LevelReward& LevelRewardXML::GetLevelReward(int level) const {
    static const LevelReward Empty;
    const LevelReward* row = FirstRow(LevelRewards, &LevelReward::level, level);
    return row ? *row : Empty;
}

const BoxAwardItem* MysticalBox::GetCurDuanBoxItem(int gradingLevel) const {
    for (const BoxAwardItem& row : boxAwardItems) {
        if (row.dan.Includes(gradingLevel) && static_cast<float>(gradingLevel) < row.dan.y) return &row;
    }
    Log::Error("超出段位");
    return nullptr;
}

std::vector<GameSettleAwardData> GetAwardData::Entries() const {
    std::vector<GameSettleAwardData> entries;
    for (const EAwardType type : materials.at(0)) {
        const size_t index = entries.size();
        entries.push_back({type, gradeAndProbability.at(0).at(index), gradeAndProbability.at(1).at(index)});
    }
    return entries;
}

void ShoppingBox::InitData() {
    shopListStructs = specialBox;
    for (const NormalBox& box : normalBox) shopListStructs.push_back({box, 0});
    for (const ShopListStruct& box : shopListStructs) {
        CheckPrice(box.addcpupon, "the daily rise of the box", box.kind);
        for (const int price : box.price) CheckPrice(price, "a draw of the box", box.kind);
    }
}

}  // namespace Kestova::XmlConfig
