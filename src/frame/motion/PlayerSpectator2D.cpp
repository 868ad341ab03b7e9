/*
 * Keeps a spectator moving up and down in an endless loop, with height, pace and delay drawn at
 * random on each start. The resting place is stored once and is the base of every restart.
 */
#include "frame/motion/PlayerSpectator2D.h"

namespace {

// Least and most.
constexpr Vector2 BobHeight{0.01f, 0.05f};
constexpr Vector2 BobSeconds{0.2f, 0.7f};
constexpr Vector2 DelaySeconds{0.01f, 0.5f};

float Within(Vector2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void PlayerSpectator2D::OnStart() {
    if (!role) role = GetNode().GetComponent<SpriteRenderer>();
    if (!Transform) Transform = GetNode();
    initPos = Transform->Position();
    WinShow();
}

void PlayerSpectator2D::WinShow() {
    anim.Kill();
    // Goes back to the seat before the height is read; otherwise each restart would add to what is
    // left of the last bob.
    Transform->SetPosition(initPos);
    const float top = Transform->LocalPosition().y + Within(BobHeight);
    anim = Tweens::MoveLocalY(Transform, top, Within(BobSeconds)).From();
    anim.SetDelay(Within(DelaySeconds)).SetLoops(Tween::Forever, LoopType::Yoyo);
}
