/*
 * Drives the hall and the windows reached from it, tapping nodes by their path and reading back
 * open windows, toasts and the profile. The fixture opens the hall before each test, and its
 * helpers wait after an opening so that taps meet a window that has settled. Profile, settings,
 * calendar and device requests are reached through shared objects, so a test sets what it needs
 * first and then reads the same objects again. Several tests count on having no server: they check
 * that a request is refused promptly and leaves the hall usable.
 */
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Preloader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "frame/entry/TNMain.h"
#include "game/GameMgr.h"
#include "game/view/SkillSprites.h"
#include "hall/CanvasScalerAdaptive.h"
#include "hall/UIHall.h"
#include "hall/popups/UICashRewards.h"
#include "hall/popups/UISet.h"
#include "lockstep/match/MiniKestovaData.h"
#include "net/login/UINetLoading.h"
#include "services/web/HallConnect.h"
#include "support/GameTest.h"

using namespace Kestova;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

class HallTest : public GameTest {
protected:
    HallTest() { Open(UIPathDefine::UIHall); }

    // The 0.6 seconds let the window's entry play before anything in it is tapped.
    void Open(std::string_view window) {
        Windows().CreateUIByPath(window);
        StepSeconds(0.6);
    }

    static bool IsOpen(std::string_view window) { return static_cast<bool>(Windows().GetUIByPath(window)); }
    // Searches below the node as well, so a path may name a whole window, such as the toast, and
    // still give its text.
    static std::string TextAt(std::string_view path) {
        return Scene::Find(path)->GetComponentInChildren<Text>()->GetText();
    }
    static PlayerData& Profile() { return *UserData::Instance().MyRoleData; }

    /// The toast that the attempt raises.
    std::string Rename(const std::string& name) {
        Open(UIPathDefine::UINickName);
        Scene::Find("UINickName/NewName")->GetComponent<InputField>()->SetValue(name);
        Tap("UINickName/Confirm");
        // Read before the sweep below, which removes the toast. The sweep also gives the next
        // attempt a fresh window.
        std::string toast = TextAt("UISimpleMsg");
        Windows().CloseAll();
        return toast;
    }
};

TEST_F(HallTest, OfflineTheFriendlyMatchSaysAtOnceThatItNeedsTheServer) {
    Tap("UIHall/Fight");
    StepSeconds(0.6);
    ASSERT_TRUE(IsOpen(UIPathDefine::UIRoom));
    EXPECT_THAT(TextAt("UIMessageBox/Body"), HasSubstr("not connected"));
    Tap("UIMessageBox/Close");
    StepSeconds(0.6);
    // The first message was dismissed, so asking again has to raise it anew instead of going on to
    // the name panel.
    Tap("UIRoom/Main/Create");
    StepSeconds(0.6);
    EXPECT_FALSE(Scene::Find("NamePanel")) << "no name is asked for a room that cannot be made";
    EXPECT_TRUE(Scene::Find("UIMessageBox"));
}

TEST_F(HallTest, PopUpsOpenOverItAndScreensReplaceIt) {
    // The last value tells whether the hall stays underneath: true for a pop-up, false for a
    // screen that takes its place.
    const std::tuple<const char*, std::string_view, bool> routes[]{
        {"Head", UIPathDefine::UIUserPersonal, true},
        {"OpenUISet", UIPathDefine::UISet, true},
        {"GradingRewards", UIPathDefine::UIGradingView, true},
        {"Shop", UIPathDefine::UIShop, false},
        {"Coupon/OpenShopView", UIPathDefine::UIShop, false},
        {"Role", UIPathDefine::UIRole, false},
        {"Skill", UIPathDefine::UISkill, false},
        {"Task", UIPathDefine::UITask, false},
        {"SignIn", UIPathDefine::UISignView, false},
        {"UISuperLeague", UIPathDefine::UISuperLeague, false},
    };
    for (const auto& [button, window, isOver] : routes) {
        SCOPED_TRACE(button);
        Tap(fmt::format("UIHall/{}", button));
        StepSeconds(0.6);
        ASSERT_TRUE(IsOpen(window));
        ASSERT_EQ(IsOpen(UIPathDefine::UIHall), isOver);
        EXPECT_EQ(static_cast<bool>(Scene::Find("SiteModel-Hall")), isOver);

        // Escape has to close the window and, after a screen, bring the hall back, since the next
        // round taps a button in it. A flag left set in the hall would show in the check below.
        Input::FeedKey("Escape", true);
        Input::FeedKey("Escape", false);
        StepSeconds(0.6);
        ASSERT_FALSE(IsOpen(window));
        EXPECT_FALSE(UIHall::Find()->isOpenWindow);
    }
    // Screens that bring the hall back when they go do not when everything is swept away.
    for (const char* screen : {"Role", "Skill", "SignIn"}) {
        Open(UIPathDefine::UIHall);
        Tap(fmt::format("UIHall/{}", screen));
        StepSeconds(0.6);
        Windows().CloseAll();
        StepFrames(2);
        EXPECT_FALSE(UIHall::Find()) << screen;
    }
}

TEST_F(HallTest, WhileMatchingItStopsGettingTheRoleScreenReadyAndGoesOnWhenTheMatchingIsCancelled) {
    // The handle is kept through the whole test, so the last check shows that the same preloader
    // goes on, not that a new hall was built with another.
    const Ref<Preloader> preloader = Scene::Find("UIHall")->GetComponent<Preloader>();
    ASSERT_TRUE(preloader);
    EXPECT_TRUE(preloader->IsActiveAndEnabled());
    Tap("UIHall/Matching");
    StepSeconds(0.6);
    ASSERT_TRUE(IsOpen(UIPathDefine::UIMatching));
    EXPECT_FALSE(preloader->IsActiveAndEnabled());
    Tap("UIMatching/Cancel");
    StepSeconds(0.6);
    EXPECT_FALSE(IsOpen(UIPathDefine::UIMatching));
    EXPECT_TRUE(preloader->IsActiveAndEnabled());
}

TEST_F(HallTest, EscapeThatNoWindowTakesAsksWhetherToQuit) {
    // Both edges of the key are fed at once; the half second lets a box or menu come or go before
    // the check.
    const auto escape = [this] {
        Input::FeedKey("Escape", true);
        Input::FeedKey("Escape", false);
        StepSeconds(0.5);
    };
    // The Cancel button is required too, so a plain message that happens to mention quitting does
    // not pass.
    const auto isAsking = [] {
        const Ref<Node> box = Scene::Find("UIMessageBox");
        return box && Contains(box->GetComponentInChildren<Text>()->GetText(), "Quit") &&
               Scene::Find("UIMessageBox/Cancel");
    };
    escape();
    ASSERT_TRUE(isAsking());
    // A second Escape is the box's own: the cross cancels.
    escape();
    EXPECT_FALSE(Scene::Find("UIMessageBox"));
    Tap("UIHall/OpenMenu");
    StepSeconds(0.5);
    // The open menu takes this Escape: it closes, and no question appears. The settings window
    // further down is held to the same rule.
    escape();
    EXPECT_FALSE(Scene::Find("UIMessageBox") || Scene::Find("UIHall/DownMenu"));
    Tap("UIHall/OpenUISet");
    StepSeconds(0.5);
    escape();
    EXPECT_FALSE(Scene::Find("UIMessageBox") || IsOpen(UIPathDefine::UISet));
    // Checked before the question is confirmed, so that a quit requested by one of the earlier
    // Escapes cannot be mistaken for the answer to Sure.
    EXPECT_FALSE(Device::HostRequests().quit);

    escape();
    ASSERT_TRUE(isAsking());
    Tap("UIMessageBox/Sure");
    EXPECT_TRUE(Device::HostRequests().quit);
}

TEST_F(HallTest, AToastRestsClearOfTheTitleAndTheCardsOfTheWindowThatRaisedIt) {
    // Maps only two opposite corners, which gives the true bounds as long as the node is neither
    // rotated nor mirrored.
    const auto onScreen = [](std::string_view path) {
        const Node& node = *Scene::Find(path);
        const Rect local = node.LocalRect();
        return Rect{Canvas::LocalToScreen(node, local.min), Canvas::LocalToScreen(node, local.max)};
    };
    const auto expectClear = [&](std::initializer_list<std::string_view> paths) {
        // Late enough for the toast to have come to rest and early enough for it to be still
        // there.
        StepSeconds(1.5);
        const Rect toast = onScreen("UISimpleMsg/Plate");
        const Rect screen{{}, Screen::Size()};
        // The part of the toast on the screen equals the toast itself only when none of it hangs
        // over an edge.
        EXPECT_TRUE(screen.Intersection(toast) == toast);
        for (std::string_view path : paths) EXPECT_TRUE(toast.Intersection(onScreen(path)).IsEmpty()) << path;
        Windows().CloseAll();
        StepFrames(2);
    };
    Open(UIPathDefine::UINickName);
    Tap("UINickName/Confirm");
    expectClear({"UINickName/Ribbon", "UINickName/Root"});

    // An empty purse makes the purchase fail, and the refusal is what raises the toast.
    Profile().playerGold.SetValue(0);
    Open(UIPathDefine::UIShop);
    Tap("UIShop/Box1/Second");
    expectClear({"UIShop/Box0", "UIShop/Box1", "UIShop/TopBar/Gold"});
}

TEST_F(HallTest, OfflineNeitherTheHallNorTheEndOfAMatchLogsInOrStartsTheGameAgain) {
    using State = Tonnel::Main::TNMain::GameState;
    const auto matchRecords = [] {
        // The records hang on the game manager's node as components, so a game started again would
        // raise this count.
        return GameMgr::Instance().GetNode().GetComponents<Kestova::MiniKestovaData>().size();
    };
    const size_t before = matchRecords();
    EXPECT_FALSE(UINetLoading::IsShown());
    // The hall is entered twice, once after the first login and once after a local game, because
    // either way in could try to log in.
    for (const State state : {State::FirstLogin, State::Hall, State::LocalGame, State::Hall}) {
        Tonnel::Main::TNMain::Instance->SetCurGameState(state);
        StepFrames(2);
    }
    EXPECT_FALSE(UINetLoading::IsShown());
    EXPECT_EQ(matchRecords(), before);
    EXPECT_TRUE(UIHall::Find());
}

TEST_F(HallTest, TheExtrasThatAreNotOpenSaySo) {
    Tap("UIHall/more");
    StepSeconds(0.5);
    for (const char* button : {"UIHall/Welfare", "UIHall/drillBtn"}) {
        Tap(button);
        StepSeconds(0.1);
        EXPECT_EQ(TextAt("UISimpleMsg"), "Not open yet") << button;
        EXPECT_FALSE(UIHall::Find()->isOpenWindow);
        // Lets the toast go before the next button is tapped; otherwise the text of the first
        // could be read as the answer of the second.
        StepSeconds(3);
    }
}

TEST_F(HallTest, FollowsThePurseAndShowsOneRoleHoweverFastItChanges) {
    UserData::Instance().UpdateGold(1234);
    // No frame is stepped after the change, so the counter has to follow the purse at once.
    EXPECT_EQ(TextAt("UIHall/Gold"), "1234");
    // The second role is asked for two frames after the first, before that one has had time to
    // settle. Only the last one asked for may remain standing.
    for (const int kind : {10000, 50000}) {
        Profile().curRoleKind.SetValue(kind);
        UIHall::RefreshRole();
        StepFrames(2);
    }
    StepSeconds(0.5);
    EXPECT_TRUE(Scene::Find("Player50000"));
    EXPECT_FALSE(Scene::Find("Player10000") || Scene::Find("Player20000"));
}

TEST_F(HallTest, ShowsTheSkillsThatTheRoleCarriesNow) {
    SkillSlotsData& slots = Profile().skillSlotsData;
    const int role = Profile().curRoleKind.Value();
    // Setting a skill that the role already carries takes it off, so this loop empties the slots.
    for (const int skill : slots.GetSkills(role)) slots.SetSkills(role, skill);
    // Gives null when the place has no icon node, which is how an empty slot is told from a filled
    // one.
    const auto iconOf = [this](std::string_view place) -> Asset<Sprite> {
        UIHall::RefreshSkills();
        StepFrames();
        const Ref<Node> icon = Scene::Find(fmt::format("UIHall/Skill/Root/Right/{}/Icon", place));
        return icon ? icon->GetComponent<Image>()->sprite : nullptr;
    };
    // The profile's own record of the two skills is only what the server last sent.
    Profile().curCommonSkill.SetValue(300);
    Profile().curMediumSkill.SetValue(1000);
    EXPECT_FALSE(iconOf("Medium") || iconOf("Common"));

    // Each skill finds its own place: 1000 goes to Medium and 300 to Common. They are set one at a
    // time, so a skill shown in the wrong place is noticed.
    slots.SetSkills(role, 1000);
    EXPECT_EQ(iconOf("Medium"), SkillSprites::LoadIcon(1000));
    EXPECT_FALSE(iconOf("Common"));
    slots.SetSkills(role, 300);
    EXPECT_EQ(iconOf("Common"), SkillSprites::LoadIcon(300));
}

TEST_F(HallTest, OffersTheSignInOnceARunAndNotInItsFirstMinute) {
    // The seconds add up over the rounds: after 30 it is too early, 31 more pass the minute, and
    // the last round opens the hall again at once to show that the offer is not repeated.
    for (const auto& [seconds, isOffered] : {std::pair(30, false), {31, true}, {0, false}}) {
        StepSeconds(seconds);
        Windows().CloseAll();
        Open(UIPathDefine::UIHall);
        EXPECT_EQ(IsOpen(UIPathDefine::UISignView), isOffered) << seconds;
        // The sign-in takes the hall's place, so exactly one of the two is open.
        EXPECT_NE(IsOpen(UIPathDefine::UIHall), isOffered);
    }
}

TEST_F(HallTest, ThePersonalPageCountsWinsAndOwnedSkins) {
    Profile().StandingsData.allGameCounts.SetValue(12);
    Profile().StandingsData.winGameCounts.SetValue(5);
    UserData::Instance().BuyProbationSkin(30000, {}, true);
    UserData::Instance().BuyProbationSkin(40000, 1h, false);
    UserData::Instance().BuyProbationSkin(1001, {}, true);
    Open(UIPathDefine::UIUserPersonal);
    // 5 of 12 is 41.67 percent; the fraction is dropped, not rounded.
    EXPECT_EQ(TextAt("UIUserPersonal/Won/Number"), "41%");
    EXPECT_EQ(TextAt("UIUserPersonal/Roles/Number"), "Owned: 2");
    EXPECT_EQ(TextAt("UIUserPersonal/Balls/Number"), "Owned: 1");
}

TEST_F(HallTest, ARenameIsCheckedAndAllowedOnceADay) {
    // In order: the name already held, a blank, seven letters, a name that is too long only when
    // counted in UTF-16 units, and a forbidden word. Each emoji there takes two units, so the
    // fourth has 3 * 2 + 1 = 7 although it shows four characters.
    const std::pair<std::string, const char*> refusals[]{{"ME", "already"},
                                                         {" ", "Enter a name"},
                                                         {"Seven77", "at most 6"},
                                                         {"😀😀😀a", "at most 6"},
                                                         {"shit", "not allowed"}};
    for (const auto& [name, toast] : refusals) EXPECT_THAT(Rename(name), HasSubstr(toast)) << name;
    // None of the refusals may use up the day's one change, since the next rename has to succeed.
    // That name is exactly six characters long, the most allowed, though it takes 18 bytes in
    // UTF-8.
    EXPECT_EQ(Profile().name.Value(), "ME");

    EXPECT_THAT(Rename("六个字的名字"), HasSubstr("changed"));
    EXPECT_THAT(Rename("Other"), HasSubstr("a day"));
    EXPECT_EQ(Profile().name.Value(), "六个字的名字");
    // Moves the game's calendar a full day on, after which the name refused a moment ago is
    // accepted.
    Calendar::Set(Calendar::Now() + 24h);
    Rename("Other");
    EXPECT_EQ(Profile().name.Value(), "Other");
}

TEST_F(HallTest, AnExchangeCodePaysOnceHoweverItsPopUpIsLeft) {
    // Hands the answer straight to the window's connection, as if the server had replied, so no
    // request is sent.
    const auto answer = [this](std::optional<ExchangeCodeGood> good) {
        Open(UIPathDefine::UICashRewards);
        Scene::FindComponent<CashRewardsConnect>()->Action(good);
        StepSeconds(0.6);
    };
    // No answer, an empty one and a spent code pay nothing. They must leave the window open for
    // another try, with no award shown.
    answer(std::nullopt);
    answer(ExchangeCodeGood{});
    answer(ExchangeCodeGood{.CodeType = ExchangeCodeGood::Spent});
    EXPECT_TRUE(IsOpen(UIPathDefine::UICashRewards) && !IsOpen(UIPathDefine::UIAwardView));

    // The second finds the first one's pop-up still open.
    answer(ExchangeCodeGood{.GoodNum = 100});
    answer(ExchangeCodeGood{.GoodNum = 20});
    EXPECT_FALSE(IsOpen(UIPathDefine::UICashRewards));
    // Both awards, 100 and 20, are in the purse before the pop-up is confirmed, so the tap below
    // must not add to them.
    EXPECT_EQ(Profile().playerGold.Value(), 120);
    Tap("UIAwardView/Confirm");
    EXPECT_EQ(Profile().playerGold.Value(), 120);
}

TEST_F(HallTest, ASentCodeHoldsItsWindowOpenUntilTheRequestEnds) {
    Open(UIPathDefine::UICashRewards);
    Scene::Find("UICashRewards/Code")->GetComponent<InputField>()->SetValue("GOAL");
    // The handler is called directly, so that no frame runs between the click and the check that
    // the loading cover is up.
    Scene::Find("UICashRewards/Redeem")->GetComponent<Button>()->onClick();
    EXPECT_TRUE(UINetLoading::IsShown());

    // Offline the request fails at once.
    StepFrames(2);
    EXPECT_FALSE(UINetLoading::IsShown());
    EXPECT_THAT(TextAt("UISimpleMsg"), HasSubstr("not connected"));
}

TEST_F(HallTest, AnAdaptiveCanvasFollowsTheHeightOfAWideScreen) {
    // On a narrower screen the checks below would say nothing about the wide case, so the test
    // stops here instead.
    ASSERT_GT(Screen::Aspect(), 16.0f / 9);
    const Ref<Node> node = UIHall::Find()->GetNode().Require("LeftUp");
    const Ref<Canvas> canvas = node->AddComponent<Canvas>();
    // Starts at a ratio of about 3.33. The scaler has to bring the ratio below the screen's by
    // changing the width alone, because the height of 600 must remain.
    canvas->reference = {2000, 600};
    node->AddComponent<CanvasScalerAdaptive>();
    EXPECT_LT(canvas->reference.x / canvas->reference.y, Screen::Aspect());
    EXPECT_EQ(canvas->reference.y, 600);
}

TEST_F(HallTest, TheNoticeBreaksItsLines) {
    // The text holds a backslash and an n as two characters; the window has to turn them into a
    // real line break.
    HallConnect::Instance().Aannouncement = {"one\\ntwo"};
    Open(UIPathDefine::UINewVersionsNotice);
    EXPECT_EQ(TextAt("UINewVersionsNotice/Content"), "one\ntwo");
}

TEST_F(HallTest, SettingsAreStoredAndTakeEffectAtOnce) {
    int buzzes = 0;
    Device::HostRequests().onVibrate.Add([&] { ++buzzes; });
    Open(UIPathDefine::UISet);
    // Opening the window stores nothing by itself; a value appears only after a change.
    EXPECT_FALSE(SettingsStore::Current().Find(UISet::MUSICSetConst));

    // The tap lands in the middle of the slider, hence the volume of about one half expected
    // below.
    Tap("UISet/Music/Slider");
    Tap("UISet/Vibration/Off");
    Tap("UISet/Notch/On");
    // Asked for after vibration was turned off, so the host's counter has to stay at zero.
    Device::Vibrate(Device::Haptic::Tick);
    EXPECT_NEAR(UISet::GameMusicSet(), 0.5, 0.01);
    EXPECT_EQ(Tonnel::Core::GameMainKestova::Ins->AudioMgr->GetVoice(MKBasic::Common::AudioType::back),
              UISet::GameMusicSet());
    // The sound volume was not touched and must not move along with the music.
    EXPECT_EQ(UISet::GameSoundSet(), 1);
    EXPECT_EQ(buzzes, 0);
    EXPECT_EQ(UserData::SpecialScreenState(), 1);
}

}  // namespace
