/*
 * Tests the tutorial on two levels. The first group feeds the guide manager small tables of its
 * own and checks how lessons queue, end and are saved. The second plays the real tutorial with a
 * simple player that does what the screen shows, polled about six times a second, while the tests
 * disturb it with stray input, restarts, frame hitches and early taps. Loops are bounded by
 * Time::RealNow, so a tutorial that hangs ends in a failed check and not in an endless run.
 */
#include <set>

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "matchui/tutorial/UIGuideMgr.h"
#include "support/GameTest.h"

using namespace Kestova;
using XmlConfig::GuideDataItem;

namespace {

UIGuideMgr& Guide() {
    return UIGuideMgr::Instance();
}

// Press and release are fed with no frame between them, so the game meets a complete keystroke on
// its next step.
void Hit(const char* key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
}

/// A guide table of the test's own, shown on a window with one button.
class GuideStepsTest : public GameTest {
protected:
    // The saved string holds one character per lesson, placed by its kind: the default of thirty
    // zeros means that nothing is done yet, and a leading 1 marks lesson 0 as done. It has to be
    // stored before InitData, which builds the queue from it and the table.
    void Begin(std::vector<GuideDataItem> rows, std::string done = std::string(30, '0')) {
        SettingsStore::Current().SetString("GuideSaveKey", std::move(done));
        GameConfigMgr::GuideConfig->GuideDataItems = std::move(rows);
        Guide().InitData();
    }

    // Highlights the same button for whichever hall step is current. The listener holds a Ref, so
    // the button node lives on after this method returns.
    void ShowSteps() {
        const Ref<Node> button = Build(R"(<Node name="Target" at="300 0" size="99 99"><Image/><Button/></Node>)",
                                       Windows().GetUIParent(MKBasic::UI::UIType::WindowUI));
        Guide().AddGuidListener(EGuideView::UIHall, [button](auto& step) { Guide().PostHightItem(button, step); });
    }

    static GuideDataItem Row(int kind, std::string type = "强制") {
        return {.kind = kind, .view = "大厅", .type = std::move(type), .mask = 1};
    }
    static int Lesson() { return Guide().GetCurGroupGuideKind(); }
};

TEST_F(GuideStepsTest, LessonsQueueByTheirFirstRowAndAreSavedWhole) {
    // Lesson 0 is marked as done and kind 35 has no place among the thirty characters, so neither
    // is taught. That leaves 6, with a hall row and a match row, and then 11, in the order of
    // their first rows and not of their numbers.
    Begin({Row(0), Row(6), Row(35), Row(11), Row(0), {.kind = 6, .view = "游戏"}}, "1" + std::string(29, '0'));
    int inHall = 0, inMatch = 0, endings = 0;
    EventManager::RegisterEvent(EventKey::Game_Guide_OverEventCallBack, [&] { ++endings; });
    Guide().AddGuidListener(EGuideView::UIGame, [&] { ++inMatch; });
    Guide().AddGuidListener(EGuideView::UIHall, [&] { ++inHall; });

    // A row of a lesson that is not current is ignored. The first end of 6 then only moves on to
    // its match row, so the lesson is not saved yet; the second end completes it.
    Guide().OnOverGroupGuide(Row(11));
    Guide().OnOverGroupGuide(Row(6));
    EXPECT_EQ(std::tuple(inHall, inMatch, Lesson()), std::tuple(1, 1, 6));
    EXPECT_FALSE(UserData::GetGuideIsComplete(6));
    Guide().OnOverGroupGuide(Row(6));
    EXPECT_TRUE(UserData::GetGuideIsComplete(6) && UserData::Instance().isGuide);

    // The first pass ends lesson 11 and with it the tutorial; the repeat finds no lesson and must
    // not raise the closing event again, so endings stays at 1.
    for (int repeat = 0; repeat < 2; ++repeat) Guide().OnOverGroupGuide(Row(11));
    EXPECT_EQ(std::tuple(inHall, endings, Lesson()), std::tuple(2, 1, UIGuideMgr::NoLesson));
    EXPECT_FALSE(UserData::Instance().isGuide);
}

TEST_F(GuideStepsTest, EachTypeOfStepEndsInItsOwnWaysOnlyAndOnce) {
    Begin({Row(1, "提示"), Row(2, "提示"), Row(3, "提示点击"), Row(4, "提示点击"), Row(5)});
    // Game time stands still for the whole test, so the waits below only pass if the steps are
    // timed by something other than scaled time.
    Time::SetScale(0);
    ShowSteps();
    // A tap on the mask is ignored at 1.4 seconds and accepted at 1.6, which keeps a stray tap
    // from closing a hint before it can be read.
    StepSeconds(1.4);
    Tap("UIGuideView/Mask");
    EXPECT_EQ(Lesson(), 1);
    StepSeconds(0.2);
    Tap("UIGuideView/Mask");
    EXPECT_EQ(Lesson(), 2);

    // Lesson 2 ends by itself within 5.1 seconds. Lesson 3 is ended by its button after 3, and a
    // further 3 seconds on lesson 4 must still stand, so nothing left over from lesson 3 may end
    // it.
    StepSeconds(5.1);
    EXPECT_EQ(Lesson(), 3);
    StepSeconds(3);
    Tap("Target");
    StepSeconds(3);
    EXPECT_EQ(Lesson(), 4);

    // That one ends by itself, and must leave neither its button nor the mask able to end the next.
    StepSeconds(5);
    Tap("Target");
    Tap("UIGuideView/Mask");
    EXPECT_EQ(Lesson(), 5);
}

TEST_F(GuideStepsTest, AStepWhoseButtonHasGoneCanStillBeLeft) {
    GuideDataItem forced = Row(1);
    forced.handAndText = {{1, 0}};
    Begin({forced, Row(2)});
    ShowSteps();
    // While the highlighted button is there, no other way out is shown. Once it is hidden, Next
    // has to appear, or the forced step could not be finished.
    StepSeconds(3);
    ASSERT_FALSE(Scene::Find("UIGuideView/Next"));
    Scene::Find("Target")->SetActive(false);
    StepSeconds(3);
    Tap("UIGuideView/Next");
    EXPECT_EQ(Lesson(), 2);
}

class TutorialTest : public GameTest {
protected:
    // A destructor's body runs before the members are destroyed, so the game is restarted while
    // the folder that it was using still exists.
    ~TutorialTest() override { Restart(); }

    /// Does what the screen asks for and no more, so it never wins a sparring match, and stands still in a hall that
    /// shows no step.
    void FollowTheScreen() {
        const Ref<Node> arrow = Scene::Find("Fx-JianTou");
        // Positive when the arrow stands to the right of the player, with both measured on the
        // arrow's own parent layer. Without an arrow it is 0.
        const float way = arrow ? arrow->AnchoredPosition().x - OwnPlaceOn(*arrow->Parent()) : 0;
        // Both keys are fed on each call, so the key of the former direction is released when the
        // arrow changes sides or goes.
        Input::FeedKey("d", way > 0);
        Input::FeedKey("a", way < 0);
        // The order matters: a mask or the settlement panel can lie over a running match, and has
        // to be answered before the match gets its Space.
        if (Scene::Find("UIGuideView/Mask") || Scene::Find("UIGameSettle")) {
            Hit("Return");
        } else if (Scene::Find("UIGame") && !Scene::Find("UIMysticalBox") && !Scene::Find("UIHouseAdvert")) {
            Hit("Space");
        } else if (!Guide().GetIsGuideMode(EGuideView::UISkill)) {
            // Escape leaves windows that the tutorial does not need, but during a step in the
            // skill window it would close the very window that the step is about.
            Hit("Escape");
        }
    }

    void Fumble() {
        // The draws are percentages of the screen: 50 and 25 give half the width and a quarter of
        // the height.
        const Vector2 point = Screen::Size() * Vector2(chance.Next(0, 100), chance.Next(0, 100)) / 100.0f;
        Input::FeedPointerDown(0, point);
        Input::FeedPointerUp(0, point);
        constexpr std::array Keys{"Return", "Escape", "Space", "q", "Left", "Right"};
        // Passing the size as the upper bound relies on Next leaving that bound out.
        Hit(Keys[chance.Next(0, Keys.size())]);
    }

    static float OwnPlaceOn(const Node& layer) { return Util::WordToCanvas(Match().my->Getpos(), layer).x; }
    static EXName::MiniKestovaData& Match() { return *GameMgr::Instance().EXGameData; }

    TemporaryFolder folder;
    // The fixed seed gives each test the same sequence of stray input, so that a failure can be
    // repeated.
    SeededRandom chance{7};
};

class TutorialAtAnyFrameRate : public TutorialTest, public testing::WithParamInterface<int> {};
// Frames per second. A poll of 0.17 seconds spans 17 frames at 100, but only about one at 6.
INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialAtAnyFrameRate, testing::Values(100, 30, 6));

TEST_P(TutorialAtAnyFrameRate, StrayInputAndARestartAtEveryStepNeverLeaveThePlayerStuck) {
    frameSeconds = 1.0 / GetParam();
    StartWithTutorial(folder.Path());
    std::set<std::pair<int, std::string>> restartedAt;
    double stepBegan = 0;
    for (const GuideDataItem* last = nullptr; UserData::Instance().isGuide; StepSeconds(0.17)) {
        const GuideDataItem* step = Guide().GetCurChildGuideDataItem();
        // The clock starts anew whenever the current step differs from the one of the last pass,
        // so the limit of 120 seconds holds for a single step and not for the tutorial.
        if (std::exchange(last, step) != step) stepBegan = Time::RealNow();
        ASSERT_LT(Time::RealNow() - stepBegan, 120) << "stuck at " << step->kind << " " << step->name;

        // Only the first meeting with a step restarts the game. A lesson is saved as a whole, so a
        // restart goes back to its beginning, and without this set the run would never get past a
        // lesson's second step.
        if (restartedAt.emplace(step->kind, step->name).second) {
            StartWithTutorial(folder.Path());
            // Forgets the step of the former run, so that the restarted one gets its full time.
            last = nullptr;
        }
        FollowTheScreen();
        if (chance.Next(0, 3) == 0) Fumble();
    }
    // One more start on the finished profile must not bring the tutorial back.
    StartWithTutorial(folder.Path());
    EXPECT_FALSE(UserData::Instance().isGuide);
}

TEST_P(TutorialAtAnyFrameRate, TheStagedRallyIsAKickAHeaderAndAWinningSmashForEveryRole) {
    frameSeconds = 1.0 / GetParam();
    for (int role = 10000; role <= 60000; role += 10000) {
        SCOPED_TRACE(role);
        TemporaryFolder profile;
        StartWithTutorial(profile.Path());
        UserData::Instance().BuyProbationSkin(role, {}, true);
        UserData::Instance().MyRoleData->curRoleKind.SetValue(role);
        // The first start creates the profile in which the role is set; this one reads it back, so
        // that the rally is staged with that role from the beginning.
        StartWithTutorial(profile.Path());

        std::vector<std::string> strokes;
        GameMgr::Instance().EXOnPlayerAttackBall.Add([&](const Ref<EXName::KestoPlayer>& player) {
            if (player->IsSelf()) strokes.push_back(player->CurAnimName());
        });
        for (; !Match().IsOverGame && Time::RealNow() < 90; StepSeconds(0.17)) FollowTheScreen();
        EXPECT_THAT(strokes, testing::ElementsAre("FootAttack", "HeadAttack", "SmashAttack"));
        EXPECT_TRUE(Match().CurWinGamePlayer == Match().my && UserData::GetGuideIsComplete(0));
        // Comes before strokes and the folder go out of scope, since the listener refers to
        // strokes.
        Restart();
    }
}

// The head's zone has a seam straight up from its centre, and a hitch in the frames can end the walk to the header
// with the ball just there.
TEST_F(TutorialTest, AHitchThatCarriesThePlayerUnderTheBallStillLetsHimHeadIt) {
    StartWithTutorial(folder.Path());
    std::vector<std::string> strokes;
    GameMgr::Instance().EXOnPlayerAttackBall.Add([&](const Ref<EXName::KestoPlayer>& player) {
        if (player->IsSelf()) strokes.push_back(player->CurAnimName());
    });
    // Counts the moments at which the arrow appears, not the frames in which it is there. The
    // second walk is the one to the header.
    int walks = 0;
    for (bool wasWalking = false; walks < 2 && Time::RealNow() < 60; StepFrames()) {
        if (Time::FrameCount() % 17 == 0) FollowTheScreen();
        const bool isWalking = Scene::Find("Fx-JianTou") != nullptr;
        if (isWalking && !wasWalking) ++walks;
        wasWalking = isWalking;
    }
    ASSERT_EQ(walks, 2);

    const EXName::KestoPlayer& me = *Match().my.As<EXName::KestoPlayer>();
    const auto& zones = me.RoleConfig->hurDataList;
    const float head = std::ranges::find(zones, "HeadAttack", &XmlConfig::AareToolXml::name)->offset.x;
    // The player's own place at which the centre of his head zone is straight below the ball.
    const float underTheBall = Match().KestovaCode()->BallPosition().x - head;
    // Guarantees that the loop below runs at least once, so that speed is measured before anything
    // is divided by it.
    ASSERT_LT(me.Getpos().x, underTheBall - 0.8f);
    Input::FeedKey("d", true);
    float speed = 0;
    // From further back than any spot from which the ball can be headed.
    while (me.Getpos().x < underTheBall - 0.8f && Time::RealNow() < 90) {
        const float before = me.Getpos().x;
        StepFrames();
        speed = (me.Getpos().x - before) / static_cast<float>(frameSeconds);
    }
    // Makes one frame just long enough to cover the rest of the way: with 0.75 units left at a
    // speed of 5, it lasts 0.15 seconds. The usual frame length comes back right after it.
    frameSeconds = (underTheBall - me.Getpos().x) / speed;
    StepFrames();
    frameSeconds = 0.01;
    Input::FeedKey("d", false);

    for (; !Match().IsOverGame && Time::RealNow() < 120; StepSeconds(0.17)) FollowTheScreen();
    EXPECT_THAT(strokes, testing::ElementsAre("FootAttack", "HeadAttack", "SmashAttack"));
}

/// Where a node's rectangle lies on the screen.
Rect OnScreen(const Node& node, Rect local) {
    // The corners are sorted on each axis, so the rectangle stays valid even if the mapping turns
    // an axis over.
    const Vector2 corner = Canvas::LocalToScreen(node, local.min), opposite = Canvas::LocalToScreen(node, local.max);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

TEST_F(TutorialTest, TheCoachsBubblesPopInWithTheirWordsAndLeaveTheOwnPlayerInSight) {
    constexpr float FigureHeight = 2.6f;
    for (const Vector2& size : {Vector2(1024, 768), Vector2(1366, 768), Vector2(1792, 768)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartWithTutorial();
        Screen::SetSize(size);
        // Sets, because a faulty bubble would be met again in each frame; its words are then
        // reported once.
        std::set<std::string> empty, covering;
        for (; !Match().IsOverGame && Time::RealNow() < 90; StepFrames()) {
            const Ref<Node> bubbles = Scene::Find("UIGuideView/Bubbles");
            // The player reads what the coach says before he does it, so he may leap into the bubble.
            const bool isSettled = !bubbles || std::abs(bubbles->LocalScale().x - 1) < 0.01f;
            // Steps go frame by frame here, so that a bubble is also checked while it pops in. The
            // player still acts only on every 17th frame.
            if (Time::FrameCount() % 17 == 0 && isSettled) FollowTheScreen();
            if (!bubbles) continue;
            for (const Ref<Node>& bubble : bubbles->Children()) {
                const Ref<CanvasGroup> look = bubble->GetComponent<CanvasGroup>();
                if (!bubble->IsActive() || !look || look->alpha <= 0) continue;
                const Ref<Text> words = bubble->GetComponentInChildren<Text>();
                if (words->color.a <= 0) empty.insert(words->GetText());

                const EXName::KestoPlayer& me = *Match().my.As<EXName::KestoPlayer>();
                // The figure's box reaches one body width to either side of the player's position
                // and 2.6 units up from his feet, which lie StandingHeight below that position.
                const Vector3 feet =
                    me.Getpos() - Vector3(me.GetBodyWight(), EXName::PlayerBehaviour::StandingHeight, 0);
                const Vector3 head = feet + Vector3(2 * me.GetBodyWight(), FigureHeight, 0);
                const Node& layer = *bubble->Parent();
                const Rect figure = OnScreen(layer, {Util::WordToCanvas(feet, layer), Util::WordToCanvas(head, layer)});
                // Overlap counts only once the bubble has reached its full scale, while missing
                // words are looked for from the first visible frame.
                if (isSettled && !OnScreen(*bubble, bubble->LocalRect()).Intersection(figure).IsEmpty()) {
                    covering.insert(words->GetText());
                }
            }
        }
        EXPECT_THAT(empty, testing::IsEmpty());
        EXPECT_THAT(covering, testing::IsEmpty());
        Restart();
    }
}

TEST_F(TutorialTest, BothStarterSkillsFireInTheirLessonsWhileTimeStandsStill) {
    StartWithTutorial();
    std::vector<int> fired;
    for (; Guide().GetCurGroupGuideKind() < 13 && Time::RealNow() < 400; StepSeconds(0.17)) {
        if (Time::Scale() == 0 && Scene::Find("UIGuideView/Next")) {
            const int skill = Guide().GetCurGroupGuideKind() == 6 ? 300 : 1000;
            const auto& inUse = Match().my.As<EXName::KestoPlayer>()->SkillUserIngList;
            // Notes a use when the match lists the skill more often than it has been noted. The
            // first 300 gives 1 against 0 and is added; on later polls 1 against 1 adds nothing.
            if (std::ranges::count(inUse, skill) > std::ranges::count(fired, skill)) fired.push_back(skill);
        }
        FollowTheScreen();
    }
    EXPECT_THAT(fired, testing::ElementsAre(300, 1000));
}

TEST_F(TutorialTest, TapsThatComeJustAheadOfAStepDoNotSpoilIt) {
    StartWithTutorial();
    const auto followUntil = [this](const auto& condition) {
        for (; !condition() && Time::RealNow() < 900; StepFrames()) {
            if (Time::FrameCount() % 17 == 0) FollowTheScreen();
        }
        // Asks once more after the loop, so that running out of time comes back as false.
        return condition();
    };
    ASSERT_TRUE(followUntil([] { return Scene::Find("UISkill/PassiveTab") != nullptr; }));
    // Taps in the very frame in which the tab appears, without waiting for the step that asks for
    // it.
    Tap("UISkill/PassiveTab");

    const auto canFire = [] {
        const Ref<Node> ultimate = Scene::Find("UIGame/UltimateButton");
        return Guide().GetCurGroupGuideKind() == 14 && ultimate && ultimate->GetComponent<Button>()->IsInteractable();
    };
    ASSERT_TRUE(followUntil(canFire));
    // The button is tapped on the first frame that lets it be used, and this early use has to
    // count for lesson 14.
    Tap("UIGame/UltimateButton");
    EXPECT_TRUE(UserData::GetGuideIsComplete(14));
}

TEST_F(TutorialTest, TheCurtainStaysShutUntilItsCaptionAndTestersMaySkipEverything) {
    StartWithTutorial();
    GameConfigMgr::GameMainConfig().testActive = true;
    // A tap this early must not close the scene, since Skip is still expected below it.
    Tap("UIGuideRoleAnim/Curtain");
    ASSERT_TRUE(StepUntil([] { return Scene::Find("UIGuideRoleAnim/Skip"); }));
    Tap("UIGuideRoleAnim/Skip");
    StepSeconds(3);
    EXPECT_TRUE(Scene::Find("UIHall/Task") && UserData::GetGuideIsComplete(14));
    EXPECT_FALSE(Scene::Find("UIGuideRoleAnim") || Scene::Find("UIGuideView/Mask") || Scene::Find("UIGame"));
}

}  // namespace
