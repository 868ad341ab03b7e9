/*
 * Plays the settlement panel through a defeat with a paid revival, a defeat whose offer runs out,
 * and a win doubled by an advert. The fixture starts a rally, builds a small node tree and wires
 * it into the panel before InitData. The tests then write the outcome into the match data, call
 * ShowSettleView, tap and move time, and read the result from the nodes, the gold and the score.
 */
#include "data/profile/UserData.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "localmatch/CourtTest.h"
#include "matchui/UIGame.h"
#include "matchui/settle/UIGameSettle.h"

namespace {

using namespace EXName;
using Kestova::UserData;

/// The panel on a bare layout, since no screen of the game holds one.
class ResultPanelTest : public CourtTest {
protected:
    void SetUp() override {
        StartRally();
        HangBall();
        UIGame& screen = *Kestova::GameMgr::Instance().EXUIGame;
        const Ref<Node> root = Build(R"(
            <Node name="Result" active="false">
              <Node name="Mask"/><Node name="Won"/><Node name="Lost"/>
              <Node name="Score">
                <Node name="Gold"><Text/></Node>
                <Node name="Again" at="-100 0" size="80 80"><Image/><Button/></Node>
                <Node name="Double" at="100 0" size="80 80"><Image/><Button/></Node>
              </Node>
              <Node name="Offer">
                <Node name="Countdown"><Image/></Node>
                <Node name="Revive0" at="-100 0" size="80 80"><Image/><Button/></Node>
                <Node name="Revive1" at="100 0" size="80 80"><Image/><Button/></Node>
              </Node>
            </Node>)",
                                     &screen.GetNode());
        panel.rectTransform = root;
        panel.win = root->Require("Won");
        panel.lose = root->Require("Lost");
        panel.ScoreRect = root->Require("Score");
        panel.gold = root->Require<Text>("Gold");
        panel.TryAgain = root->Require<Button>("Again");
        panel.Advertising = root->Require<Button>("Double");
        panel.AdvertisingRect = root->Require("Offer");
        panel.AdvertisingFill = root->Require<Image>("Countdown");
        panel.Advertising0 = root->Require<Button>("Revive0");
        panel.Advertising1 = root->Require<Button>("Revive1");
        panel.InitData(screen);
    }

    static MKBasic::Common::SInt& Gold() { return UserData::Instance().MyRoleData->playerGold; }

    // With 5 of 5 points the right side has its game, and the enemy is set as winner of both game
    // and match, so the panel opens on the defeat.
    void Lose() {
        Match().gameSocre = {.curRightScore = 5, .allRightScore = 5, .curRightWinGame = 1};
        Match().CurWinPlayer = Match().CurWinGamePlayer = Match().enemy;
        panel.ShowSettleView(false);
        StepFrames();
    }

    UIGameSettle panel;
};

TEST_F(ResultPanelTest, ARevivalIsPaidForStopsTheCountdownAndIsOfferedOnce) {
    Gold().SetValue(250);
    Lose();
    Tap("Offer/Revive1");
    // An offer left alone gives way to the defeat in little over six seconds, so a panel still
    // hidden after seven shows that the countdown stopped. The revival costs 100, from 250 to 150,
    // and takes the enemy's score from 5 back to 4.
    StepSeconds(7);
    EXPECT_EQ(Gold().Value(), 150);
    EXPECT_EQ(Match().gameSocre.curRightScore, 4);
    EXPECT_FALSE(Scene::Find("Result"));

    // The 150 gold left would pay for another revival, so the offer is missing because one was
    // already used.
    Lose();
    EXPECT_FALSE(Scene::Find("Result/Offer"));
    StepSeconds(3.1);
    EXPECT_TRUE(Scene::Find("Result/Lost"));
}

TEST_F(ResultPanelTest, AnOfferThatCannotBePaidRunsOutIntoTheDefeat) {
    // One short of the price of 100: the tap takes nothing and the countdown goes on.
    Gold().SetValue(99);
    Lose();
    Tap("Offer/Revive0");
    StepSeconds(3.1);
    EXPECT_EQ(Gold().Value(), 99);
    EXPECT_FALSE(Scene::Find("Result/Offer"));
    StepSeconds(3);
    ASSERT_TRUE(Scene::Find("Result/Lost"));

    Tap("Score/Again");
    EXPECT_TRUE(StepUntil([] { return !Scene::Find("UIGame"); }));
}

TEST_F(ResultPanelTest, AWatchedAdvertDoublesTheWinnersGoldOnce) {
    Match().CurWinPlayer = Match().CurWinGamePlayer = Match().my;
    Match().curAddGold = 30;
    panel.ShowSettleView(true);
    StepSeconds(3.5);
    EXPECT_EQ(panel.gold->GetText(), "+30");

    Tap("Score/Double");
    StepSeconds(6);
    Tap("UIHouseAdvert/Collect");
    StepSeconds(1);
    EXPECT_EQ(panel.gold->GetText(), "+60");
    // With the button dead, a second advert cannot raise the sum again.
    EXPECT_FALSE(panel.Advertising->IsInteractable());
}

}  // namespace
