#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/MatchEnums.h"

namespace Kestova {

/// The ring over the server's head, which empties until the automatic serve. It serves both kinds of match.
class UIWite final : public Component {
public:
    void Fields(auto& field) { field("timeImg", timeImg); }

    /// For `time` seconds of game time.
    static void Show(EPlayerChair chair, float time);

    Ref<Image> timeImg;

private:
    void OnCreate() override;
    void OnDisable() override;
    void CountDown(float seconds);
    void ShowTimeLeft(float share);
    void Hide() const { GetNode().SetActive(false); }

    Tween anim;
};

}  // namespace Kestova

namespace EXName {
using UIWite = Kestova::UIWite;
}
