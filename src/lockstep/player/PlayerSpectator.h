#pragma once

#include "engine/Engine.h"
#include "engine/anim/Animator.h"

namespace Kestova {

/// A figure beside the networked court. Unlike its local twin it takes no side when the match is over.
class PlayerSpectator final : public Component {
public:
    void Fields(auto& field) { field("Animator", animator); }

private:
    void OnStart() override {
        if (!animator) animator = GetNode().GetComponentInChildren<Animator>();
    }

    /// By default the first on or below this node.
    Ref<Animator> animator;
};

}  // namespace Kestova
