#pragma once

#include "frame/numbers/UINumBase.h"

namespace MKBasic::UI {

/// Counts a number display up or down, on scaled time. Content can send "GunDong".
class UINumGun final : public Component {
public:
    static constexpr float SameTime = -1;

    void Fields(auto& field) {
        field("num", num);
        field("time", time);
        field("startValue", startValue);
        field("endValue", endValue);
    }

    /// Shows `start` at once.
    void SetData(int start, int end, float newTime = SameTime);
    /// Starts to count.
    void GunDong();

    void Receive(std::string_view message, std::string_view argument) override;

    Ref<UINumBase> num;
    float time = 0;

private:
    void OnFrame() override;

    int startValue = 0;
    int endValue = 0;
    double endTime = 0;
    bool open = false;
};

}  // namespace MKBasic::UI
