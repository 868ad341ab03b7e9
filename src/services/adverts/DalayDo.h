#pragma once

#include "engine/Engine.h"

namespace MKBasic::AD {

/// Actions that wait for game time to pass, or for a number of ticks.
class DalayDo {
public:
    void DoSecond(float seconds, Action action) { items.push_back({std::move(action), Time::Now() + seconds}); }
    void DoFrame(int ticks, Action action) { items.push_back({std::move(action), std::nullopt, ticks}); }
    void OnUpdata();

private:
    struct DoItem {
        Action OnDo;
        std::optional<double> dueTime;
        int ticksLeft = 0;
    };

    std::vector<DoItem> items;
};

}  // namespace MKBasic::AD
