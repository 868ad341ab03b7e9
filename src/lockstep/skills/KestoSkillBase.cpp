/*
 * Carries a skill through its test, use, cooldown and exit, with each span kept as an end time on
 * the match clock. AddSkil makes the component and InitConfig gives it its level row, without
 * which IsMeetEnter fails. OnSkillEnter sets both end times; OnUpdate then runs down the use and
 * CDUpdate the cooldown, independently of each other. The kinds add their effects by overriding
 * these steps.
 */
#include "lockstep/skills/KestoSkillBase.h"

#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/fixed/FSTime.h"
#include "game/fixed/FSTool.h"
#include "lockstep/StateWalk.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "lockstep/skills/BallSkills.h"
#include "lockstep/skills/OwnerSkills.h"

namespace Kestova {
namespace {

FixedPoint Now() {
    return MKFrameSync::Componet::FSTime::Current().fixTime;
}

/// Of a span of `length` seconds that ends at `end`.
float ShareLeft(FixedPoint end, FixedPoint length) {
    return length > 0 ? (end - Now()).ToFloat() / length.ToFloat() : 0;
}

template <class... Skills>
Ref<KestoSkillBase> AddOfKind(Node& node, int kind) {
    // The fold visits the kinds in turn: the one whose Number equals `kind` adds its component,
    // and the others hand `added` on unchanged. Without a match it stays empty.
    Ref<KestoSkillBase> added;
    ((added = Skills::Number == kind ? node.AddComponent<Skills>() : added), ...);
    return added;
}

const XmlConfig::SkillsUpgradingData* FindLevel(int kind, int level) {
    const XmlConfig::SkillsUpgrading& table = *GameConfigMgr::SkillsUpgrading;
    const auto* levels = table.SkillsUpgradingDic.Find(kind);
    if (!levels) {
        Log::Error(fmt::format(" no skill:{}", kind));
        return nullptr;
    }
    if (const auto* row = table.FindLevel(kind, level)) return row;
    Log::Error(fmt::format("no skill config:{}level:{}", kind, level));
    // Levels count from 0, so with five rows the last is 4: level 7 plays as 4, while a negative
    // level gets no row.
    const int last = static_cast<int>(levels->size()) - 1;
    return level > last ? table.FindLevel(kind, last) : nullptr;
}

}  // namespace

Ref<KestoSkillBase> KestoSkillBase::AddSkil(int kind, KestoPlayer& owner) {
    Ref<KestoSkillBase> skill =
        AddOfKind<SKInfinitePower, SKEconomizePower, SKQuickMove, SKAutoStop, SKSlowBall, SKComeNetBall, SKCloakingBall,
                  SKLightningBall, SKQuickBall, SKClonedBall>(owner.GetNode(), kind);
    if (skill) skill->player = owner;
    return skill;
}

void KestoSkillBase::OnCreate() {
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &KestoSkillBase::OnRallyEnd});
    EventManager::RegisterEvent(EventKey::Game_State_GameOver, {this, &KestoSkillBase::OnRallyEnd});
}

void KestoSkillBase::InitConfig(int level) {
    curLevleData = FindLevel(Kind(), level);
    if (!curLevleData) return;
    UseTimeCount = FixedPoint(curLevleData->Time);
    CDCount = FixedPoint(curLevleData->cd);
    power = FixedPoint(curLevleData->power);
    ReadLevel();
}

bool KestoSkillBase::IsMeetEnter() {
    // The null test must come first, as ReleaseWay reads the row. A skill that is cooling down
    // leaves here before it takes a draw, and a trigger skill in use leaves before IsMet, which
    // could use up a count of strikes.
    if (!curLevleData || logic.isCD) return false;
    if (ReleaseWay() == XMLTypeDefine::PassivitySkill) {
        return MKFrameSync::Componet::FSTool::Randge(0, 101) < curLevleData->Prob;
    }
    if (ReleaseWay() != XMLTypeDefine::TriggerSkill || IsInUse()) return false;
    const XmlConfig::GameSkill* entry = XmlConfig::RowOf(GameConfigMgr::SkillsUpgrading->GameSkillDic, Kind());
    return entry && player->SkillTriggerData.IsMet(static_cast<ESkillTriggerID>(entry->TriggerKind), *player);
}

void KestoSkillBase::OnSkillEnter() {
    SetState(ESkillUseState::UseIng);
    ++player->statistics.triggerSkillCount;
    logic.CDTime = Now() + CDCount;
    logic.UseTime = Now() + UseTimeCount;
    player->PowerBehaviour(PowerCost, power);
    Property.OnUse(player->ChairType, Kind());
}

void KestoSkillBase::OnUpdate() {
    // The exit is virtual, so the kind's own effect is undone too. A use of 5 seconds begun at 10
    // ends at 15; at 12 it shows a share of 0.6.
    if (Now() > logic.UseTime) return OnSkillExit();
    ShowTimeLeft(ShareLeft(logic.UseTime, UseTimeCount));
}

void KestoSkillBase::CDUpdate() {
    // Only this step raises `isCD`, so a cooldown begun in OnSkillEnter takes hold at the next
    // CDUpdate.
    logic.isCD = logic.CDTime > Now();
    if (logic.isCD) OnCDPre(Kind(), ShareLeft(logic.CDTime, CDCount));
}

void KestoSkillBase::OnSkillExit() {
    // A second exit reports nothing. A skill that was never used is not yet `Over`, so its first
    // exit does report.
    if (logic.UseState == ESkillUseState::Over) return;
    SetState(ESkillUseState::Over);
    ShowTimeLeft(1);
}

// The match clock starts again with the next rally, so a time on it would mean nothing there.
void KestoSkillBase::OnRallyEnd() {
    OnSkillExit();
    logic.isCD = false;
    logic.UseTime = logic.CDTime = 0;
}

void KestoSkillBase::SetState(ESkillUseState state) {
    logic.UseState = state;
    OnSkillState(Kind(), state);
}

void KestoSkillBase::ShowTimeLeft(float share) {
    Property.TimePer = share;
    OnSkillUseState(Kind(), Property);
}

void KestoSkillBase::WalkState(StateWalk& walk) {
    walk(logic);
}

void KestoSkillBase::OnStateRestored() {
    // A use that the restored state does not have may still be on show. One that is running shows
    // its time at its next OnUpdate.
    if (!IsInUse()) ShowTimeLeft(1);
}

Ref<KestovaBehaviour> KestoSkillBase::MainBall() {
    return GameMgr::Instance().GameData->KestovaCode();
}

bool KestoSkillBase::IsBallOnOwnSide() const {
    return player->BallPosition().X * player->Side() > 0;
}

}  // namespace Kestova
