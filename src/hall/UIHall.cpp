/*
 * Runs the hall window between matches. OnCreate finds the widgets and starts listening, OnStart
 * builds the backdrop and fills the window, and Enter follows once the game has loaded, to slide
 * things in, join the tutorial and perhaps open the sign-in or level-up window. Other code
 * refreshes the hall through posted events, which Listen ties to its Show methods. OnClose stops
 * the routines, and OnDestroy gives up the listeners and the backdrop.
 */
#include "hall/UIHall.h"

#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/UserData.h"
#include "engine/render/Preloader.h"
#include "engine/ui/Input.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/Util.h"
#include "frame/widgets/UIEventListener.h"
#include "game/GameMgr.h"
#include "game/popups/UIBaseBTList.h"
#include "game/view/SceneryPaths.h"
#include "hall/Shortcuts.h"
#include "hall/league/UIRank.h"
#include "hall/rewards/UISignView.h"
#include "localmatch/match/GameStateMgr.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "matchui/tutorial/UIGuideMgr.h"
#include "net/login/NetCenter.h"
#include "net/transport/NetMgr.h"
#include "services/web/HallConnect.h"
#include "services/web/RankConnect.h"

namespace Kestova {
namespace {

using Tonnel::Core::GameCenter;
using Tonnel::Core::GameMainKestova;
using Tonnel::Main::TNMain;

constexpr float EntryDelay = 0.1f;
constexpr float SlideInSeconds = 0.35f;
constexpr float ModePopSeconds = 0.3f;
constexpr int FewestFramesToTip = 10, MostFramesToTip = 29;
constexpr int FramesToHighlight = 5;
/// The lesson after which the hall shows the role's ultimate.
constexpr int LastSkillLesson = 11;

constexpr float BadgeStartScale = 0.5f, BadgeShowScale = 1.5f;
constexpr float BadgeGrowSeconds = 0.5f, BadgeShowSeconds = 1, BadgeShrinkSeconds = 0.25f, BadgeTravelSeconds = 0.35f;
constexpr float ShimmerSeconds = 1.35f, LandingSeconds = 2;
constexpr float LeagueFadeSeconds = 0.5f;

constexpr double SecondsToFirstSignIn = 60;

/// The game time after which a hall may open the sign-in window by itself. The run's first hall starts the clock.
double SignInTime() {
    struct Clock {
        // Set when the clock is first asked for and then kept: a first hall at 12 seconds allows
        // the window after 72, for later halls as well.
        double _singtimer = Time::Now() + SecondsToFirstSignIn;
    };
    return PerRun<Clock>()._singtimer;
}

bool IsSignInDue() {
    const bool isTime = Time::Now() > SignInTime();
    // The checks run from left to right, so firstOpen is not asked during the tutorial or once
    // IsSignIn holds.
    return isTime && !UserData::Instance().isGuide && !UISignView::IsSignIn() && !UISignView::firstOpen();
}

/// A button with its label and its icon.
Ref<CanvasGroup> WholeOf(Node& button) {
    // Its alpha covers the node's children too, so one fade takes in the whole button. A group
    // that is there already is used again.
    return button.GetOrAddComponent<CanvasGroup>();
}

}  // namespace

Ref<UIHall> UIHall::Find() {
    return Windows().GetUIByPath(UIPathDefine::UIHall).As<UIHall>();
}

void UIHall::Reopen(const UIBase& leaving) {
    // Ins is tested before GameMgr is touched, since a window may close when the game's main
    // object is already gone.
    if (!leaving.IsSweptAway() && GameMainKestova::Ins) GameMgr::Instance().OpenHall();
}

void UIHall::RefreshRedPoints() {
    // Posted as an event, so the caller needs no hall at hand; an open one answers with
    // ShowRedPoints.
    EventManager::PostEvent(EventKey::UIHall_OnUpdateData);
}

void UIHall::RefreshSkills() {
    EventManager::PostEvent(EventKey::UIHall_OnUpdateSkill);
}

void UIHall::RefreshRole() {
    EventManager::PostEvent(EventKey::UIHall_OnRoleUpdate);
}

void UIHall::OnCreate() {
    // The result is not used. The call makes the clock start now, and not when Enter first asks
    // whether the sign-in is due.
    SignInTime();
    const bool isConnected = TNMain::Instance->NetMgr->IsSocketConnect(MKBasic::Net::enSocketType::Login);
    if (!isConnected) NetCenter::Instance().DoReConnect();
    GameMgr = GameMgr::Instance();
    // Comes before the welfare lines, which use what it finds.
    FindWidgets();
    welfareTimeText->SetText("");
    welfareAdvert->SetActive(false);
    // There are two managers of this name, one in each namespace: the first has its state cleared,
    // the second its mode set back to Common.
    Kestova::GameStateMgr::Instance().SetGameState(EGameState::None);
    EXName::GameStateMgr::Instance().GameMode = EGameMode::Common;
    // Last, so that no event reaches a Show method before the widgets are found.
    Listen(true);
}

void UIHall::FindWidgets() {
    Node& window = GetNode();
    LeftUp = window.Require("LeftUp");
    Left = window.Require("Left");
    LeftRight = window.Require("LeftRight");
    RightUp = window.Require("RightUp");
    Right = window.Require("Right");
    RightDown = window.Require("RightDown");
    DownMenuFade = DownMenu->GetComponentInChildren<CanvasGroup>(Inactive::Include);
    touchRoleRotate = window.Require<Image>("TouchRotate/touchRoleRotate");

    playerName = LeftUp->Require<Text>("Head/NameGold/Name");
    playerLevel = LeftUp->Require<Text>("Head/NameGold/level/Text");
    playerExp = LeftUp->Require<Slider>("Head/NameGold/levelPre/Slider");
    playerGold = RightUp->Require<Text>("UpMenu/Gold/Text");
    playerCoupon = RightUp->Require<Text>("UpMenu/Coupon/Text");

    uIBassBTList = window.AddComponent<UIBaseBTList>();
    uIBassBTList->OnClick = {this, &UIHall::OnBTClick};

    // ButtonNode looks names up in uIBassBTList, so the list has to be set before this.
    const Node& welfare = ButtonNode("Welfare");
    welfareTimeText = welfare.Require<Text>("bg/Text");
    // Found by position: the second child is the advert mark and the third is canReceive, so the
    // order of the children in the template matters.
    welfareAdvert = welfare.Child(1);
    canReceive = welfare.Child(2);
}

// One table serves both ways, so a listener added to it is also taken off in OnDestroy.
void UIHall::Listen(bool isListening) {
    const std::pair<std::string_view, EventManager::Listener> listeners[] = {
        {EventKey::Skin_OnRoleExpire, {this, &UIHall::ShowRole}},
        {EventKey::UIHall_OnRoleUpdate, {this, &UIHall::ShowRole}},
        {EventKey::USER_DATA_Update, {this, &UIHall::ShowHeader}},
        {EventKey::USER_DATA_GradingUpdate, {this, &UIHall::ShowGrading}},
        {EventKey::UIHall_OnUpdateData, {this, &UIHall::ShowRedPoints}},
        {EventKey::UIMatching_OnMatchingDone, {this, &UIHall::Close}},
        {EventKey::UIHall_OnUpdateSkill, {this, &UIHall::ShowSkills}},
        {EventKey::Game_Guide_OverEventCallBack, {this, &UIHall::OnGuideOver}},
        {EventKey::UIHall_UpgradeAwards, {this, &UIHall::CheckLevelUp}},
    };
    for (const auto& [key, listener] : listeners) {
        isListening ? EventManager::RegisterEvent(key, listener) : EventManager::UnregisterEvent(key, listener);
    }
}

void UIHall::OnStart() {
    Input::SetMultiTouch(false);
    BuildClubhouse();
    UIEventListener::Get(touchRoleRotate->GetNode()).onPointerDown = {this, &UIHall::TapRole};
    ShowHeader();
    ShowSkills();
    ShowRole();
    Run(ReadWindowsAhead());
    leftSkillRoot->SetActive(UserData::GetGuideIsComplete(LastSkillLesson));
    ShowWhatIsUnlocked();

    const GameMainConfig& tuning = GameConfigMgr::GameMainConfig();
    if (tuning.testActive && tuning.AutoStart) OpenMatching();
    GameMgr->LoadAD(EADTypeKestova::HallReward);

    // If loading is over, Enter runs after 0.1 seconds. Otherwise it waits for the event, and
    // OnDestroy withdraws it in case the hall goes first.
    if (GameCenter::IsLoadGameOver) {
        GameMgr::WaitTime(*this, EntryDelay, {this, &UIHall::Enter});
    } else {
        GameCenter::OnLoadGameOver.Add(this, &UIHall::Enter);
    }
    ButtonNode("Cash").SetActive(HallConnect::Instance().hallSwitch.PlatformSwitch == 1);
    Music::SwitchTrack(Music::MatchMusic, Music::HallMusic);
}

// One a frame, and none in the hall's first two, which have the most to do: the hall is laid out, its texts shaped and
// its pictures loaded. The sign-in may follow at once, so its template comes next; the others wait until the hall has
// entered and slid in, for those frames carry the rest of its work and each read took up to 10 ms beside it.
Routine UIHall::ReadWindowsAhead() {
    co_await Frames(2);
    GameMgr->Assets->TryLoad<Template>(std::string(UIPathDefine::UISignView));
    // 0.1 + 0.35 = 0.45 seconds, which is the delay before Enter plus the slide of the left side.
    co_await RealSeconds(EntryDelay + SlideInSeconds);
    for (std::string_view window :
         {UIPathDefine::UIShop, UIPathDefine::UISkill, UIPathDefine::UIGradingView, UIPathDefine::UIRole,
          UIPathDefine::UITask, UIPathDefine::UISuperLeague, UIPathDefine::UIRoom}) {
        co_await NextFrame();
        GameMgr->Assets->TryLoad<Template>(std::string(window));
    }
}

void UIHall::BuildClubhouse() {
    Preloader::Add(GetNode(), SceneryPaths::Gym);
    SiteBG = GameMgr->Assets->Load<Template>(std::string(SceneryPaths::Clubhouse))->Instantiate();
    Util::SetTransformDefinLocal(*SiteBG);
    // The third child of the clubhouse has to carry the camera. It is shared through GameData, so
    // that other code can reach it.
    GameMgr->GameData->SiteBG3DCam = SiteBG->Child(2)->GetComponent<Camera>();
}

void UIHall::Enter() {
    UserData& user = UserData::Instance();
    JoinTutorial();
    SuperLeagueData::Instance().DetectionDataUpdate();
    Tweens::MoveAnchoredX(Left->Require("Root"), 0, SlideInSeconds).SetEase(Ease::OutBack);
    PlayScaleAnim(GradingCode->GetNode());
    ShowGrading();
    user.UpdateTask();
    UIRank::UpdateData();
    ShowRedPoints();

    // A search for an opponent that has begun already would carry any other window into the match.
    if (!isOpenWindow && IsSignInDue()) return ReplaceWith(UIPathDefine::UISignView);
    // Not reached when the sign-in replaces the hall, so the modes pop up just in a hall that
    // stays.
    for (const Ref<Node>& mode : Right->Children()) PlayScaleAnim(mode, ModePopSeconds);
    if (!user.isGuide) {
        const auto speak = [] { Windows().CreateUIByPath(UIPathDefine::UIHallRoleTips); };
        // The 1 is added so that 29 frames can come up as well.
        GameMgr::WaitFrame(*this, Random::Range(FewestFramesToTip, MostFramesToTip + 1), {this, speak});
    }
    if (!isOpenWindow) CheckLevelUp();
}

// Runs at the start and again when the tutorial ends, so the buttons hidden for a learner come
// back through the same list.
void UIHall::ShowWhatIsUnlocked() {
    const bool isFree = !UserData::Instance().isGuide;
    for (const char* name : {"Task", "Role", "GradingImage", "GradingRewards", "UISuperLeague"}) {
        ButtonNode(name).SetActive(isFree);
    }
    GradingCode->GetNode().SetActive(isFree);
}

void UIHall::CheckLevelUp() const {
    // Called on entering and on the upgrade event; with no rewards to show, no window opens.
    if (!UserData::Instance().UpdateLevleReawrd().empty()) Windows().CreateUIByPath(UIPathDefine::UIUpGrade);
}

void UIHall::JoinTutorial() {
    UIGuideMgr& guide = UIGuideMgr::Instance();
    // The player has left the skills window in mid-lesson, and needs to be led back there.
    if (guide.GetIsGuideMode(EGuideView::UISkill)) guide.ResetChildGuide();
    // Joined after the reset, so the hall does not begin to listen while the guide is still in the
    // skills lesson.
    guide.AddGuidListener(EGuideView::UIHall, {this, &UIHall::OnGuideStep});
}

void UIHall::OnGuideStep(const XmlConfig::GuideDataItem& step) {
    // Keeps the address and no copy, so the step has to outlive its use in HighlightStep.
    guideData = &step;
    Run(HighlightStep());
}

Routine UIHall::HighlightStep() {
    co_await Frames(FramesToHighlight);
    UIGuideMgr& guide = UIGuideMgr::Instance();
    // The guide may have moved on during the five frames. Comparing addresses tells whether this
    // is still the current step.
    const bool isDue = guideData && guideData == guide.GetCurChildGuideDataItem();
    // A window opened in the meantime would lie over the hall, so nothing is highlighted then.
    if (isDue && !isOpenWindow) guide.HighlightIn(*this, *guideData);
}

void UIHall::OnGuideOver() {
    // Comes before UnlockGrading, which fades in buttons that have to be active by then.
    ShowWhatIsUnlocked();
    ButtonNode("SignIn").SetActive(true);
    PlayScaleAnim(ButtonNode("SignIn"));
    Run(UnlockGrading());
}

// The new badge is held up in the middle of the screen, and then flies to its banner.
Routine UIHall::UnlockGrading() {
    GameMgr->RankConnect->SendRequest(1, RankType::Grading, RankConnect::OwnUser);
    ShowGrading();
    const std::array banner{WholeOf(ButtonNode("GradingImage")), WholeOf(ButtonNode("GradingRewards"))};
    const Ref<CanvasGroup> league = WholeOf(ButtonNode("UISuperLeague"));
    // Transparent, not inactive: the buttons stay in place and can be faded in later.
    for (const Ref<CanvasGroup>& part : banner) part->alpha = 0;
    league->alpha = 0;

    const Ref<Node> badge = GradingCode->GetNode();
    // Read before the badge changes parent. It is a local position, and is used again at the end,
    // under the Root of the left side.
    const Vector3 home = badge->LocalPosition();
    const Ref<Node> mask = Center->Child(0);
    GameMgr->SoundEffectManger->CreateEffect("UI/Fx-liuguang", {}, badge, ShimmerSeconds);
    Music::PlayEffect(Music::Unlock);
    mask->SetActive(true);
    badge->SetParent(Center);
    badge->SetLocalPosition({});
    // A tween still running on the badge would fight the new one over its scale.
    Tweens::Kill(badge);
    badge->SetLocalScale(BadgeStartScale);
    Tweens::Scale(badge, BadgeShowScale, BadgeGrowSeconds).SetEase(SkillUnlockAnimCurve);
    // The growth takes 0.5 of this second, which leaves the badge half a second at full size.
    co_await Seconds(BadgeShowSeconds);

    for (const Ref<CanvasGroup>& part : banner) Tweens::Fade(part, 1, BadgeShrinkSeconds);
    // Starts after 0.5 seconds and ends at 1, well after the banner has faded in at 0.25 and the
    // badge has landed at 0.35.
    Tweens::Fade(league, 1, LeagueFadeSeconds).SetDelay(LeagueFadeSeconds);
    Tweens::Kill(badge);
    Tweens::Scale(badge, 1.0f, BadgeShrinkSeconds);
    mask->SetActive(false);
    // Keeping the world position leaves the badge in the middle of the screen, so that its flight
    // starts there and it does not jump.
    badge->SetParent(Left->Require("Root"), Keep::World);
    const auto land = [this, badge] {
        GameMgr->SoundEffectManger->CreateUIEffect("UI/Fx-DuanWeiJS", {}, badge, LandingSeconds);
    };
    Tweens::MoveLocal(badge, home, BadgeTravelSeconds).OnComplete({this, land});
}

void UIHall::OnClose() {
    UIBase::OnClose();
    // Ends a highlight, a badge show or a reading ahead that is still waiting, so none goes on in
    // a closed hall.
    StopRoutines();
    // Names the same view and method as JoinTutorial did, so that the guide can find the entry.
    UIGuideMgr::Instance().RemoveGuidListener(EGuideView::UIHall, {this, &UIHall::OnGuideStep});
    if (curRole) curRole->DestroyNow();
}

void UIHall::OnDestroy() {
    Listen(false);
    // If the hall goes before loading is over, the event would otherwise call Enter on a destroyed
    // window.
    GameCenter::OnLoadGameOver.Remove(this, &UIHall::Enter);
    // The clubhouse was made without a parent, so it does not go with the window's node and is
    // destroyed here.
    if (SiteBG) SiteBG->DestroyNow();
}

Node& UIHall::ButtonNode(const std::string& name) const {
    // The entry is dereferenced at once, so the name has to be one that the list knows.
    return (*uIBassBTList)[name]->GetNode();
}

}  // namespace Kestova
