/*
 * Runs the game's root object with its content loaded and checks what hangs on it: clocks, name
 * checks, pooled effects, backdrops, shadows, labels and the start itself. Tests move time by hand
 * through StepSeconds and StepFrames, and some choose the frame length or stop scaled time first.
 * Results are read from the scene's nodes or counted from events.
 */
#include "engine/render/SpriteRenderer.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/view/FPS.h"
#include "game/view/GameShadows.h"
#include "game/view/ImageMaterial.h"
#include "game/view/SiteUltimateBG.h"
#include "localmatch/match/MiniKestovaData.h"
#include "rooms/private/GameRoomMgr.h"
#include "support/GameTest.h"

namespace {

using Kestova::EPlayerChair;
using Kestova::GameMgr;

class GameRootTest : public GameTest {
protected:
    static GameMgr& Root() { return GameMgr::Instance(); }
    // Shows the effect for one second, the last argument, at a fixed place.
    static Ref<Node> Dust(Node* parent = nullptr) {
        return Root().SoundEffectManger->CreateEffect("Fx-ChongJi", {1, 2, 0}, parent, 1);
    }
};

TEST_F(GameRootTest, TheClocksTickFromHalfASecondWithoutDrifting) {
    int seconds = 0, minutes = 0;
    EventManager::RegisterEvent(EventKey::Game_OnFixationOneSecond, [&] { ++seconds; });
    EventManager::RegisterEvent(EventKey::Game_OnFixationOneMinutes, [&] { ++minutes; });
    // Does not divide a second evenly, so a clock that dropped the remainder at each tick would
    // fall behind.
    frameSeconds = 0.07;
    StepSeconds(61);
    // Ticks are due at 0.5, 1.5 and so on to 60.5, which makes 61. The minute clock ticks at 0.5
    // and 60.5.
    EXPECT_EQ(seconds, 61);
    EXPECT_EQ(minutes, 2);
}

TEST_F(GameRootTest, NamesWithABannedWordOrHiddenOrTurningLettersAreRefused) {
    // Right-to-left letters are fine by themselves; what is refused below are the invisible
    // characters that force a direction.
    for (const char* name : {"Kicker", "小雨", "Zoë", "سارة", "Ann 😀", "Ann ❤️", "A B"}) {
        EXPECT_TRUE(Root().CheckName(name)) << name;
    }
    // U+202E reverses what follows, so the third name would be displayed as "Annadmin". Others are
    // blank or take no width, which lets two names look alike.
    for (const char* name : {"the admin", "我是客服", "Ann\u202Enimda", "An\u200Bn", "\u200B", "   ", "\u3000",
                             "\u3164", "Ann\u2066", "Ann\uFEFF", "A\u00ADnn", "Ann\n"}) {
        EXPECT_FALSE(Root().CheckName(name)) << name;
    }
}

TEST_F(GameRootTest, TheSharedMaterialsLoad) {
    EXPECT_TRUE(Root().SpritesDiffuse().grey);
    EXPECT_GT(Root().ShopOutline().outline, 0);
}

TEST_F(GameRootTest, EffectsEndOnRealTimeAndAreUsedAgain) {
    // Scaled time stands still, so only real time can end the effects.
    Time::SetScale(0);
    const Ref<Node> first = Dust(), second = Dust();
    EXPECT_NE(first, second);
    StepSeconds(1.1);
    EXPECT_FALSE(first->IsActive());
    // Both have ended by now, and the one shown first is handed out first.
    EXPECT_EQ(Dust(), first);

    // Clears the effect on show as well as the one waiting for use, which empties both references.
    Root().SoundEffectManger->ClearAllEffect();
    EXPECT_FALSE(first || second);
    EXPECT_FALSE(Root().SoundEffectManger->CreateEffect("NoSuchEffect", {}, nullptr, 1));
}

TEST_F(GameRootTest, AnEffectThatEndsEarlyDoesNotCutItsNextShowShort) {
    const Ref<Node> holder = Node::Create("Holder");
    Dust(holder);
    // The effect is destroyed along with its parent, so the next request must not be given the
    // dead node.
    holder->DestroyNow();

    const Ref<Node> dust = Dust();
    StepSeconds(0.6);
    Root().SoundEffectManger->ReturnEffect("Assets/Games/Kestova/Prefabs/Effect/Fx-ChongJi.prefab", dust);
    EXPECT_EQ(Dust(), dust);
    // The first show would have ended at 1.0 seconds and the second, begun at 0.6, ends at 1.6. At
    // 1.2 the node must still be on.
    StepSeconds(0.6);
    EXPECT_TRUE(dust->IsActive());
}

TEST_F(GameRootTest, ABackdropFadesInWhileTimeStandsAndOutWithTheRally) {
    const Ref<SiteUltimateBG> holder = Node::Create("Holder")->AddComponent<SiteUltimateBG>();
    holder->SetData(EPlayerChair::Left, 20000);
    holder->SetData(EPlayerChair::Right, 12345);
    const Ref<SpriteRenderer> picture = holder->GetNode().Require<SpriteRenderer>("bgSprite");

    // Stays at zero to the end of the test, so both fades have to run on real time.
    Time::SetScale(0);
    holder->EnterAnim(EPlayerChair::Left);
    holder->EnterAnim(EPlayerChair::Right);
    StepSeconds(0.3);
    EXPECT_EQ(picture->color.a, 1);
    EventManager::PostEvent(EventKey::Game_State_MinGameEnd);
    StepSeconds(0.3);
    EXPECT_EQ(picture->color.a, 0);
}

TEST_F(GameRootTest, ANodeHasOneShadowForAsLongAsItLives) {
    const Ref<Node> court = Root().EXGameData->ModelRoot();
    const Ref<Node> ball = Node::Create("Ball");
    EXName::ExGameShadows::AddGameShadows(*ball, 1);
    // Asking again for the same ball must not add another shadow, hence the single child below.
    EXName::ExGameShadows::AddGameShadows(*ball, 0.3f);
    ball->SetPosition({3, 5, 0});
    StepFrames();
    ASSERT_EQ(court->ChildCount(), 1);
    // The shadow takes the ball's x but stays at height 0.
    EXPECT_EQ(court->Child(0)->Position(), Vector3(3, 0, 0));

    ball->Destroy();
    // The shadow is a child of the court and not of the ball, so it does not go with the ball by
    // itself.
    StepFrames(2);
    EXPECT_EQ(court->ChildCount(), 0);
}

TEST_F(GameRootTest, TheFrameCounterShowsFramesPerSecond) {
    Root().GetNode().AddComponent<Kestova::FPS>();
    // A power of two, so the frame times add up without rounding and the label reads exactly 64.
    frameSeconds = 1.0 / 64;
    StepSeconds(1.2);
    EXPECT_EQ(Scene::Find("TopUI/FPS")->GetComponent<Text>()->GetText(), "64");
}

TEST_F(GameRootTest, ALabelTakesItsRowAndAFlatBallKeepsFacingTheCamera) {
    const Ref<Node> label = Build(R"(<Node><Text/><GameLanguageLibrary kind="40300"/></Node>)");
    const Ref<Node> ball = Build("<Node><U2DBallRotation/></Node>");
    ball->SetRotation({30, 10, 20});
    StepFrames();
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Bronze");
    // The tilt of 30 about x is kept, while y is turned to 90 and z to 0.
    EXPECT_EQ(ball->Rotation(), Vector3(30, 90, 0));
}

// The way back into a match that waits for the player leaves the start early, and must not leave the adverts behind.
TEST_F(GameRootTest, AStartIntoAWaitingMatchStillHasItsAdverts) {
    Restart();
    // Has to be set between the restart and the load, so that the start finds the waiting match.
    GameRoomMgr::Ins().m_roominfo.id = 7;
    LoadGame();
    StepSeconds(1);
    // Nothing is expected of the result; the test passes if loading the advert raises no failure.
    Root().LoadAD(Kestova::EADTypeKestova::HallReward);
    StepFrames();
}

}  // namespace
