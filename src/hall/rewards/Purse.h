#pragma once

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace Kestova {

/// Keeps a page's gold and coupon counters up to date, and makes one jump when it grows.
class Purse final : public Component {
public:
    void Fields(auto& field) {
        field("goldText", goldText);
        field("couponText", couponText);
    }

private:
    void OnCreate() override;
    void ShowBalances();

    Ref<Text> goldText;
    Ref<Text> couponText;
};

}  // namespace Kestova
