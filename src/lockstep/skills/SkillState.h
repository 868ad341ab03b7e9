#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace Kestova {

class KestoPlayer;
class KestoSkillBase;
class StateWalk;

/// A networked player's equipped skills. They are tested and stepped in the order in which they were added.
class SkillState {
public:
    explicit SkillState(KestoPlayer& owner) : player(owner) {}

    /// Empty for a kind that is there already, or that the networked match does not have.
    Ref<KestoSkillBase> AddSkill(int kind, int level);
    Ref<KestoSkillBase> GetSkillBase(int kind) const;

    /// Offers every skill at a strike, and returns the kinds of those that started.
    std::vector<EBallSkill> EnterAllSkillState();
    /// True when it started.
    bool EnterSkillState(int kind);
    void ExitSkillState(int kind);
    void ExitAllSkillState();
    /// One logic step.
    void DoFrameUpdate();

    void WalkState(StateWalk& walk);
    void OnStateRestored();

private:
    OrderedMap<int, Ref<KestoSkillBase>> playerSkillDic;
    KestoPlayer& player;
};

}  // namespace Kestova
