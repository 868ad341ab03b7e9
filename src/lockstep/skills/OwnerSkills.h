#pragma once

#include "lockstep/skills/KestoSkillBase.h"

// The skills that change their owner for a while.
namespace Kestova {

/// Nothing costs stamina.
class SKInfinitePower final : public SkillOfKind<EPlayerSkill::InfinitePower> {
public:
    std::string_view SkillName() const override { return "体力无限"; }
    void OnSkillEnter() override;
    void OnSkillExit() override;
};

/// Strokes and skills cost only a share of their stamina.
class SKEconomizePower final : public SkillOfKind<EPlayerSkill::EconomizePower> {
public:
    std::string_view SkillName() const override { return "省力技巧"; }
    void OnSkillEnter() override;
    void OnSkillExit() override;

private:
    void ReadLevel() override { EconomizePer = Share(); }

    FixedPoint EconomizePer;
};

/// The owner walks faster.
class SKQuickMove final : public SkillOfKind<EPlayerSkill::QuickMove> {
public:
    std::string_view SkillName() const override { return "快速移动"; }
    void OnSkillEnter() override;
    void OnSkillExit() override;
    void OnStateRestored() override;

private:
    void ReadLevel() override { quickMovePer = 1 + Share(); }
    void OnDestroy() override;
    void ShowEffect();

    FixedPoint quickMovePer;
    Ref<Node> effect;
};

}  // namespace Kestova
