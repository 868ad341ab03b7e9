#pragma once

#include "lockstep/player/KestoPlayer.h"

namespace Kestova {

/// The bull. Its ultimate charges through the net, knocks down the opponent if it meets it, and ends where it began.
class Player20000 final : public KestoPlayer {
public:
    struct Charge {
        bool IsStartBunt = false;
        Fix64Vector2 BuntStartPos;

        void Fields(auto& field) {
            field("IsStartBunt", IsStartBunt);
            field("BuntStartPos", BuntStartPos);
        }
    };

    void OnGameOver() override;
    void WalkState(StateWalk& walk) override;
    void OnStateRestored() override;

    Charge charge;

private:
    void OnDestroy() override;
    void DoFrameUpdate() override;
    void DoFrameEventCallBack(std::string_view key) override;

    void BuntStart();
    /// False when the charge is over.
    bool BuntUpdate();
    void BuntExit();
    void SetCharging(bool isCharging);
    void ShowCharge();

    Ref<Node> BuntEffect;
};

}  // namespace Kestova
