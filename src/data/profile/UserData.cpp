/*
 * Owns the open profile and what is derived from it: lookup tables for skins and skills, the task
 * and goods helpers, and several sets of device counters. Opening a profile reads the record,
 * drops expired trials, grants the default skins and only then prepares the task date. Changes to
 * the profile are announced as events, so that listeners can refresh. Tutorial progress and the
 * special screen state lie outside the profile, in the device settings.
 */
#include "data/profile/UserData.h"

#include "data/GameConfigMgr.h"
#include "engine/platform/SettingsStore.h"
#include "frame/events/EventManager.h"

namespace Kestova {
namespace {

/// Balls and courts have lower kinds.
constexpr int FirstRoleKind = 10000;
constexpr const char* playerDataKey = "PlayerData";
constexpr const char* GuideSave_Key = "GuideSaveKey";
constexpr const char* specialScreenKey = "specialScreenKey";
constexpr size_t guideCount = 30;
/// A box that allows this many purchases a day counts as unlimited.
constexpr int UnlimitedPurchases = 1000;

template <class Row>
std::vector<int> Column(const std::vector<Row>& rows, int Row::*key) {
    // The resulting ids, in the table's order, are the seeds with which DeviceCounters starts its
    // counts at 0.
    std::vector<int> values;
    values.reserve(rows.size());
    for (const Row& row : rows) values.push_back(row.*key);
    return values;
}

std::vector<int> SkillKinds() {
    return Column(GameConfigMgr::SkillsUpgrading->GameSkills, &XmlConfig::GameSkill::Kind);
}

DateTime ExpiryOf(const ProbationSkin& skin) {
    // A time that can't be read gives tick 0, the earliest date, so such a trial counts as
    // expired.
    return {TryParse<int64_t>(skin.time.Value()).value_or(0)};
}

}  // namespace

void UserData::Init() {
    // The profile comes first, and the config tables must be loaded by now, since the counters
    // below take their ids from them.
    OpenProfile();
    InitAdvertisingCount_Skill();
    InitAdvertisingCount_Skin();
    InitUserTaskData();
    EventManager::RegisterEvent(EventKey::Game_OnFixationOneMinutes, {this, &UserData::OnFixationOneMinutes});
    Tonnel::Main::TNMain::OnBackLogine().Add(this, &UserData::OnBackLogine);
}

void UserData::OnLogon(UserInfoFromServer account) {
    userInfoFromServer = std::move(account);
    OpenProfile();
}

void UserData::OnBackLogine(GameState, GameState state) {
    if (state == GameState::Login) ReadRecord();
}

void UserData::OpenProfile() {
    // The order matters: the steps below work on the profile read here, and expired skins have to
    // be gone before the defaults are filled in.
    ReadRecord();
    UpdateProbationSkinData();
    SetPlayerDefSkin();
    // The earliest date, so that the first check draws the first tasks.
    SString& lastReset = MyRoleData->taskUpdateTime;
    if (lastReset.Value() == lastReset.Def) lastReset.SetValue(DateTime().ToString());
}

void UserData::ReadRecord() {
    // This replaces the whole profile object, so the dictionaries and helpers below must be bound
    // anew, or they would go on working with entries of the former one.
    MyRoleData = std::make_unique<PlayerData>(playerDataKey);
    CurUsableSkinDic.Clear();
    for (const Ref<ProbationSkin>& skin : MyRoleData->probationRoleList.ToList())
        CurUsableSkinDic.Add(skin->kind.Value(), skin);
    CurUsableSkillDic.Clear();
    for (const Ref<SkillData>& skill : MyRoleData->skillList.ToList())
        CurUsableSkillDic.Add(skill->kind.Value(), skill);
    taskLocalData.Init(MyRoleData->taskDatas);
    goodsDatas.InitGoodData(MyRoleData->goodsDatas);
}

void UserData::UpdateRoleData() {
    EventManager::PostEvent(EventKey::USER_DATA_Update);
}

void UserData::UpdateGold(int count) {
    MyRoleData->playerGold.Add(count);
    UpdateRoleData();
}

void UserData::UpdateCoupon(int count) {
    MyRoleData->playerCoupon.Add(count);
    UpdateRoleData();
}

Ref<ProbationSkin> UserData::GetProbationSkin(int kind) const {
    return CurUsableSkinDic.Contains(kind) ? CurUsableSkinDic.At(kind) : nullptr;
}

Ref<ProbationSkin> UserData::BuyProbationSkin(int kind, Ticks timeSpan, bool isIsPossess) {
    if (Ref<ProbationSkin> held = GetProbationSkin(kind)) {
        // A trial never takes away what the player owns.
        if (held->isPossess.Value() == 1) return held;
        // A held trial can become owned here, and its time then no longer matters.
        held->isPossess.SetValue(isIsPossess ? 1 : 0);
        // More time is added to the stored end and not to the present moment: a trial with 2 days
        // left that gets 3 more lasts 5.
        if (!isIsPossess) held->time.SetValue(std::to_string((ExpiryOf(*held) + timeSpan).ticks));
        return held;
    }
    Ref<ProbationSkin> skin = MyRoleData->probationRoleList.AddLast();
    skin->kind.SetValue(kind);
    skin->time.SetValue(std::to_string((Calendar::Now() + timeSpan).ticks));
    skin->isPossess.SetValue(isIsPossess ? 1 : 0);
    // The entry is made before SkinInfo runs, so the number of roles reported there includes the
    // new one.
    CurUsableSkinDic[kind] = skin;
    SkinInfo(kind);
    return skin;
}

void UserData::SkinInfo(int kind) const {
    // Balls, courts and the default role, which SetPlayerDefSkin grants to everyone, are not
    // reported.
    if (kind < FirstRoleKind || kind == MyRoleData->curRoleKind.Def) return;
    const auto isRole = [](const auto& skin) { return skin.first >= FirstRoleKind; };
    if (!services.report) return;
    services.report(fmt::format("Skin_{0}", kind));
    services.report(fmt::format("SkinCount_{0}", std::ranges::count_if(CurUsableSkinDic, isRole)));
}

DateTime UserData::GetToDay() {
    // The server's day is preferred, and the device's calendar steps in when the service isn't set
    // or has no answer. GetDayOfWeek chooses the same way, so date and weekday come from the same
    // source.
    const auto server = services.serverToday ? services.serverToday() : std::nullopt;
    return server ? *DateTime::TryParse(server->first) : Calendar::Now();
}

int UserData::GetDayOfWeek() {
    const auto server = services.serverToday ? services.serverToday() : std::nullopt;
    return server ? server->second : Calendar::Now().DayOfWeek();
}

void UserData::UpdateProbationSkinData() {
    // The dictionary is rebuilt from the list, so that afterwards it holds only skins that can be
    // used, and the check on the current role below can rely on it.
    CurUsableSkinDic.Clear();
    for (const Ref<ProbationSkin>& skin : MyRoleData->probationRoleList.ToList()) {
        if (IsUsable(*skin)) {
            CurUsableSkinDic.Add(skin->kind.Value(), skin);
        } else {
            MyRoleData->probationRoleList.Remove(*skin);
        }
    }
    if (SInt& role = MyRoleData->curRoleKind; !CurUsableSkinDic.Contains(role.Value())) {
        role.SetValue(role.Def);
        EventManager::PostEvent(EventKey::Skin_OnRoleExpire);
    }
    EventManager::PostEvent(EventKey::UIShop_OnSkinUpdate);
}

void UserData::SetPlayerDefSkin() {
    for (const int kind : {MyRoleData->curRoleKind.Def, MyRoleData->curBallSkin.Def, MyRoleData->curSceneSkin.Def}) {
        // The empty time span does no harm, because an owned skin is usable whatever its time
        // says.
        if (!GetProbationSkin(kind)) BuyProbationSkin(kind, {}, true);
    }
}

bool UserData::IsUsable(const ProbationSkin& skin) {
    return skin.isPossess.Value() != 0 || ExpiryOf(skin) > Calendar::Now();
}

void UserData::InitAdvertisingCount_Skill() {
    AdvertisingCountSkillDic.Init(SkillKinds());
}

void UserData::InitAdvertisingCount_Skin() {
    AdvertisingCountSkinDic.Init(Column(GameConfigMgr::GameData->gameStores, &XmlConfig::GameStore::shopKind));
}

void UserData::InitUserTaskData() {
    UserTaskData.Init(Column(GameConfigMgr::TaskConfig->taskDatas, &XmlConfig::TaskData::id));
}

void UserData::InitUseRoleCountDic() {
    UseRoleCountDic.Init(Column(GameConfigMgr::GetAllRoleKind(), &XmlConfig::RoleXml::kind));
}

void UserData::InitUseSkillCount() {
    UseSkillCount.Init(SkillKinds());
}

std::string UserData::GuideSaveKey() {
    // Until something is saved, this reads as 30 zeros, one character per lesson.
    return SettingsStore::Current().GetString(GuideSave_Key, defineSaveGuideValue());
}

void UserData::SetGuideSaveKey(const std::string& state) {
    SettingsStore::Current().SetString(GuideSave_Key, state);
}

std::string UserData::defineSaveGuideValue() {
    return std::string(guideCount, '0');
}

bool UserData::GetGuideIsComplete(int id) {
    const std::string state = GuideSaveKey();
    // An id past the end of the text counts as complete and a negative one as not: with 30
    // characters, 30 gives true and -1 gives false.
    return id >= std::ssize(state) || (id >= 0 && state[id] == '1');
}

void UserData::SaveGuideData(int kind) {
    std::string state = GuideSaveKey();
    // Kind 2 turns "000..." into "001...". A kind outside the text throws here, before anything is
    // saved.
    state.at(kind) = '1';
    SetGuideSaveKey(state);
}

void UserData::SaveAllGuideData() {
    // SaveEveryLesson changes only the stored text. Clearing `isGuide` as well ends the running
    // tutorial, after which AddRoleExp grants experience again.
    SaveEveryLesson();
    isGuide = false;
}

void UserData::SaveEveryLesson() {
    SetGuideSaveKey(std::string(guideCount, '1'));
}

int UserData::SpecialScreenState() {
    return SettingsStore::Current().GetInt(specialScreenKey);
}

void UserData::SetSpecialScreenState(int state) {
    SettingsStore::Current().SetInt(specialScreenKey, state);
    EventManager::PostEvent(EventKey::UISpecialScreenUpdate);
}

bool UserData::IsShowShopRed() {
    if (!GameConfigMgr::ShoppingBox) return false;
    return std::ranges::any_of(GameConfigMgr::ShoppingBox->normalBox, [](const XmlConfig::NormalBox& box) {
        // A box counts only if its first limit is below UnlimitedPurchases and its stored count is
        // above 0; a limit of exactly 1000 already rules it out.
        return box.openNumebr.at(0) < UnlimitedPurchases &&
               SettingsStore::Current().GetInt(fmt::format("thisBoxBuyCount_{0}", box.kind)) > 0;
    });
}

}  // namespace Kestova
