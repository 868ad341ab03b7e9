#pragma once

#include "data/GameDefine.h"
#include "engine/anim/Animator.h"
#include "game/fixed/FSTransform.h"
#include "game/view/PlayerEffects.h"

namespace Kestova {

class KestoPlayer;
class KestoSkillBase;
class INetMatchScreen;

/// All that is seen and heard of a networked player: its figure, its effects and its share of the match screen. It
/// follows the logic, on rendered frames, and may differ between the two devices.
class PlayerFigure final : public Component {
public:
    /// Stands the figure where the player is, and gives the player its place on the screen.
    void TakeChair(KestoPlayer& owner);

    /// Of the clip that a state plays; empty when the figure has no such state. Every skin of a role shares them.
    std::optional<float> ClipLength(std::string_view state) const;

    // Place.

    /// The figure eases towards it.
    void Follow(Fix64Vector2 position) { FSTransform->SetFSPosition(position); }
    /// Leaves the logic position until `Land`.
    void Leap(Vector2 to, float seconds, Ease ease);
    void Land();
    /// The point of the court that the figure's effects start from.
    Vector3 EffectOrigin() const;
    void MoveScreenAnchor() const;

    // Clips.

    /// Plays one of the role's variants of `key`, from its start.
    void SetAnimatorPlay(std::string_view key);
    void SetPace(float share);
    void SetCharging(bool isCharging);
    void ShowKnockDown();
    /// Of the own player. The match itself never starts them.
    void PlayMoveAudio() { footsteps.Play(); }
    void StopMoveAudio() { footsteps.Stop(); }
    /// Stops all that was left of the last rally.
    void EndRally();
    void Stand() { m_Animator->Play(GameDefine::AnimState_Standby); }

    // The ultimate.

    /// Freezes everything else that is shown, while the figure goes on.
    void SetSpotlight(bool isOn);
    void AnnounceUltimate();
    void PlayRoleSound() const;
    /// Takes down its backdrop, and drops the effects that it has yet to show.
    void EndUltimate();

    // The screen.

    void ShowPowerBand(EPowerBand band);
    void ShowPips(int count) const;
    /// Lights the own player's ultimate button or puts it out.
    void OfferUltimate(bool isReady) const;
    void SpendUltimate() const;
    void ShowSkill(KestoSkillBase& skill) const;
    void ShowGrade(EColliderType grade) const;
    static void ShowLandingPoint(FixedPoint x);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { MoveAnim_Behave(); }

    void MoveAnim_Behave();
    void OnGameOverAnim();
    EPlayerChair Chair() const;
    static INetMatchScreen& Screen();

    Ref<KestoPlayer> player;
    Ref<Node> Model;
    Ref<MKFrameSync::Componet::FSTransform> FSTransform;
    Ref<Animator> m_Animator;
    PlayerEffects::Footsteps footsteps;
    Tween SmashAnim;
    bool isLeaping = false;
    /// 0 is a step towards the net, and 1 a step backwards.
    float targetAnimMoveBlend = 0;
    float curAnimMoveBlend = 0;
    bool isInSpotlight = false;
    std::optional<EPowerBand> shownBand;
};

}  // namespace Kestova
