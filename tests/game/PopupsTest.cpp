/*
 * Raises pop-ups as the game does, steps time forward, answers them by tap or key, then reads the
 * scene and the profile to see what came of it. Message boxes go through the global game object,
 * rewards and the task toast through static calls, and the grading badge is built alone from its
 * template. The steps between action and check are part of each test, because several checks look
 * at a moment in the middle of an animation. Gold is compared as an exact total, so a reward paid
 * twice or not at all shows.
 */
#include "data/profile/UserData.h"
#include "engine/ui/Input.h"
#include "game/popups/UIAwardView.h"
#include "game/popups/UIGrading.h"
#include "game/popups/UITaskDoneHint.h"
#include "support/GameTest.h"

using namespace Kestova;

namespace {

class PopupsTest : public GameTest {
protected:
    static std::string TextAt(std::string_view path) { return Scene::Find(path)->GetComponent<Text>()->GetText(); }

    // Press and release are both fed before a frame runs; the two frames afterwards let the key's
    // effect reach the scene before the caller looks.
    void Press(const char* key) {
        for (const bool down : {true, false}) Input::FeedKey(key, down);
        StepFrames(2);
    }
};

TEST_F(PopupsTest, AMessageRaisedByAnAnswerIsSeenAndTheCrossCancels) {
    const Tonnel::Core::GameMainKestova& game = *Tonnel::Core::GameMainKestova::Ins;
    int cancels = 0;
    // The confirming answer raises the next message itself, so closing the first box must not take
    // the new one with it.
    game.MessageBox(
        "Reconnect?", "", [&] { game.MessageBox("No server", ""); }, [&] { ++cancels; });
    StepSeconds(0.5);
    Tap("UIMessageBox/Sure");
    EXPECT_EQ(TextAt("UIMessageBox/Message"), "No server");
    // A box raised without answers has no Sure button, only the cross.
    EXPECT_FALSE(Scene::Find("UIMessageBox/Sure"));
    Tap("UIMessageBox/Close");
    EXPECT_FALSE(Scene::Find("UIMessageBox"));

    game.MessageBox(
        "Reconnect?", "", [] {}, [&] { ++cancels; });
    StepSeconds(0.5);
    Tap("UIMessageBox/Close");
    EXPECT_FALSE(Scene::Find("UIMessageBox"));
    // The first round was confirmed and its second box had no cancel answer, so the single count
    // comes from the cross tapped just now.
    EXPECT_EQ(cancels, 1);
}

TEST_F(PopupsTest, AllRewardsAreGrantedOnceThoughTenAreShown) {
    const std::vector<AwardItem> twelve(12, {.type = EAwardType::Gold, .num = 5});
    // The same reward is requested twice, but the total must be 12 * 5 = 60 and not 120. Ten cells
    // are drawn, so the last two items are paid without being shown.
    for (int request = 0; request < 2; ++request) UIAwardView::ShowAwardViewData(twelve, "恭喜获得", {}, true, true);
    StepSeconds(3);
    EXPECT_EQ(Scene::Find("ManyCells")->ChildCount(), 10);
    Tap("UIAwardView/BigConfirm");
    EXPECT_EQ(UserData::Instance().MyRoleData->playerGold.Value(), 60);
    EXPECT_FALSE(Scene::Find("GoodsItem"));
}

TEST_F(PopupsTest, TheKeysCollectARewardAndConfirmAMessage) {
    const AwardItem coin{.type = EAwardType::Gold, .num = 1};
    // Escape collects one coin and Return nine, which makes the 10 checked after the loop; a key
    // that collected nothing would leave 9 or 1.
    for (const auto& [key, count] : {std::pair("Escape", 1), {"Return", 9}}) {
        UIAwardView::ShowAwardViewData(std::vector(count, coin), "", {}, false, true);
        StepSeconds(0.5);
        Press(key);
    }
    EXPECT_EQ(UserData::Instance().MyRoleData->playerGold.Value(), 10);

    bool isConfirmed = false;
    Tonnel::Core::GameMainKestova::Ins->MessageBox("Reconnect?", "", [&] { isConfirmed = true; });
    StepSeconds(0.5);
    Press("Return");
    EXPECT_TRUE(isConfirmed);
}

TEST_F(PopupsTest, ATaskDoneDuringAToastLosesNone) {
    UITaskDoneHint::AddTaskID(1);
    UITaskDoneHint::PlayHint();
    StepSeconds(2);
    // Two seconds in, the first toast is still up. The second task has to wait its turn, so the
    // text stays that of the first and changes only later.
    UITaskDoneHint::AddTaskID(2);
    UITaskDoneHint::PlayHint();
    EXPECT_EQ(TextAt("UITaskDoneHint/Task"), "Win 2 matches");
    StepSeconds(5);
    EXPECT_EQ(TextAt("UITaskDoneHint/Task"), "Play 3 matches");
    StepSeconds(1);
    EXPECT_FALSE(Scene::Find("UITaskDoneHint"));
}

TEST_F(PopupsTest, APromotionChangesTheTierAndThenLightsItsStar) {
    const Ref<Node> node = Build(R"(<Node><Include template="Widgets/GradingBadge"/></Node>)");
    UIGrading& badge = *node->GetComponent<UIGrading>();
    const UserData& user = UserData::Instance();
    badge.UpdataGradingData(user.GetLocalGameData(18));
    // The new grading comes first and the old one second.
    badge.PlayChangeAnim(user.GetLocalGameData(19), user.GetLocalGameData(18));
    // Two seconds fall between the two stages: the tier's name has already changed while the star
    // is still dark. It lights within the next 1.5 seconds.
    StepSeconds(2);
    EXPECT_EQ(node->Require<Text>("Explain")->GetText(), "Gold  III");
    EXPECT_FALSE(node->Require("Five/Star1/Lit")->IsActive());
    StepSeconds(1.5);
    EXPECT_TRUE(node->Require("Five/Star1/Lit")->IsActive());
}

TEST_F(PopupsTest, ALossEndsOnTheStarsThatAreLeft) {
    const struct {
        int from;
        const char* name;
        int litStars;
    } cases[] = {{12, "Silver  III", 2}, {10, "Bronze  I", 3}};
    const UserData& user = UserData::Instance();
    for (const auto& loss : cases) {
        const Ref<Node> node = Build(R"(<Node><Include template="Widgets/GradingBadge"/></Node>)");
        UIGrading& badge = *node->GetComponent<UIGrading>();
        badge.UpdataGradingData(user.GetLocalGameData(loss.from));
        badge.PlayChangeAnim(user.GetLocalGameData(loss.from - 1), user.GetLocalGameData(loss.from));
        StepSeconds(3);
        const auto isLit = [](const Ref<Node>& star) { return star->Require("Lit")->IsActive(); };
        EXPECT_EQ(node->Require<Text>("Explain")->GetText(), loss.name);
        EXPECT_EQ(std::ranges::count_if(node->Require("Three")->Children(), isLit), loss.litStars) << loss.name;
    }
}

}  // namespace
