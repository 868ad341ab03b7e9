#include "services/adverts/DalayDo.h"

namespace MKBasic::AD {

// By index, because an action may add another.
void DalayDo::OnUpdata() {
    for (size_t index = 0; index < items.size();) {
        DoItem& item = items[index];
        if (item.dueTime ? Time::Now() <= *item.dueTime : --item.ticksLeft > 0) {
            ++index;
            continue;
        }
        const Action action = std::move(item.OnDo);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        action();
    }
}

}  // namespace MKBasic::AD
