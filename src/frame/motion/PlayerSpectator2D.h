#pragma once

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

/// A spectator, who bobs up and down at a pace of their own.
class PlayerSpectator2D final : public Component {
public:
    void Fields(auto& field) {
        field("role", role);
        field("Transform", Transform);
    }

    /// Starts afresh from the seat, with a new height and pace.
    void WinShow();

    /// Both are this node's by default.
    Ref<SpriteRenderer> role;
    Ref<Node> Transform;

private:
    void OnStart() override;

    Vector3 initPos;
    Tween anim;
};
