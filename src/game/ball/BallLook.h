#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/ball/IBallBehaviour.h"

namespace Kestova {

/// What the two looks share: the wobbles, and the effects, each of which is made when it is first shown.
class BallLook : public IBallBehaviour {
public:
    // The trails are children, so a copy of the skin takes over its own.
    void Fields(auto& field) {
        field("TrailEffect", TrailEffect);
        field("QuickBallTrailEffect", QuickBallTrailEffect);
    }

    bool IsShow() const final { return Renderer()->IsEnabled(); }
    void SetIsShow(bool show) final { Renderer()->SetEnabled(show); }
    void AttactState() final;
    void SetCloaking(bool isCloking, float value, float time) final;
    void SetPerfectEffect(bool state) final;
    void ResetState() override;
    void SetLightBallEffect(bool state) final;
    void SetImpactBallEffect(bool satae, EDirection direction) final;
    void SetQuickBallTrailEffect(bool state) final;
    void SetBallShake(bool state) final;
    void SetSlowBall(bool state) final;

protected:
    virtual Ref<Drawable> Renderer() const = 0;
    /// The alpha that a fade to `value` ends at.
    virtual float FadeTarget(bool isCloking, float value) const = 0;

    static void ShowLanding(Vector3 position);

private:
    /// An effect in court units hangs on the skin, and one in canvas units on the ball's screen anchor.
    enum class Hang { OnSkin, OnScreen };

    void OnDestroy() final;
    void Switch(Ref<Node>& effect, std::string_view name, Hang hang, bool state);

    std::vector<Ref<Node>> effects;
    Tween AttactAnim;
    Tween SetCloakingAnim;
    Tween BallShakeAnim;
    bool isCloaking = false;
    Ref<Node> TrailEffect;
    Ref<Node> QuickBallTrailEffect;
    Ref<Node> lightBallEffect;
    Ref<Node> impactBallEffect;
    Ref<Node> slowBallBallEffect;
};

/// The look of a skin that is one sprite. Without a picture it takes the icon of the number in its node's name.
class BallState2D final : public BallLook {
public:
    void FallPlaneState() override { ShowLanding(GetNode().Position()); }

private:
    void OnStart() override;
    Ref<Drawable> Renderer() const override { return GetNode().GetComponent<SpriteRenderer>(); }
    float FadeTarget(bool isCloking, float value) const override;
};

/// The look of a solid skin. It fades in when it is made, always comes back in full, and its reset also ends the
/// trembling and the slow ball's effect.
class BallState3D final : public BallLook {
public:
    void Fields(auto& field) {
        BallLook::Fields(field);
        field("MeshRenderer", MeshRenderer);
    }

    void FallPlaneState() override;
    void ResetState() override;

private:
    void OnCreate() override;
    Ref<Drawable> Renderer() const override { return MeshRenderer; }
    float FadeTarget(bool isCloking, float value) const override { return isCloking ? Clamp01(value) : 1; }

    /// The node's own, unless set; but only one that is set fades in.
    Ref<Drawable> MeshRenderer;
};

}  // namespace Kestova
