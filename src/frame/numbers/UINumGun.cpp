#include "frame/numbers/UINumGun.h"

namespace MKBasic::UI {

void UINumGun::SetData(int start, int end, float newTime) {
    startValue = start;
    endValue = end;
    if (newTime != SameTime) time = newTime;
    num->SetValue(start);
}

void UINumGun::GunDong() {
    open = true;
    endTime = Time::Now() + time;
}

void UINumGun::Receive(std::string_view message, std::string_view) {
    if (message == "GunDong") GunDong();
}

// In doubles, which hold every int exactly, so that the count ends on the very number.
void UINumGun::OnFrame() {
    if (!open) return;
    const double share = time > 0 ? Clamp(1 - (endTime - Time::Now()) / time, 0, 1) : 1;
    open = share < 1;
    num->SetValue(static_cast<int64_t>(std::lerp(startValue, endValue, share)));
}

}  // namespace MKBasic::UI
