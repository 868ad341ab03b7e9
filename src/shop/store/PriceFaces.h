#pragma once

#include "data/tables/GameConfigData.h"
#include "engine/Engine.h"

namespace Kestova {

/// The faces of a skin's buy button, one for each way to pay: the first five children of its node, for adverts, gold,
/// grading, coupons and a skin that is not on sale. All but the last have a "Text". A price beyond the purse is grey.
class PriceFaces final : public Component {
public:
    void Show(const XmlConfig::GameStore& item) const;
    void Hide() const;
};

}  // namespace Kestova
