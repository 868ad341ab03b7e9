/*
 * Gives a match player its role data, stamina bands, walking speed and equipped skills. Creation
 * reads the role's configuration, and the first frame adds the third-order properties and, for the
 * person's own player, the equipped skills. A chance or condition skill is tried through
 * OnSkillEnter, whose outcome is read from meetProb and decides whether icon, glow and sound
 * follow. Skills report changes of state through OnChangeSkillState, which keeps SkillUserIngList
 * in starting order and hands it to GameData.
 */
#include "localmatch/player/PlayerBehaviour.h"

#include "data/GameDefine.h"
#include "data/Music.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "game/view/PlayerEffects.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/ILocalMatchScreen.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/skills/KestoSkillBase.h"

namespace EXName {
namespace {

using namespace Kestova;

// The ways in which a skill is released.
constexpr std::string_view ByChance = XMLTypeDefine::PassivitySkill;
constexpr std::string_view ByCondition = XMLTypeDefine::TriggerSkill;
constexpr std::string_view Passive = "被动";

/// Less stamina than this counts as none for the skills' conditions.
constexpr float NoPowerBelow = 5;

// A null skill, or one without level data, counts as not released in any way, so callers need no
// check of their own.
bool IsReleased(const Ref<KestoSkillBase>& skill, std::string_view way) {
    return skill && skill->curLevleData && skill->curLevleData->ReleaseWay == way;
}

bool IsBallSkill(int kind) {
    using enum EBallSkill;
    constexpr std::array skills{HighLiftBall, ComeNetBall, CloakingBall,   LightningBall,
                                QuickBall,    ClonedBall,  MomentMoveBall, ShockWaveBall};
    return std::ranges::count(skills, static_cast<EBallSkill>(kind)) > 0;
}

}  // namespace

void PlayerBehaviour::OnCreate() {
    GameMgr = Kestova::GameMgr::Instance();
    GameData = GameMgr->EXGameData;
    OnAwake();
    InitConfigData();
}

void PlayerBehaviour::InitConfigData() {
    RoleConfig = &GameConfigMgr::GetRoleConfig(Kind());
    // moveSpeedPer starts at 0, so this call counts as a change and runs OnUpdateMoveSpeedPer,
    // unless OnAwake has already set it to 1.
    SetMoveSpeedPer(1);
    EconomizePowerPer = 1;
    powerValue = RoleConfig->role.power;
    ServeBallPos = RoleConfig->role.ServeBallPos;
}

// The properties depend on the chair, so they are picked here and not at creation. Those already
// stored in GameData win; otherwise the left chair takes GetRoleThirdOrder and any other chair
// takes RandomPropertyThirdOrder.
void PlayerBehaviour::OnStart() {
    if (ChairType == EPlayerChair::Left) {
        roleProperty = GameData->myThirdOrder ? *GameData->myThirdOrder : GrowSysHelper::GetRoleThirdOrder(Kind());
    } else {
        roleProperty =
            GameData->enemyThirdOrder ? *GameData->enemyThirdOrder : GrowSysHelper::RandomPropertyThirdOrder(Kind());
    }
    moveSpeed = roleProperty.MoveSpeed;
    OnStartPlay();
    InitSkills();
}

bool PlayerBehaviour::IsRallyOn() {
    return GameStateMgr::Instance().GameState() == EGameState::GameStart;
}

int PlayerBehaviour::Kind() const {
    return Util::RemoveStr(GetNode().Name());
}

// A clone on the left shares the chair but is not GameData->my, so the second test keeps it out.
bool PlayerBehaviour::IsSelf() const {
    return ChairType == EPlayerChair::Left && GameData->my == this;
}

bool PlayerBehaviour::IsEnemy() const {
    return ChairType == EPlayerChair::Right && GameData->enemy == this;
}

Kestova::GameRecord& PlayerBehaviour::GameRecord() {
    if (!gameRecord) gameRecord = std::make_shared<Kestova::GameRecord>();
    return *gameRecord;
}

Ref<Node> PlayerBehaviour::ScreenAnchor() const {
    return PlayerEffects::ScreenAnchor(ChairType);
}

float PlayerBehaviour::MoveSpeed() const {
    // The factors multiply: a moveSpeed of 5 with powerSpeedPer at 0.2 and the other two at 1
    // gives 1. The result is 0 whenever IsCodeMeetMove refuses walking.
    return IsCodeMeetMove() ? moveSpeed * moveSpeedPer * powerSpeedPer * MoveAdsorbSpeed : 0;
}

void PlayerBehaviour::SetMoveSpeedPer(float per) {
    if (std::exchange(moveSpeedPer, per) != per) OnUpdateMoveSpeedPer();
}

void PlayerBehaviour::SetPowerSpeedPer(float per) {
    // The substitution comes before the comparison, so repeated calls with 0 all store 0.2 and
    // only the first of them runs OnUpdateMoveSpeedPer.
    if (per <= 0) per = ExhaustedSpeedPer;
    if (std::exchange(powerSpeedPer, per) != per) OnUpdateMoveSpeedPer();
}

bool PlayerBehaviour::PowerIsYellow() const {
    const XmlConfig::RoleXml& role = RoleConfig->role;
    return powerValue > static_cast<float>(role.attenuation1.maxPower) &&
           powerValue < static_cast<float>(role.attenuation2.maxPower);
}

bool PlayerBehaviour::PowerIsGreen() const {
    return powerValue > static_cast<float>(RoleConfig->role.attenuation2.maxPower);
}

bool PlayerBehaviour::PowerIsNull() const {
    return powerValue < NoPowerBelow;
}

void PlayerBehaviour::OnAddDougCount() {
    dougCount = Clamp(dougCount + 1, 0, RoleConfig->role.dougCount);
}

void PlayerBehaviour::OnMinDougCount() {
    dougCount = Clamp(dougCount - 1, 0, RoleConfig->role.dougCount);
}

void PlayerBehaviour::InitSkills() {
    if (IsCloned || !IsSelf()) return;
    UserData& user = UserData::Instance();
    for (const int kind : user.MyRoleData->skillSlotsData.GetSkills(Kind())) AddSkill(kind, user.GetSkillLevel(kind));
}

Ref<KestoSkillBase> PlayerBehaviour::AddSkill(int kind, int level) {
    Ref<KestoSkillBase> skill = KestoSkillBase::AddSkil(GetNode(), kind, level);
    if (!skill) return nullptr;
    skill->InitSkillConfig(level);
    SkillDic[kind] = skill;
    SkillUseState[kind] = ESkillUseState::None;
    skill->OnSkillState = {this, &PlayerBehaviour::OnChangeSkillState};
    skill->OnSkillStatePre = {this, [this, kind] { OnSkillStatePre(kind); }};
    ILocalMatchScreen::Current().RegisterSkill(ChairType, *skill);
    return skill;
}

Ref<KestoSkillBase> PlayerBehaviour::GetSkillBase(int kind) const {
    return SkillDic.Contains(kind) ? SkillDic.At(kind) : nullptr;
}

PlayerSkillStruct PlayerBehaviour::GetSkillData() const {
    return IsSelf() ? GameData->myStruct : GameData->enemyStruct;
}

// Starting a skill first ends an earlier run of the same kind, so a kind stands in the list at
// most once and moves to its end: with {5, 7} in use, starting 5 gives {7} and then {7, 5}.
// GameData is told after each of these two steps. The kind must have been added with AddSkill
// before, because SkillDic is read with At.
void PlayerBehaviour::OnChangeSkillState(int kind, ESkillUseState state) {
    if (state == ESkillUseState::UseIng) {
        OnChangeSkillState(kind, ESkillUseState::Over);
        SkillUserIngList.push_back(kind);
        SkillUseState[kind] = ESkillUseState::UseIng;
    } else {
        // Ending a skill that is not running stops here, so GameData hears nothing and the skill's
        // own UseState stays as it was.
        if (std::erase(SkillUserIngList, kind) == 0) return;
        SkillUseState[kind] = ESkillUseState::Over;
    }
    OnSkillStatePre(kind);
    SkillDic.At(kind)->UseState = state;
}

void PlayerBehaviour::OnSkillStatePre(int kind) {
    GameData->OnUpdateUseSkillList(kind, SkillDic.At(kind)->Property, ChairType, SkillUserIngList);
}

std::optional<EBallSkill> PlayerBehaviour::UseSkilIng() const {
    // The list is in starting order, so the ball skill that has been running longest wins.
    const auto kind = std::ranges::find_if(SkillUserIngList, IsBallSkill);
    return kind == SkillUserIngList.end() ? std::nullopt : std::optional(static_cast<EBallSkill>(*kind));
}

// Several chance skills may fire in one call, since the loop goes on after a hit.
void PlayerBehaviour::UseProbSkill() {
    if (IsCloned || IsBanUseSkill) return;
    for (const auto& [kind, skill] : SkillDic) {
        if (!IsReleased(skill, ByChance)) continue;
        skill->OnSkillEnter(*this);
        if (!skill->meetProb) continue;
        if (IsSelf()) ++GameRecord().passiveSkillCount;
        ShowSkillIcon(kind);
        Test0();
        Music::PlayEffect(Music::ChanceSkill);
    }
}

bool PlayerBehaviour::OfferTriggerSkill(KestoSkillBase& skill) {
    skill.OnSkillEnter(*this);
    if (!skill.meetProb) return false;
    if (IsSelf()) ++GameRecord().conditionSkillCount;
    ShowSkillIcon(skill.Kind());
    Test1();
    Music::PlayEffect(Music::ConditionSkill);
    return true;
}

std::vector<EBallSkill> PlayerBehaviour::UseTriggerSkills() {
    std::vector<EBallSkill> fired;
    if (!IsRallyOn() || IsCloned) return fired;
    for (const auto& [kind, skill] : SkillDic) {
        if (IsReleased(skill, ByCondition) && OfferTriggerSkill(*skill)) fired.push_back(static_cast<EBallSkill>(kind));
    }
    return fired;
}

// Only the first condition skill in SkillDic's order gets a try. The result 0 means that none was
// offered: no rally, a clone, a ban or no such skill.
int PlayerBehaviour::UseTriggerSkill() {
    if (!IsRallyOn() || IsCloned) return 0;
    if (IsBanUseSkill) {
        Log::Error(fmt::format("{} role IsBanUseSkill ", Kind()));
        return 0;
    }
    for (const auto& [kind, skill] : SkillDic) {
        if (!IsReleased(skill, ByCondition)) continue;
        OfferTriggerSkill(*skill);
        return kind;
    }
    return 0;
}

void PlayerBehaviour::UseSkill(int kind) {
    const Ref<KestoSkillBase> skill = GetSkillBase(kind);
    if (!IsCloned && IsReleased(skill, KestoSkillBase::OnRequest)) skill->OnSkillEnter(*this);
}

// meetProb is still checked after the forced try, so a skill that does not report success shows no
// effect. Unlike the normal routes, this one applies no clone or ban test, counts nothing in the
// statistics and shows no icon.
void PlayerBehaviour::ForceUseProbSkill(int kind) {
    const Ref<KestoSkillBase> skill = GetSkillBase(kind);
    if (!skill || !skill->curLevleData) return;
    skill->ForceMeetProb = true;
    skill->OnSkillEnter(*this);
    if (!skill->meetProb) return;
    const bool isPassive = IsReleased(skill, Passive);
    isPassive ? Test0() : Test1();
    Music::PlayEffect(isPassive ? Music::ChanceSkill : Music::ConditionSkill);
}

void PlayerBehaviour::ShowSkillIcon(int kind) {
    PlayerEffects::Show(fmt::format("UI/GameSkill_{}", kind), Getpos(), PlayerEffects::HudLayer());
}

void PlayerBehaviour::Test0() {
    PlayerEffects::Show("UI/Fx-BDCF", Getpos() + Vector3(0, 0.2f, 0), ScreenAnchor());
}

void PlayerBehaviour::Test1() {
    PlayerEffects::Show("UI/Fx-TJCF", Getpos() - Vector3(0, 0.35f, 0), ScreenAnchor());
}

}  // namespace EXName
