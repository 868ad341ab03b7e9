/*
 * Prepares the main table for lookup: `Init` sums the stars of the tiers and builds maps over the
 * lists. It needs the lists filled beforehand, and since the shop maps point into `gameStores`,
 * that list must not grow or move afterwards.
 */
#include "data/tables/GameConfigData.h"

#include "engine/assets/FieldReader.h"

namespace Kestova::XmlConfig {

void ParseField(const FieldText& field, LevelChances& chances) {
    std::vector<int> given;
    Engine::ParseField(field, given);
    if (given.size() > chances.size()) Fail("there are only {} AI levels", chances.size());
    // Clears what the row held before, so "10,90" becomes 10, 90, 0, 0, 0, 0.
    chances = {};
    std::ranges::copy(given, chances.begin());
}

void GameConfigData::Init() {
    // Starts from 0 so that a repeated call does not add up twice. Tiers of 3 x 3 and 4 x 5 give
    // 29.
    GradingCount = 0;
    for (const GradingData& tier : LevelDataList) GradingCount += tier.GradingCount * tier.StarsCount;
    LevelDataDic = IndexBy(LevelDataList, &GradingData::kind);
    BallSkinDataDic = IndexBy(BallSkinDataList, &BallSkinData::kind);
    MusicConfig = IndexBy(musicConfig, &MusicData::kind);
    OtherConfigDic = IndexBy(otherConfig, &OtherConfig::kind);
    MeetSkillConfig = IndexBy(meetSkillConfigList, &TriggerSkillConfig::kind);
    GameSkillConfig = IndexBy(gameSkillConfigList, &XmlConfig::GameSkillConfig::kind, Duplicates::KeepFirst);
    AIDataDic = IndexBy(AIData, &AIAttcakControl::animKey);
    GameStoreDic = GroupBy(gameStores, &GameStore::shopType);
    for (const GameStore& offer : gameStores) {
        const bool isPaid =
            offer.getShopType == GameStore::GetShopType_gold || offer.getShopType == GameStore::GetShopType_coupon;
        // Other offers hold adverts or a tier here, not a price; `front` needs a value to exist.
        if (isPaid && !offer.value.empty()) CheckPrice(offer.value.front(), "the offer", offer.shopKind);
        AllGameStoreDic[offer.shopType].Add(offer.shopKind, &offer);
    }
    SignAwardsDic = IndexBy(SignAwards, &SignAward::date, Duplicates::KeepFirst);
    GameDifficultyDic = IndexBy(GameDifficultys, &GameDifficulty::kind);
    GameMatchingAIDic = GroupBy(GameMatchingAIs, &GameMatchingAI::kind);
}

}  // namespace Kestova::XmlConfig
