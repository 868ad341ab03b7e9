#pragma once

#include "engine/Engine.h"
#include "engine/anim/Animator.h"

/// Has a role that is on show fidget now and then.
class PlayerHallAnim final : public Component {
public:
    /// For a tap on the role.
    void PlayAnim() { RandomAnim(); }

private:
    // A routine ends when the role is hidden, so it begins whenever the role is shown.
    void OnEnable() override { Run(Idle()); }
    Routine Idle();
    void RandomAnim();

    Ref<Engine::Animator> Animator;
};
