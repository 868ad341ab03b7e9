#pragma once

#include "localmatch/skills/KestoSkillBase.h"

// The skills that ride on their holder's strike. What they do to its flight is up to the ball.
namespace EXName {

/// Is in use from its firing until the ball reports that it has taken the skill on.
class BallCharge : public KestoSkillBase {
private:
    static constexpr int stopCount = 1;

    void OnCreate() override;
    Routine OnUpdate() override;
    void SkillAttackBall(int kind, const Ref<PlayerBehaviour>& striker);
};

/// A very high lob.
class SKHighLift final : public BallCharge {
public:
    static constexpr int OwnKind = static_cast<int>(EBallSkill::HighLiftBall);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "高吊球"; }
    void OnSkillExit() override { End(); }
};

/// A low lob that the net does not stop.
class SKComeNetBall final : public BallCharge {
public:
    static constexpr int OwnKind = static_cast<int>(EBallSkill::ComeNetBall);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "过网球"; }
};

/// Tires and roots whoever returns it.
class SKLightningBall final : public BallCharge {
public:
    static constexpr int OwnKind = static_cast<int>(EBallSkill::LightningBall);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "闪电球"; }
};

/// A faster shot.
class SKQuickBall final : public BallCharge {
public:
    static constexpr int OwnKind = static_cast<int>(EBallSkill::QuickBall);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "快速接球"; }
};

/// Decoys fly beside the ball. A smash takes none, and leaves the charge in use for the rest of the rally.
class SKClonedBall final : public BallCharge {
public:
    static constexpr int OwnKind = static_cast<int>(EBallSkill::ClonedBall);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "分身球"; }
    void OnSkillExit() override { End(); }
};

}  // namespace EXName
