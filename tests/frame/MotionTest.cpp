/*
 * Builds small node trees, most of them from markup, lets a stated amount of time pass, then
 * compares positions, rotations, scales or names with values worked out by hand. StepSeconds and
 * StepFrames move the engine on, so the order of steps and expectations is part of each case. The
 * sequence is the exception: it is driven by direct OnUpdate calls and leaves its trace in a
 * node's name.
 */
#include "engine/anim/Particles.h"
#include "frame/motion/GameTweenBase.h"
#include "frame/motion/HUDMgr.h"
#include "frame/motion/PlayerSpectator2D.h"
#include "frame/motion/TransformGroup.h"
#include "support/EngineTest.h"

namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, TweenWaitsForPlayStartsFromItsStartValueAndSendsItsCalls) {
    const Ref<Node> node = Build(R"(
        <Node size="10 10">
          <DoMove time="1" playOnAwake="false" itsLocation="false" startValue="100 0" endValue="200 0"
                  curveType="tween-curve" tweenCurve="linear">
            <onComplete target="Next" call="Play"/>
          </DoMove>
          <Node name="Next" size="10 10"><DoScale time="0.1" playOnAwake="false" endValue="3 3 1"/></Node>
        </Node>)");
    const Ref<GameTweenBase> move = TweenExtensions::GetTween(*node);
    StepSeconds(1);
    // The start value is in place although nothing has played yet; the node was built without a
    // position of its own.
    EXPECT_EQ(node->LocalPosition().x, 100);

    move->Play();
    StepSeconds(0.5);
    EXPECT_NEAR(node->LocalPosition().x, 150, 0.1);
    StepSeconds(1);
    // The move ends half a second into this step, and its onComplete call starts the scale on
    // Next, which needs 0.1 s of what remains.
    EXPECT_EQ(node->Find("Next")->LocalScale().x, 3);

    move->Play();
    StepSeconds(0.25);
    node->SetActive(false);
    StepSeconds(1);
    // A second Play starts again from 100, so a quarter of the way is 125. The inactive node must
    // hold that value for the whole second that follows.
    EXPECT_NEAR(node->LocalPosition().x, 125, 0.1);
}

TEST_F(MotionTest, LoopWithoutACountNeverEndsAndANodeWithoutARectangleStaysStill) {
    const Ref<Node> node = Build(R"(
        <Node size="10 10">
          <DoRotation time="1" endValue="0 0 10" loop="true" loopCount="0" loopType="incremental"/>
          <Node><DoScale time="1" endValue="2 2 2"/></Node>
        </Node>)");
    StepSeconds(5);
    // Incremental loops add up: five rounds of 10 degrees give 50, where a restarting loop would
    // never pass 10.
    EXPECT_NEAR(node->LocalRotation().z, 50, 0.1);
    EXPECT_EQ(node->Child(0)->LocalScale().x, 1);
}

TEST_F(MotionTest, SequenceRunsItsStepsInOrderAndEndsOnce) {
    struct Step final : TFTool::TransformDatas {
        void Init(Node& node) override { node.SetName(node.Name() + "|"); }
        // True asks for another frame. With left at 2, the first call returns true and the second
        // false, so each step leaves two dots after its bar.
        bool Handle(Node& node) override {
            node.SetName(node.Name() + ".");
            return --left > 0;
        }
        int left = 2;
    };
    struct Sequence final : TFTool::TransformGroup {
        using TransformGroup::TransformGroup;
        void OnOver() override { m_TF->SetName(m_TF->Name() + "!"); }
    } sequence(Node::Create(""));
    for (int step = 0; step < 2; ++step) {
        const auto state = std::make_shared<TFTool::TransformState>();
        state->SetData(std::make_shared<Step>());
        sequence.AddState(state);
    }
    sequence.GoNext();
    // Two steps of two calls need fewer than eight updates; the spare ones would add a second "!"
    // if the end were reported again.
    for (int frame = 0; frame < 8; ++frame) sequence.OnUpdate();
    EXPECT_EQ(sequence.m_TF->Name(), "|..|..!");
}

TEST_F(MotionTest, FollowerStaysOverItsTargetAndOutlivesIt) {
    const Ref<Camera> court = Build(R"(<Node><Camera halfHeight="4"/></Node>)")->GetComponent<Camera>();
    const Ref<Camera> screen = Build(R"(<Node at="0 0 -10"><Camera halfHeight="400"/></Node>)")->GetComponent<Camera>();
    const Ref<Node> ball = Build(R"(<Node at="1 2"/>)");
    const Ref<Node> marker = Build(R"(<Node at="0 0 3"/>)");
    MKBasic::UI::HUDMgr::Instance().Add("ball", *court, ball, *screen, *marker);
    StepFrames();
    ball->DestroyNow();
    StepFrames();
    // The cameras' half heights are 4 and 400, so one court unit becomes 100 screen units and (1,
    // 2) lands on (100, 200). The marker keeps its own depth of 3.
    EXPECT_LT(glm::distance(marker->Position(), Vector3(100, 200, 3)), 0.01);
}

TEST_F(MotionTest, OnlyThePerFrameRotatorAndRealTimeParticlesGoOnThroughAFreeze) {
    const Ref<Node> node = Build(R"(
        <Node>
          <Node name="Spinner"><Rotate/></Node>
          <Node name="Wheel"><Rotation roatePos="0 0 0.1"/><Node name="Hub"/></Node>
          <Node name="Moon" at="10 20"><RoundAction _radius_length="2" _angle_speed="1.5708" _round_its_center="true"/></Node>
          <Node><ParticleRealtime/><Node name="Sparks" active="false"><Particles/></Node></Node>
        </Node>)");
    StepSeconds(1);
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_NEAR(node->Find("Spinner")->Rotation().y, 100, 1.1);
    EXPECT_NEAR(node->Find("Wheel/Hub")->LocalRotation().z, 200, 1.1);
    // 1.5708 radians a second is a quarter turn, from (12, 20) to (10, 22) around the centre (10,
    // 20). Moving on through the frozen second would have brought it to (8, 20).
    EXPECT_LT(glm::distance(node->Find("Moon")->LocalPosition(), Vector3(10, 22, 0)), 0.05);
    EXPECT_TRUE(node->GetComponentInChildren<Particles>(Inactive::Include)->realTime);
}

TEST_F(MotionTest, SpectatorKeepsBobbingJustAboveTheSeatHoweverOftenItStartsAfresh) {
    const Ref<Node> node = Build(R"(<Node at="3 1"><PlayerSpectator2D/></Node>)");
    StepFrames();
    for (int start = 0; start < 5; ++start) {
        node->GetComponent<PlayerSpectator2D>()->WinShow();
        StepSeconds(2);
        std::set<float> heights;
        for (int frame = 0; frame < 140; ++frame, StepFrames()) heights.insert(node->Position().y);
        // The set is sorted, so its ends are the lowest and highest points seen. A start that took
        // the current bobbing height as its new base would drift away from 1 over the five rounds.
        EXPECT_NEAR(*heights.begin(), 1, 0.005);
        EXPECT_NEAR(*heights.rbegin(), 1.03, 0.021);
    }
}

}  // namespace
