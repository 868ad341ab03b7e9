/*
 * Keeps a player's skills by kind and passes strikes, logic steps, exits and state walks on to
 * them. A strike goes through EnterAllSkillState, which tests each skill and starts those that
 * pass; DoFrameUpdate then carries them until they end themselves or are made to exit.
 */
#include "lockstep/skills/SkillState.h"

#include "lockstep/player/KestoPlayer.h"
#include "lockstep/skills/KestoSkillBase.h"

namespace Kestova {

Ref<KestoSkillBase> SkillState::AddSkill(int kind, int level) {
    // Checked before AddSkil, which would otherwise put a second component of the same kind on the
    // owner's node.
    if (playerSkillDic.Contains(kind)) return nullptr;
    Ref<KestoSkillBase> skill = KestoSkillBase::AddSkil(kind, player);
    if (!skill) return nullptr;
    skill->InitConfig(level);
    playerSkillDic.Add(kind, skill);
    return skill;
}

Ref<KestoSkillBase> SkillState::GetSkillBase(int kind) const {
    return playerSkillDic.Contains(kind) ? playerSkillDic.At(kind) : nullptr;
}

std::vector<EBallSkill> SkillState::EnterAllSkillState() {
    std::vector<EBallSkill> started;
    for (const auto& [kind, skill] : playerSkillDic) {
        // Kinds of player skills are cast as well, so the list may hold values that are not ball
        // skills.
        if (EnterSkillState(kind)) started.push_back(static_cast<EBallSkill>(kind));
    }
    return started;
}

// The test comes first: a skill of chance takes its draw even while it is in use.
bool SkillState::EnterSkillState(int kind) {
    const Ref<KestoSkillBase> skill = GetSkillBase(kind);
    if (!skill || !skill->IsMeetEnter() || skill->IsInUse()) return false;
    skill->OnSkillEnter();
    return true;
}

void SkillState::ExitSkillState(int kind) {
    if (const Ref<KestoSkillBase> skill = GetSkillBase(kind)) skill->OnSkillExit();
}

void SkillState::ExitAllSkillState() {
    for (const auto& [kind, skill] : playerSkillDic) skill->OnSkillExit();
}

void SkillState::DoFrameUpdate() {
    for (const auto& [kind, skill] : playerSkillDic) {
        // The cooldown is stepped whether or not the skill is in use, since it starts with the use
        // and may outlast it.
        skill->CDUpdate();
        if (skill->IsInUse()) skill->OnUpdate();
    }
}

void SkillState::WalkState(StateWalk& walk) {
    for (const auto& [kind, skill] : playerSkillDic) skill->WalkState(walk);
}

void SkillState::OnStateRestored() {
    for (const auto& [kind, skill] : playerSkillDic) skill->OnStateRestored();
}

}  // namespace Kestova
