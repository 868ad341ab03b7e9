/*
 * Plays a local match through its screen, from the matchmaking window to the settlement or the
 * hall. SetUp waits for the first serve; a case then feeds fingers and keys, posts events or sets
 * match data directly, steps time, and reads the scene nodes. Screen and Match reach the running
 * game through GameMgr. The time scale is shared state: the exit dialog and the ultimates both
 * freeze it, and the serve ring counts by it.
 */
#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "frame/events/EventKey.h"
#include "frame/widgets/UIEventListener.h"
#include "game/GameMgr.h"
#include "game/view/EffectUltimateText.h"
#include "game/view/UIWite.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "matchui/UIGame.h"
#include "matchui/settle/UIGameSettleView.h"
#include "support/GameTest.h"

namespace {

using namespace Kestova;
using EXName::GameStateMgr;

/// A match at its first serve, reached through matchmaking.
class MatchScreenTest : public GameTest {
protected:
    void SetUp() override {
        Windows().CreateUIByPath(UIPathDefine::UIMatching);
        // Matchmaking brings the match up by itself, given up to 20 seconds; a failed assertion
        // here skips the test body.
        ASSERT_TRUE(StepUntil([] { return GameStateMgr::Instance().GameState() == EGameState::GameStart; }, 20));
        ASSERT_FALSE(Windows().GetUIByPath(UIPathDefine::UIMatching));
    }

    static EXName::UIGame& Screen() { return *GameMgr::Instance().EXUIGame; }
    static EXName::MiniKestovaData& Match() { return *GameMgr::Instance().EXGameData; }
    static Vector2 PointOf(std::string_view path) { return Canvas::LocalToScreen(*Scene::Find(path), {}); }

    void Key(const char* key, bool down) {
        Input::FeedKey(key, down);
        StepFrames();
    }
};

TEST_F(MatchScreenTest, PadFollowsASlidingFingerAndTheKeyThatIsStillHeld) {
    Input::FeedPointerDown(0, PointOf("MoveLeft"));
    StepFrames();
    EXPECT_LT(Screen().curHorizontal, 0);
    // The finger slides without lifting, so the pad must change direction on a move alone. The
    // second finger's tap on the attack button comes in the same frame and must not take the pad
    // from finger 0.
    Input::FeedPointerMove(0, PointOf("MoveRight"));
    Input::FeedPointerDown(1, PointOf("AttackButton"));
    Input::FeedPointerUp(1, PointOf("AttackButton"));
    StepFrames();
    EXPECT_GT(Screen().curHorizontal, 0);
    Input::FeedPointerMove(0, {600, 400});
    StepFrames();
    EXPECT_EQ(Screen().curHorizontal, 0);
    Input::FeedPointerUp(0, {600, 400});

    Key("A", true);
    Key("D", true);
    // Releasing D hands the direction back to A, which has been down since before it.
    Key("D", false);
    EXPECT_LT(Screen().curHorizontal, 0);
    // A rally's end stops the player; a key that stays down repeats.
    Screen().curHorizontal = 0;
    // No release was fed for A, so this second down stands for the repeat and has to set the
    // direction again.
    Key("A", true);
    EXPECT_LT(Screen().curHorizontal, 0);
}

TEST_F(MatchScreenTest, PipsFillTheVisibleSlotsInOrder) {
    // A slot is hidden (.), empty (o) or filled (#).
    const struct {
        int size, charge;
        const char* row;
    } cases[] = {{1, 1, "....#"}, {2, 1, "#...o"}, {4, 3, "###.o"}, {5, 9, "#####"}, {0, 1, "....."}, {6, 1, "....."}};
    // The last slot is in use at sizes 1, 2, 4 and 5, and the others join from the front. Size 4
    // therefore shows slots 1, 2, 3 and 5, and a charge of 3 fills the first three of them. A
    // charge of 9 stops at five filled; sizes 0 and 6 show no slots.
    for (const auto& pips : cases) {
        Screen().UIGameScore.InitDougConfig(EPlayerChair::Right, pips.size);
        Screen().UIGameScore.SetDoug(EPlayerChair::Right, pips.charge);
        std::string row;
        for (const Ref<Node>& slot : Screen().UIGameScore.rightDougs) {
            row += !slot->IsActive() ? '.' : slot->Child(0)->IsActive() ? '#' : 'o';
        }
        EXPECT_EQ(row, pips.row);
    }
}

TEST_F(MatchScreenTest, UltimateButtonIsReadyFromChargeToUseAndKeepsItsSize) {
    const Button& button = *Screen().PlayerSkill.space;
    EXPECT_FALSE(button.IsInteractable());
    EventManager::PostEvent(EventKey::Game_My_MeetSpaceSkill, {"state", true});
    StepSeconds(1.2);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_NEAR(button.GetNode().LocalScale().x, 1, 0.01);
    EventManager::PostEvent(EventKey::Game_My_UserSpaceSkill);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(MatchScreenTest, ALongPressOpensTheAimingTrayWhichReportsWhereItIsTouched) {
    UltimateButton& button = Screen().PlayerSkill;
    float aim = 0;
    button.OnSpaceDragUpdate.Add([&](float angle) { aim = angle; });
    UIEventListener::Get(button.space->GetNode()).onPress = {&button, &UltimateButton::OnSpacePressClick};

    Input::FeedPointerDown(0, PointOf("UltimateButton"));
    // Held for 1.9 seconds there is no tray, and after 0.2 more there is, so the threshold lies
    // between 1.9 and 2.1 seconds.
    StepSeconds(1.9);
    EXPECT_FALSE(Scene::Find("AimTray"));
    StepSeconds(0.2);
    ASSERT_TRUE(Scene::Find("AimTray"));

    // A second finger touches 60 to the left of the tray's origin while the first still holds the
    // button; straight left reads as 270 degrees.
    const Vector2 left = PointOf("AimTray") - Vector2(60, 0);
    Input::FeedPointerDown(1, left);
    Input::FeedPointerUp(1, left);
    Input::FeedPointerUp(0, PointOf("UltimateButton"));
    StepFrames();
    EXPECT_NEAR(aim, 270, 0.1);
    EXPECT_FALSE(Scene::Find("AimTray"));
}

TEST_F(MatchScreenTest, TheOwnHalfIsMarkedUnderTheLeftPlayer) {
    const Ref<Node> mark = Scene::Find("UIGame/OwnHalf");
    ASSERT_TRUE(mark);
    EXPECT_LT(mark->AnchoredPosition().x, 0);
}

TEST_F(MatchScreenTest, ActionButtonsMakeRoomForANotchAndComeBack) {
    const float usual = PointOf("AttackButton").x;
    for (const int hasNotch : {1, 0}) {
        UserData::SetSpecialScreenState(hasNotch);
        StepSeconds(0.4);
        EXPECT_NEAR(PointOf("AttackButton").x, usual - 80 * hasNotch, 0.1);
    }
}

TEST_F(MatchScreenTest, SkillThatIsNotEquippedShowsOnlyWhileInUseAndExplainsItself) {
    SkillProperty state;
    state.TimePer = 0.25f;
    Match().OnUpdateUseSkillList(300, state, EPlayerChair::Right, {300});
    StepSeconds(0.5);
    // The fill is the complement of TimePer: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Screen().UISkillStateView.RightIconDic.At(300).pre->fill, 0.75f);

    Tap("RightSkills/300");
    StepSeconds(0.5);
    EXPECT_TRUE(Scene::Find("UIGameSkillExplain/Window"));
    Input::FeedPointerDown(0, {600, 300});
    StepFrames(2);
    EXPECT_FALSE(Scene::Find("UIGameSkillExplain/Window"));

    Match().OnUpdateUseSkillList(300, state, EPlayerChair::Right, {});
    EXPECT_FALSE(Scene::Find("RightSkills/300"));
}

TEST_F(MatchScreenTest, CaptionsPartOnlyForTheOtherSide) {
    const auto announce = [](EPlayerChair chair) {
        Ref<Node> caption = GameMgr::Instance().SoundEffectManger->CreateUIEffect(
            "UI/Fx-WenZi-10000", {}, Windows().GetUIParent(MKBasic::UI::UIType::BannerUI), 5);
        caption->GetComponent<EffectUltimateText>()->SetData(chair);
        return caption;
    };
    // Posting the tutorial event would fail the case at once, so this guards against a caption
    // announcing a tutorial's end.
    EventManager::RegisterEvent(EventKey::Game_Guide_OverEventCallBack, [] { FAIL() << "no tutorial has ended"; });
    const Ref<Node> right = announce(EPlayerChair::Right);
    EventManager::PostEvent(EventKey::Game_Effect_EffectUltimateText);
    StepSeconds(1);
    EXPECT_EQ(right->AnchoredPosition().x, 0);

    const Ref<Node> left = announce(EPlayerChair::Left);
    StepSeconds(1);
    // The second caption is for the other side, so both give way by the same 341.
    EXPECT_EQ(left->AnchoredPosition().x, -341);
    EXPECT_EQ(right->AnchoredPosition().x, 341);
}

TEST_F(MatchScreenTest, DecidedMatchCannotBeLeftAndOnlyTheSettlementPaysItsGold) {
    const auto gold = [] { return UserData::Instance().MyRoleData->playerGold.Value(); };
    const int before = gold();
    // The left player is given a 5 to 0 win in one game, and the winner fields are set by hand
    // because no rally is played.
    Match().gameSocre = {.curLeftScore = 5, .allLeftScore = 5, .curLeftWinGame = 1};
    Match().CurWinPlayer = Match().CurWinGamePlayer = Match().my;
    Match().curAddGold = 1000;
    GameStateMgr::Instance().SetGameState(EGameState::GameOver);
    EXPECT_FALSE(Scene::Find("ExitGameWindow"));
    GameConfigMgr::mysticalBox->boxAwardItems.front().gameBoxProbability = 0;
    StepSeconds(5.5);
    // The gold is not paid during the 5.5 seconds before the settlement opens, even though
    // curAddGold is already set.
    EXPECT_EQ(gold(), before);

    ASSERT_TRUE(StepUntil([] { return Scene::Find("UIGameSettle/Win") != nullptr; }, 1));
    const Ref<UIGameSettleView> settlement = Scene::FindComponent<UIGameSettleView>();
    EXPECT_EQ(settlement->playerLevel->GetText(), fmt::format("LV{}", UserData::Instance().MyRoleData->level.Value()));
    EXPECT_EQ(settlement->playerLevelIncrement->GetText(), fmt::format("+{}", Match().curAddPlayerExp));
    EXPECT_EQ(settlement->BookDic.At("游戏回合：")->GetText(), "5");
    int shown = 0;
    // Gold can stand in more than one entry, so it is added up; drawn gold may come on top of the
    // match's 1000.
    for (const AwardItem& item : settlement->CurAward) {
        if (item.type == EAwardType::Gold) shown += item.num;
    }
    EXPECT_GE(shown, 1000);
    StepSeconds(1);
    Tap("UIGameSettle/Continue");
    EXPECT_TRUE(StepUntil([] { return !Scene::Find("UIGame"); }));
    EXPECT_EQ(gold(), before + shown);
}

TEST_F(MatchScreenTest, TheComputerWaitsWhileTheExitDialogAsksWhatLeavingCosts) {
    const auto question = [] { return Scene::Find("ExitDialog/Message")->GetComponent<Text>()->GetText(); };
    const auto score = [] { return std::pair(Match().gameSocre.allLeftScore, Match().gameSocre.allRightScore); };
    const auto scoreBefore = score();
    Tap("ExitGameWindow");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(question(), testing::HasSubstr("will not count"));
    // Long enough for the serve's countdown to run out and a rally to be played, were the match going on.
    StepSeconds(20);
    EXPECT_FALSE(Match().IsServeBall);
    EXPECT_EQ(score(), scoreBefore);

    // An ultimate that ends on the clock while the dialog asks does not set the match going under it.
    GameStateMgr::Instance().RecordTimeScale(EPlayerChair::Right, false);
    // The end of the ultimate asks for normal time, but the dialog's freeze has to outlast it
    // until ReturnGame.
    StepFrames(2);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("ReturnGame");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scene::Find("ExitDialog"));

    // Asked during an ultimate's freeze, the answer gives the freeze back.
    GameStateMgr::Instance().RecordTimeScale(EPlayerChair::Right, true);
    Tap("ExitGameWindow");
    Tap("ReturnGame");
    // Answering goes back to the ultimate's freeze, not to a fixed 1.
    EXPECT_EQ(Time::Scale(), 0);
    GameStateMgr::Instance().RecordTimeScale(EPlayerChair::Right, false);

    // The mode is changed for the question alone and put back before the real exit, so that exit
    // is an ordinary match's.
    GameStateMgr::Instance().GameMode = EGameMode::SuperLeague;
    Tap("ExitGameWindow");
    EXPECT_THAT(question(), testing::HasSubstr("A league match counts as lost"));
    Tap("ReturnGame");
    GameStateMgr::Instance().GameMode = EGameMode::None;

    Tap("ExitGameWindow");
    Tap("ExitGame");
    ASSERT_TRUE(StepUntil([] { return Scene::Find("UIHall") && !Scene::Find("UIGame"); }, 5));
    StepFrames(2);
    EXPECT_EQ(Time::Scale(), 1) << "the hall runs on";
}

TEST_F(MatchScreenTest, ADropToTheLoginWhileTheExitDialogAsksLeavesTimeRunning) {
    Tap("ExitGameWindow");
    using State = GameStateMgr::AppState;
    // The dialog is still open and has stopped time; the way to the login has to undo that without
    // an answer.
    GameStateMgr::Instance().OnBackLogine(State::LocalGame, State::Login);
    StepFrames(3);
    EXPECT_EQ(Time::Scale(), 1);
}

/// The same, with nobody to serve until the countdown is up.
class UnhurriedServeTest : public MatchScreenTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which already runs the match up to its first serve.
        GameConfigMgr::GameMainConfig().rightPlayIsAI = false;
        MatchScreenTest::SetUp();
    }
};

TEST_F(UnhurriedServeTest, ServeRingEmptiesOnGameTimeUntilTheServeAndStartsFullForTheNext) {
    const auto ring = [] { return Scene::FindComponent<UIWite>(); };
    StepSeconds(2);
    ASSERT_TRUE(ring());
    const float twoSecondsIn = ring()->timeImg->fill;
    // Two seconds took a fifth of the ring, so the full countdown is about ten seconds: 1 - 2/10 =
    // 0.8.
    EXPECT_NEAR(twoSecondsIn, 0.8f, 0.05f);
    Time::SetScale(0);
    StepSeconds(1);
    // Real time goes on while game time stands still, so the fill is exactly the earlier value.
    EXPECT_EQ(ring()->timeImg->fill, twoSecondsIn);
    Time::SetScale(1);

    const Ref<UIWite> first = ring();
    Match().ServeBallPlayer.As<EXName::KestoPlayer>()->OnAttack();
    ASSERT_TRUE(StepUntil([] { return Match().IsServeBall; }, 2));
    StepFrames(2);
    EXPECT_FALSE(first->GetNode().IsActive());
    // The ring is full again once it is put away, so the next serve does not begin with an old
    // remainder.
    EXPECT_EQ(first->timeImg->fill, 1);

    ASSERT_TRUE(StepUntil([] { return !Match().IsServeBall && Scene::FindComponent<UIWite>() != nullptr; }, 15));
    StepFrames(2);
    EXPECT_GT(ring()->timeImg->fill, 0.95f);
}

TEST_F(UnhurriedServeTest, AServeRingCountsDownTheTimeItIsGiven) {
    UIWite::Show(EPlayerChair::Right, 4);
    StepSeconds(2);
    std::vector<float> fills;
    for (const Ref<UIWite>& ring : Scene::Root().GetComponentsInChildren<UIWite>())
        fills.push_back(ring->timeImg->fill);
    // The match's own ring is at 1 - 2/10 = 0.8 and the added one at 1 - 2/4 = 0.5. Both run side
    // by side, and their order in the tree does not matter.
    EXPECT_THAT(fills, testing::UnorderedElementsAre(testing::FloatNear(0.8f, 0.05f), testing::FloatNear(0.5f, 0.05f)));
}

TEST_F(MatchScreenTest, SettlementShowsARewardDrawnTwiceOnceWithTheSum) {
    // Every band gets the same table, so the result does not depend on which band the settlement
    // picks.
    for (XmlConfig::GameSettleAwardItem& band : GameConfigMgr::GameSettleAward->GameSettleAwardItem) {
        band.one.materials.assign(1, {});
        band.one.materials[0].assign({EAwardType::Coupon});
        band.one.gradeAndProbability.assign(2, {});
        band.one.gradeAndProbability[0].assign({0});
        band.one.gradeAndProbability[1].assign({1});
        band.one.count.assign({2, 3});
        band.one.allPro = 100;
        band.two.allPro = 0;
    }
    const int before = UserData::Instance().MyRoleData->playerCoupon.Value();
    Match().CurWinPlayer = Match().CurWinGamePlayer = Match().my;
    Match().curAddGold = 10;
    GameConfigMgr::mysticalBox->boxAwardItems.front().gameBoxProbability = 0;
    GameStateMgr::Instance().SetGameState(EGameState::GameOver);
    ASSERT_TRUE(StepUntil([] { return Scene::Find("UIGameSettle/Win") != nullptr; }, 7));

    const Ref<UIGameSettleView> settlement = Scene::FindComponent<UIGameSettleView>();
    const AwardItem coupons{.type = EAwardType::Coupon, .num = 2};
    // One entry of 2 is wanted; two separate entries of 1 would not give a count of one.
    EXPECT_EQ(std::ranges::count(settlement->CurAward, coupons), 1);
    EXPECT_EQ(settlement->awardParent->Children().size(), settlement->CurAward.size());
    StepSeconds(1);
    Tap("UIGameSettle/Continue");
    EXPECT_TRUE(StepUntil([] { return !Scene::Find("UIGame"); }));
    EXPECT_EQ(UserData::Instance().MyRoleData->playerCoupon.Value(), before + 2);
}

}  // namespace
