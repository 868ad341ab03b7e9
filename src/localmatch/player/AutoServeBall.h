#pragma once

#include "engine/Engine.h"

namespace EXName {

class IPlayerBehaviour;

/// Counts down over the server, and serves for one who lets the time run out.
class AutoServeBall final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;
    void Serve();

    Ref<IPlayerBehaviour> player;
};

}  // namespace EXName
