#pragma once

#include "data/AwardItem.h"
#include "engine/Engine.h"

namespace Kestova {

/// Grants, draws and merges rewards.
namespace GameAwardData {

/// A skill is not granted this way: whoever draws its fragments adds them.
void GetAward(const AwardItem& item);
void GetAwards(const std::vector<AwardItem>& items);

/// What a finished match pays besides its gold.
std::vector<AwardItem> GetGameSettleAward();
/// One reward per type and kind, with the amounts added up and the types kept together. Skins and gradings come last,
/// as they are.
std::vector<AwardItem> AwardItemCombine(const std::vector<AwardItem>& data);

}  // namespace GameAwardData
}  // namespace Kestova
