#pragma once

#include "lockstep/player/KestoPlayer.h"

namespace Kestova {

/// The monkey lifts the ball high beside the net, leaps up to it and smashes it.
class Player60000 final : public KestoPlayer {
public:
    void Fields(auto& field) { field("smashOffset", smashOffset); }

private:
    void DoFrameEventCallBack(std::string_view key) override;
    void ShowUltHandEffect() override;
    void UseUltFirstOrder() override;
    void TakeOff();

    /// From the ball to the leaping figure's soles: away from the net, and up.
    Vector2 smashOffset{1, -0.5f};
};

}  // namespace Kestova
