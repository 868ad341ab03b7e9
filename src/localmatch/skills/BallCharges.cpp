/*
 * Keeps a charge in use until the ball reports that its holder's strike has taken it on.
 */
#include "localmatch/skills/BallCharges.h"

#include "game/GameMgr.h"

namespace EXName {

void BallCharge::OnCreate() {
    KestoSkillBase::OnCreate();
    Kestova::GameMgr::Instance().EXSkillAttackBall.Add(this, &BallCharge::SkillAttackBall);
}

Routine BallCharge::OnUpdate() {
    Property.TimePer = 0;
    // The routine ends without an exit, so the charge stays ready.
    Property.Count = stopCount;
    ShowProperty();
    co_return;
}

void BallCharge::SkillAttackBall(int kind, const Ref<PlayerBehaviour>& striker) {
    if (kind != Kind() || striker != player.Get()) return;
    OnSkillExit();
    ShowProperty();
}

}  // namespace EXName
