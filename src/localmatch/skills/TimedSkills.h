#pragma once

#include "localmatch/skills/KestoSkillBase.h"

// The skills that change their holder or the court for a while.
namespace EXName {

/// Nothing costs stamina.
class SKInfinitePower final : public KestoSkillBase {
public:
    static constexpr int OwnKind = static_cast<int>(EPlayerSkill::InfinitePower);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "体力无限"; }
    void OnSkillExit() override;

private:
    Routine OnUpdate() override;
};

/// Everything costs only a share of its stamina.
class SKEconomizePower final : public KestoSkillBase {
public:
    static constexpr int OwnKind = static_cast<int>(EPlayerSkill::EconomizePower);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "省力技巧"; }
    void OnSkillExit() override;

private:
    Routine OnUpdate() override;
};

/// The holder walks faster.
class SKQuickMove final : public KestoSkillBase {
public:
    static constexpr int OwnKind = static_cast<int>(EPlayerSkill::QuickMove);

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "快速移动"; }
    void OnSkillExit() override;

private:
    Routine OnUpdate() override;
    void OnDestroy() override;

    Ref<Node> effect;
};

/// A wall on the opponent's half. It rises at every offer outside its cooldown, is free, and never counts as fired.
class SKAirWall final : public KestoSkillBase {
public:
    static constexpr int OwnKind = 1100;

    int Kind() const override { return OwnKind; }
    std::string_view SkillName() const override { return "空气墙"; }
    void OnSkillEnter(PlayerBehaviour& holder) override;
    void OnSkillExit() override;

private:
    Routine OnUpdate() override;
    void SetRaised(bool isRaised) const;
};

}  // namespace EXName
