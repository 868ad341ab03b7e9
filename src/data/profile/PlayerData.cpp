/*
 * Opens the profile on PrefsStorage under the given key and works out level progress: 150 of 600
 * experience gives 0.25, and a level that needs none gives 0 instead of dividing by zero.
 */
#include "data/profile/PlayerData.h"

#include "data/GameConfigMgr.h"
#include "frame/storage/PrefsStorage.h"

namespace Kestova {

PlayerData::PlayerData(std::string storageKey) {
    Init(std::make_shared<MKBasic::Common::PrefsStorage>(), std::move(storageKey));
}

float PlayerData::GetExpPre() const {
    const int needed = GameConfigMgr::LevelRewardXML->GetLevelReward(level.Value()).levelExperience;
    return needed > 0 ? static_cast<float>(exp.Value()) / static_cast<float>(needed) : 0;
}

}  // namespace Kestova
