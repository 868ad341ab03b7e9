#pragma once

#include "localmatch/skills/KestoSkillBase.h"

// The skills that watch the ball in flight and act on it.
namespace EXName {

/// Holds the first ball that is about to land on the holder's half.
class SKAutoStop final : public KestoSkillBase {
public:
    static constexpr int OwnKind = static_cast<int>(EPlayerSkill::AutoStop);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "自动停球"; }

private:
    Routine OnUpdate() override;
    void StopBall();
};

/// A skill that has to know who struck last.
class StrikerWatcher : public KestoSkillBase {
protected:
    void OnCreate() override;
    bool HasHolderStruckLast() const { return OnAttackBallPlayer == player.Get(); }

private:
    void OnAttackBall(const Ref<PlayerBehaviour>& obj, EAttackBallType /*State*/) { OnAttackBallPlayer = obj; }

    Ref<PlayerBehaviour> OnAttackBallPlayer;
};

/// For a while, the opponent's balls are slow over the holder's half.
class SKSlowBall final : public StrikerWatcher {
public:
    static constexpr int OwnKind = static_cast<int>(EPlayerSkill::SlowBall);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "慢速接球"; }
    void OnSkillExit() override;

private:
    Routine OnUpdate() override { return RunForItsTime(); }
    void OnEffectFrame() override;
};

/// Hides the holder's shot until it crosses the net.
class SKCloakingBall final : public StrikerWatcher {
public:
    static constexpr int OwnKind = static_cast<int>(EBallSkill::CloakingBall);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "隐身球"; }
    void OnSkillExit() override;

private:
    void OnCreate() override;
    Routine OnUpdate() override;
    void OnBallNet() { isExit = true; }
    void SetHidden(bool hidden);

    bool isExit = false;
    bool isHidden = false;
};

}  // namespace EXName
