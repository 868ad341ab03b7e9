/*
 * Implements the skills that change a player value or raise a wall for a limited time. Each
 * OnUpdate applies the change and then awaits RunForItsTime, which calls the virtual OnSkillExit,
 * where the change is taken back. The same exit runs at a rally's end, even for a skill that has
 * never fired, hence the tests of `player`.
 */
#include "localmatch/skills/TimedSkills.h"

#include "game/GameMgr.h"
#include "game/match/KestoCollider.h"
#include "game/view/PlayerEffects.h"
#include "localmatch/match/MiniKestovaData.h"

namespace EXName {

Routine SKInfinitePower::OnUpdate() {
    player->IsExpendPower = false;
    co_await RunForItsTime();
}

void SKInfinitePower::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    if (player) player->IsExpendPower = true;
}

Routine SKEconomizePower::OnUpdate() {
    player->SetEconomizePower(Share());
    co_await RunForItsTime();
}

void SKEconomizePower::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    if (player) player->SetEconomizePower(1);
}

Routine SKQuickMove::OnUpdate() {
    // A numerical of 30 gives a Share of 0.3 and so a speed factor of 1.3.
    player->SetMoveSpeedPer(1 + Share());
    // A new firing can begin without an exit in between; the effect already attached is then kept
    // instead of a second one being added.
    if (!effect) effect = Kestova::PlayerEffects::Attach(player->ChairType, "Fx-KuaiSuYiDong");
    co_await RunForItsTime();
}

void SKQuickMove::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    if (player) player->SetMoveSpeedPer(1);
    if (effect) std::exchange(effect, nullptr)->Destroy();
}

void SKQuickMove::OnDestroy() {
    if (effect) effect->DestroyNow();
}

void SKAirWall::OnSkillEnter(PlayerBehaviour& holder) {
    if (curLevleData && !isCD) Begin(holder);
}

Routine SKAirWall::OnUpdate() {
    SetRaised(true);
    const bool isLeft = player->GetChairType() == EPlayerChair::Left;
    player->GameMgr->SoundEffectManger->CreateEffect(isLeft ? "Pre-FanTan-you" : "Pre-FanTan-zuo", Vector3(0), nullptr,
                                                     UserTime());
    co_await RunForItsTime();
}

void SKAirWall::OnSkillExit() {
    if (player) SetRaised(false);
    // Calls End and not the base exit, so the icon is not reset.
    End();
}

void SKAirWall::SetRaised(bool isRaised) const {
    const bool isLeft = player->GetChairType() == EPlayerChair::Left;
    // The wall belongs on the other side: a holder on the left chair gets RightAirWall.
    const auto wall = player->GameData->GetKestoCollider(isLeft ? GameDefine::RightAirWall : GameDefine::LeftAirWall);
    if (wall) wall->GetNode().SetActive(isRaised);
}

}  // namespace EXName
