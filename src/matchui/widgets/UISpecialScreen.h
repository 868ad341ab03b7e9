#pragma once

#include "data/GameEnums.h"
#include "engine/Engine.h"

/// Widens a panel at the right edge, to clear the screen's notch when the player has said that there is one.
class UISpecialScreen final : public Component {
public:
    void Fields(auto& field) {
        field("rect", rect);
        field("direction", direction);
    }

    void OnSpecialScreen();

    Ref<Node> rect;
    Kestova::EDirection direction = Kestova::EDirection::Right;

private:
    void OnStart() override;

    Vector2 initSize;
    bool isSpecialState = false;
    Tween anim;
    bool isStartSeting = true;
};
