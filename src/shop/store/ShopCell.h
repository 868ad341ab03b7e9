#pragma once

#include "shop/store/UIShop.h"

/// A cell of one of the shop's lists. It fades in when it first shows a row, and again whenever its list comes back.
class ShopCell : public Component {
public:
    /// Draws the row again from the profile.
    virtual void OnRenderer() = 0;
    /// Greys the prices that the purse cannot pay; again whenever the balances change.
    virtual void ShowPrices() {}

protected:
    /// The first fade takes that long.
    explicit ShopCell(float firstFadeSeconds) : fadeSeconds(firstFadeSeconds) {}

    void OnCreate() override;
    void OnStart() override;
    /// For a cell that has been given another row.
    void ShowNewRow();

    Ref<Kestova::UIShop> uIShop;

private:
    void OnItemViewChange();
    void PlayOneFadeAnim();

    float fadeSeconds;
    bool isPlayFadeAnim = true;
};
