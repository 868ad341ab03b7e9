/*
 * Runs the sign-in window: seven cards, a claim button, and an advert button that doubles the
 * gift. The count and date of the last claim live in the settings store, and OnCreate copies them
 * into signNum and signData after resetting a finished cycle. Both buttons end in OnSignClick,
 * which stores the claim, redraws the cards and then pays. The advert path differs only in raising
 * IsRewardDouble around that call. Closing the window normally brings the hall back and refreshes
 * its red points.
 */
#include "hall/rewards/UISignView.h"

#include "data/GameConfigMgr.h"
#include "data/TimeTool.h"
#include "data/profile/UserData.h"
#include "engine/platform/SettingsStore.h"
#include "frame/log/XDebug.h"
#include "game/GameMgr.h"
#include "hall/MenuMotion.h"
#include "hall/Toasts.h"
#include "hall/UIHall.h"
#include "hall/rewards/FlyGold.h"

using namespace Kestova;

namespace {

constexpr char CountKey[] = "SignNum";
constexpr char DateKey[] = "SignData";

constexpr int CycleDays = 7;
constexpr int SignInTask = 0;
constexpr int ForGood = -1;
constexpr int FlyingCoins = 20;
constexpr float BackdropSeconds = 0.37f;
constexpr int DayText = 4401;

struct Visit {
    bool wasOpened = false;
};

// A missing or unreadable date becomes a default DateTime, which stands for never having signed
// in.
DateTime LastSignIn() {
    return DateTime::TryParse(SettingsStore::Current().GetString(DateKey)).value_or(DateTime());
}

// For skins, awardNum is the skin's id and not an amount. Trial data is refreshed before the check
// for a skin already held, and a held skin is left as it is. A time of -1 grants it for good.
void GrantSkin(const XmlConfig::SignAward& gift) {
    UserData& user = UserData::Instance();
    user.UpdateProbationSkinData();
    if (user.GetProbationSkin(gift.awardNum)) return;
    user.BuyProbationSkin(gift.awardNum, std::chrono::seconds(gift.time), gift.time == ForGood);
}

}  // namespace

// Binds the card to its slot by child paths, so renaming a child in the layout breaks the lookup.
// Without a table row only the day title is filled in; the icon and count keep what the layout
// gave them.
UISignView::SignViewData::SignViewData(Node& slot, const XmlConfig::SignAward* row)
    : gameObject(slot),
      imageBG(slot.Require("BG")),
      title(slot.Require<Text>("Title")),
      awardIcon(slot.Require<Image>("CenterIcon/awardIcon")),
      awardNum(slot.Require<Text>("Count/awardNum")),
      awardMinIcon(slot.Require<Image>("Count/awardMIN/awardMinIcon")),
      disableIcon(slot.Require("disableIcon")),
      uIEffects(slot.GetComponentsInChildren<UIEffect>()),
      signAward(row),
      DoneEffect(slot.Require("DownEffect")) {
    title->SetText(Phrase(DayText, slot.SiblingIndex() + 1));
    if (!row) return;
    awardIcon->sprite = awardMinIcon->sprite = Util::LoadIcon(row->IconPath);
    awardNum->SetText(fmt::format("X{}", row->awardNum));
}

void UISignView::SignViewData::Highlight(bool isToday) const {
    imageBG->Child(0)->SetActive(isToday);
    title->color = Util::StrToColor(isToday ? "#67f8f8" : "#804c2d");
    awardNum->color = Util::StrToColor(isToday ? "#a9feff" : "#23546b");
}

// The grey effects are switched together with the taken mark, so the card dims as a whole.
void UISignView::SignViewData::SetTaken(bool isTaken) const {
    disableIcon->SetActive(isTaken);
    for (const Ref<UIEffect>& grey : uIEffects) grey->SetEnabled(isTaken);
}

bool UISignView::IsSignIn() {
    return TimeTool::IsSameDay(LastSignIn(), UserData::GetToDay());
}

// The reference lets callers both read and set the flag, which is kept per run and not per window.
bool& UISignView::firstOpen() {
    return PerRun<Visit>().wasOpened;
}

void UISignView::OnCreate() {
    firstOpen() = true;
    for (int day = 1; day <= CycleDays; ++day) {
        // Slots are children of the panel counted from zero, while table rows count days from one.
        Node& slot = *panel->Child(day - 1);
        signViewDatas.emplace_back(slot, RowOf(GameConfigMgr::GameData->SignAwardsDic, day));
        // The resting place must be noted now, because DealCards later moves the cards off to the
        // side.
        signViewItemPos.push_back(slot.AnchoredPosition());
    }
    ReadCycle();
    doubling.Listen({this, &UISignView::OnAdvertPlayed});
    EventManager::RegisterEvent(EventKey::Game_AD_LoadCallBack, {this, &UISignView::OnAdvertLoaded});
    doubling.Load();
}

// A full cycle is wiped only once its last claim is no longer today's. On the day of the seventh
// claim all seven cards still show as taken; on a later day the count restarts at zero.
void UISignView::ReadCycle() {
    SettingsStore& settings = SettingsStore::Current();
    if (!IsSignIn() && settings.GetInt(CountKey) >= CycleDays) {
        settings.Delete(CountKey);
        settings.Delete(DateKey);
    }
    signNum = settings.GetInt(CountKey);
    signData = LastSignIn();
}

void UISignView::OnStart() {
    ShowDays();
    SignClick->onClick.Add(this, &UISignView::OnSignClick);
    AdvClick->onClick.Add(this, &UISignView::OnAdvClick);
    close->onClick.Add(this, &UISignView::Close);
    DealCards();
    GameMgr::Report("Sign");
}

bool UISignView::IsSignedToday() const {
    return TimeTool::IsSameDay(signData, UserData::GetToDay());
}

// With three gifts taken and none today, day 4 is highlighted and days 1 to 3 are marked taken.
// After today's claim signNum is 4, so day 4 stays highlighted and is marked taken too.
void UISignView::ShowDays() const {
    const int today = IsSignedToday() ? signNum : signNum + 1;
    for (int day = 1; day <= CycleDays; ++day) {
        signViewDatas[day - 1].Highlight(day == today);
        signViewDatas[day - 1].SetTaken(day <= signNum);
    }
    // Both buttons lock together, since the advert doubles today's one gift and does not add a
    // second.
    SignClick->SetInteractable(!IsSignedToday());
    AdvClick->SetInteractable(!IsSignedToday());
}

// Each card starts a screen's width to the right and leaves a little later than the one before. At
// a delay of 0.02 the seventh card starts after 0.12 seconds.
void UISignView::DealCards() const {
    bgUIEffect->SetAlpha(0);
    Tweens::Fade(bgUIEffect, 1, BackdropSeconds);
    for (size_t index = 0; index < signViewDatas.size(); ++index) {
        SlideIn(signViewDatas[index].gameObject, signViewItemPos[index], ScreenWidth())
            .SetDelay(delay * static_cast<float>(index))
            .SetEase(itemMoveCurve);
    }
}

// Shared by the plain claim and the advert claim. The date check stops a second claim on the same
// day, and the new date and count are stored before anything is paid.
void UISignView::OnSignClick() {
    if (IsSignedToday()) return;
    // Midnight may have passed since the hall drew the tasks, and its next draw would wipe this credit out.
    UserData::Instance().UpdateTask();
    UserData::Instance().ADDUserTaskData(SignInTask, 1);
    PlayClickAudio();
    ++signNum;
    signData = UserData::GetToDay();
    SettingsStore::Current().SetString(DateKey, signData.ToString());
    SettingsStore::Current().SetInt(CountKey, signNum);
    ShowDays();
    GrantReward();
}

// Expects signNum to count today's claim already, as it picks the card to pay. The clamp keeps the
// index within the seven cards.
void UISignView::GrantReward() {
    signNum = Clamp(signNum, 1, CycleDays);
    const SignViewData& card = signViewDatas[signNum - 1];
    Replay(*card.DoneEffect);
    if (!card.signAward) return;

    // Only gold and coupons use this amount. A skin gift is the same with or without the advert.
    const int amount = card.signAward->awardNum * (IsRewardDouble ? 2 : 1);
    const Vector3 from = ScreenPointOf(*card.gameObject);
    switch (static_cast<EAwardType>(card.signAward->awardType)) {
        case EAwardType::Gold:
            // The balance changes at once; the flying coins are only for show.
            UserData::Instance().UpdateGold(amount);
            return FlyGold::Play(from, ScreenPointOf(*gold), FlyingCoins, FlyGold::ItemType::jin_gold, true);
        case EAwardType::Coupon:
            UserData::Instance().UpdateCoupon(amount);
            return FlyGold::Play(from, ScreenPointOf(*coupon), FlyingCoins, FlyGold::ItemType::Coupon, true);
        case EAwardType::RoleSkin:
        case EAwardType::BallSkin:
        case EAwardType::SceneSkin: return GrantSkin(*card.signAward);
        default: return;
    }
}

void UISignView::OnAdvClick() {
    GameMgr::Report("Sign_ad");
    XDebug::Log("----签到广告播放点击OnAdvClick", LogChannel::Hall);
    doubling.Play();
}

// The flag is up only while OnSignClick runs, so a later plain claim pays the single amount. If
// today's gift is already taken, OnSignClick returns early and nothing is doubled.
void UISignView::OnAdvertPlayed() {
    IsRewardDouble = true;
    OnSignClick();
    IsRewardDouble = false;
    GameMgr::Report("ad_double_sign");
}

// The advert button is visible only while an advert is ready, whereas ShowDays decides whether it
// can be pressed.
void UISignView::OnAdvertLoaded(const EventMessageArgs& advert) {
    const bool isReady = advert.GetMessage<bool>("args");
    AdvClick->GetNode().SetActive(isReady);
    XDebug::LogFormat(LogChannel::Hall, "----签到加载返回{}", isReady);
}

void UISignView::OnClose() {
    UIBase::OnClose();
    // A window that was swept away makes no click sound and does not reopen the hall.
    if (IsSweptAway()) return;
    PlayClickAudio();
    UIHall::Reopen(*this);
    UIHall::RefreshRedPoints();
}
