#pragma once

#include "lockstep/skills/KestoSkillBase.h"

// The equipped skills that concern the ball.
namespace Kestova {

/// Holds the first ball that is about to land on the owner's half.
class SKAutoStop final : public SkillOfKind<EPlayerSkill::AutoStop> {
public:
    std::string_view SkillName() const override { return "自动停球"; }
    void OnUpdate() override;
};

/// The opponent's balls are slow over the owner's half.
class SKSlowBall final : public SkillOfKind<EPlayerSkill::SlowBall> {
public:
    std::string_view SkillName() const override { return "慢速接球"; }
    void OnUpdate() override;
    void OnSkillExit() override;
    void WalkState(StateWalk& walk) override;
    void OnStateRestored() override;

private:
    struct Slowing {
        /// The opponent has struck, and the ball has yet to cross the net.
        bool isArmed = false;
        bool isSlowed = false;
        FixedPoint oldBallSpeed;

        void Fields(auto& field) {
            field("isArmed", isArmed);
            field("isSlowed", isSlowed);
            field("oldBallSpeed", oldBallSpeed);
        }
    };

    void OnCreate() override;
    void ReadLevel() override { SlowSpeedPer = 1 - Share(); }
    void OnAttackBall(const Ref<KestoPlayer>& striker, EAttackBallType stroke);
    void SetSlowed(bool isSlowed);

    FixedPoint SlowSpeedPer;
    Slowing slowing;
};

/// Fades the ball out over the owner's half. It changes only what is seen.
class SKCloakingBall final : public SkillOfKind<EBallSkill::CloakingBall> {
public:
    std::string_view SkillName() const override { return "隐身球"; }
    void OnUpdate() override;
    void OnSkillExit() override;

private:
    void OnCreate() override;
    void OnAttackBall(const Ref<KestoPlayer>& striker, EAttackBallType stroke);
    static void SetCloaking(bool isCloaking);

    /// The owner has struck the ball at some time.
    bool waitCloaking = false;
};

// These only put their kind on the strike. The ball makes lightning and decoys of two, and nothing of the others.

class SKLightningBall final : public SkillOfKind<EBallSkill::LightningBall> {
public:
    std::string_view SkillName() const override { return "闪电球"; }
};

class SKClonedBall final : public SkillOfKind<EBallSkill::ClonedBall> {
public:
    std::string_view SkillName() const override { return "分身球"; }
};

class SKComeNetBall final : public SkillOfKind<EBallSkill::ComeNetBall> {
public:
    std::string_view SkillName() const override { return "过网球"; }
};

class SKQuickBall final : public SkillOfKind<EBallSkill::QuickBall> {
public:
    std::string_view SkillName() const override { return "快速接球"; }
};

}  // namespace Kestova
