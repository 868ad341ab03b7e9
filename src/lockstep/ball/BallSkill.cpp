/*
 * Owns one state object for each skill kind that acts on the ball and passes strikes, logic steps
 * and state walks on to them. EnterState and ExitState reach only the kinds they are given, while
 * OnUpdate and WalkState go through all of them in the order in which the constructor added them.
 */
#include "lockstep/ball/BallSkill.h"

#include "lockstep/ball/BallSkillStates.h"

using Kestova::EBallSkill;

std::unique_ptr<BallSkillBase> BallSkillBase::CreateState(EBallSkill kind, Kestova::KestovaBehaviour& ball) {
    switch (kind) {
        case EBallSkill::LightningBall: return std::make_unique<LightningBall>(ball);
        case EBallSkill::ClonedBall: return std::make_unique<CloneBall>(ball);
        case EBallSkill::MomentMoveBall: return std::make_unique<MomentMoveBall>(ball);
        case EBallSkill::ShockWaveBall: return std::make_unique<ShockWaveBall>(ball);
        case EBallSkill::RainBall: return std::make_unique<RainBall>(ball);
        case EBallSkill::CycloneSmashBall: return std::make_unique<CycloneSmashBall>(ball);
        default: return nullptr;
    }
}

BallSkill::BallSkill(Kestova::KestovaBehaviour& ball) {
    using enum EBallSkill;
    // A kind listed here also needs a case in CreateState, because OnUpdate and WalkState call
    // through every stored pointer without a null test.
    for (const EBallSkill kind :
         {LightningBall, ClonedBall, MomentMoveBall, ShockWaveBall, RainBall, CycloneSmashBall}) {
        StateBaseDic.Add(kind, BallSkillBase::CreateState(kind, ball));
    }
}

// Every known kind is entered, even after one has already ruled out a flight. LightningBall with
// ShockWaveBall gives false; an empty list gives true.
bool BallSkill::EnterState(const Kinds& kinds, Kestova::KestoPlayer& striker) {
    bool curIsAttackBall = true;
    for (const EBallSkill kind : kinds) {
        const auto* state = StateBaseDic.Find(kind);
        if (!state) continue;
        (*state)->OnEnterState(striker);
        if (!(*state)->IsAttackBall()) curIsAttackBall = false;
    }
    return curIsAttackBall;
}

void BallSkill::ExitState(const Kinds& kinds) {
    for (const EBallSkill kind : kinds) {
        if (const auto* state = StateBaseDic.Find(kind)) (*state)->OnExitState();
    }
}

void BallSkill::OnUpdate() {
    for (const auto& [kind, state] : StateBaseDic) state->OnUpdate();
}

bool BallSkill::GetCurSkillState(EBallSkill kind) const {
    const auto* state = StateBaseDic.Find(kind);
    return state && (*state)->IsStateIng;
}

// A snapshot holds bare words without names, so saving and restoring must visit the states in the
// same order.
void BallSkill::WalkState(Kestova::StateWalk& walk) {
    for (const auto& [kind, state] : StateBaseDic) state->WalkState(walk);
}
