/*
 * Plays a networked match from the right chair through its screens, checking what the keys send
 * and where the screens lead. Key presses go in through Input and come out as Keys entries in
 * sent, which TakeSent empties; rallies are moved on directly with Strike, NextRally and EndRound.
 * Sounds are sampled while time steps and gathered in heard. The later cases follow the ways out
 * of a match: settlement, leaving by the dialog and a lost login.
 */
#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioMgr.h"
#include "game/GameMgr.h"
#include "game/view/ScreenEffectMgr.h"
#include "lockstep/LockstepTest.h"
#include "matchui/effects/UIExpression.h"
#include "net/login/NetCenter.h"

namespace {

using namespace Kestova;
using testing::ElementsAre;
using testing::HasSubstr;

class NetworkedScreenTest : public LockstepTest {
protected:
    NetworkedScreenTest() {
        Begin(Chair::Right);
        StepSeconds(1);
    }

    void Key(const std::string& name, bool isDown) {
        Input::FeedKey(name, isDown);
        StepFrames();
    }
    void Press(const std::string& name) {
        Key(name, true);
        Key(name, false);
    }
    // Hands over the entries gathered so far and leaves sent empty, so each check sees just what
    // came after the previous one.
    std::vector<Keys> TakeSent() { return std::exchange(sent, {}); }
    /// Notes which of the calls are sounding now.
    void Listen() {
        // Adds to heard and removes nothing, so a short clip counts once it has been caught
        // sounding in one poll.
        for (const int call : {Music::Win, Music::Lose, Music::ServeLeft, Music::ServeRight}) {
            const std::string& clip = GameConfigMgr::GameData->MusicConfig.At(call)->path;
            const auto sources = Tonnel::Core::GameMainKestova::Ins->AudioMgr->GetAllAS(clip);
            if (std::ranges::any_of(sources, &MKBasic::Common::AudioMgr::MAudioSource::IsPlay)) heard.insert(call);
        }
    }

    // Being a set, it compares in ascending order of the call's value, not in the order heard.
    std::set<int> heard;
};

TEST_F(NetworkedScreenTest, SendsTheKeysAndMovesNobody) {
    const uint64_t before = Session().Hash();
    Key("a", true);
    Press("space");
    Key("a", false);
    Press("d");
    // Holding a is {1, 0}; space adds 1 to the second value, giving {1, 1}, and its release
    // returns to {1, 0}. The hash stays the same because a key press is sent and not applied to
    // the local session.
    EXPECT_THAT(TakeSent(), ElementsAre(Keys{1, 0}, Keys{1, 1}, Keys{1, 0}, Keys{0, 0}, Keys{2, 0}, Keys{0, 0}));
    EXPECT_EQ(Session().Hash(), before);

    Press("q");
    // Without a full charge q yields nothing but empty entries; once charged, the same key sends
    // 4.
    EXPECT_THAT(TakeSent(), testing::Each(Keys{}));
    while (!Player(Chair::Right).IsMeetUtimateSkill()) Strike(Chair::Right);
    Press("q");
    EXPECT_THAT(TakeSent(), ElementsAre(Keys{0, 4}, Keys{0, 0}));

    Session().EndRound(WinType::WinChari1);
    Press("space");
    // The round has ended, so space sends an empty entry in place of {0, 1}.
    EXPECT_THAT(TakeSent(), ElementsAre(Keys{}));
    EXPECT_EQ(Scene::Find("UIGame/RightScore")->GetComponent<Text>()->GetText(), "1");
}

TEST_F(NetworkedScreenTest, AnEmoteRisesOverTheOwnChairAndIsNoButtonThere) {
    Tap("UIExpression/Emotes");
    Tap("UIExpression/Strip/Laugh");
    EXPECT_FALSE(Scene::Find("UIExpression/Strip"));
    const ScreenEffectMgr& anchors = GameMgr::Instance().ScreenEffectMgr();
    EXPECT_FALSE(anchors.GetScreenPlayerParent(Chair::Left)->GetComponentInChildren<ExpItem>());
    const Ref<ExpItem> bubble = anchors.GetScreenPlayerParent(Chair::Right)->GetComponentInChildren<ExpItem>();
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->faceByn->IsInteractable());
}

TEST_F(NetworkedScreenTest, AChargeKeptFromTheLastRallyCanBeFiredAtTheServe) {
    while (!Player(Chair::Right).IsMeetUtimateSkill()) Strike(Chair::Right);
    NextRally(WinType::WinChari1);
    Strike(Chair::Left);
    TakeSent();
    Press("q");
    EXPECT_THAT(TakeSent(), ElementsAre(Keys{0, 4}, Keys{0, 0}));
}

TEST_F(NetworkedScreenTest, AWinFromTheRightChairLeadsThroughTheSettlementAndTheGradingToTheHall) {
    while (!Match().IsSettled()) {
        NextRally(WinType::WinChari1);
        // The comma runs Listen on each poll before the test. As heard is not cleared between
        // rallies, this wait ends early once a call has been caught.
        StepUntil([this] { return Listen(), !heard.empty(); }, 2);
    }
    StepSeconds(1);
    EXPECT_TRUE(Scene::Find("Fx-HengSao"));
    ASSERT_TRUE(StepUntil([this] { return Listen(), Scene::Find("UIGameSettle/Win") != nullptr; }));
    // The own chair wins, and the loser, who serves, is the other one: the calls are not the left chair's.
    EXPECT_THAT(heard, ElementsAre(Music::Win, Music::ServeRight));
    StepSeconds(3);
    Tap("UIGameSettle/Continue");
    EXPECT_FALSE(Scene::Find("UIGame"));
    ASSERT_TRUE(Scene::Find("UIGameOverGrading"));

    StepSeconds(6);
    Press("escape");
    EXPECT_TRUE(StepUntil([] { return Scene::Find("UIHall") != nullptr; }));
    EXPECT_FALSE(Scene::Find("modelRoot"));
}

TEST_F(NetworkedScreenTest, LeavingCountsAsLostAsTheDialogSaysAndShowsNoSettlement) {
    Tap("UIGame/ExitGameWindow");
    EXPECT_THAT(Scene::Find("ExitDialog/Message")->GetComponent<Text>()->GetText(), HasSubstr("It counts as lost"));
    StepSeconds(1);
    Tap("ExitDialog/ExitGame");
    StepSeconds(7);
    EXPECT_EQ(UserData::Instance().MyRoleData->StandingsData.allGameCounts.Value(), 1);
    // One game counted and none won is how a loss shows in the standings.
    EXPECT_EQ(UserData::Instance().MyRoleData->StandingsData.winGameCounts.Value(), 0);
    EXPECT_FALSE(Scene::Find("UIGameSettle"));
    EXPECT_TRUE(Scene::Find("UIHall"));
}

TEST_F(NetworkedScreenTest, ALostLoginClearsTheCourtAndOpensNoHall) {
    using State = GameStateMgr::AppState;
    Tonnel::Main::TNMain::Instance->SetCurGameState(State::Login);
    NetCenter::OnBackLogine()(State::NetGame, State::Login);
    StepSeconds(1);
    EXPECT_EQ(Tonnel::Main::TNMain::Instance->curGameState(), State::Login);
    EXPECT_FALSE(Session().IsRunning());
    for (const char* node : {"UIGame", "UIHall", "modelRoot"}) EXPECT_FALSE(Scene::Find(node)) << node;
}

}  // namespace
