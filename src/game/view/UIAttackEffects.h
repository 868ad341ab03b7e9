#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace Kestova {

/// Pops up the grade of one side's strike. A good strike is the usual one, and has no pop-up.
class UIAttackEffects final : public Component {
public:
    void Fields(auto& field) {
        field("bad", bad);
        field("good", good);
        field("prefect", prefect);
        field("miss", miss);
    }

    void PlayeOneEffect(EColliderType type);

    Ref<Node> bad, good, prefect, miss;
};

}  // namespace Kestova
