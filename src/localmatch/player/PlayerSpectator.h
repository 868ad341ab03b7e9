#pragma once

#include "engine/Engine.h"
#include "engine/anim/Animator.h"

namespace EXName {

/// A figure beside the court that cheers or despairs with the person's player when the match is over.
class PlayerSpectator final : public Component {
public:
    void Fields(auto& field) { field("Animator", animator); }

private:
    void OnStart() override;
    void React();

    /// By default the first on or below this node.
    Ref<Animator> animator;
};

}  // namespace EXName
