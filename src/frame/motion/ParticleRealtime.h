#pragma once

#include "engine/Engine.h"
#include "engine/anim/Particles.h"

/// Keeps all particles on and below its node going while the game's time is slowed or stopped.
class ParticleRealtime final : public Component {
    void OnCreate() override {
        for (const Ref<Particles>& particle : GetNode().GetComponentsInChildren<Particles>(Inactive::Include)) {
            particle->realTime = true;
        }
    }
};
