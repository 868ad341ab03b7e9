#pragma once

#include "engine/Engine.h"

namespace EXName {

class PlayerBehaviour;

/// Counts down over the server, and serves for one who lets the time run out.
class AutoServeBall final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;
    Routine ServeAfterCountdown();

    Ref<PlayerBehaviour> player;
};

}  // namespace EXName
