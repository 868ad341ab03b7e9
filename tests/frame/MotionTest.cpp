#include "frame/motion/GameTweenBase.h"
#include "frame/motion/HUDMgr.h"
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
    EXPECT_EQ(node->LocalPosition().x, 100);

    move->Play();
    StepSeconds(0.5);
    EXPECT_NEAR(node->LocalPosition().x, 150, 0.1);
    StepSeconds(1);
    EXPECT_EQ(node->Find("Next")->LocalScale().x, 3);

    move->Play();
    StepSeconds(0.25);
    node->SetActive(false);
    StepSeconds(1);
    EXPECT_NEAR(node->LocalPosition().x, 125, 0.1);
}

TEST_F(MotionTest, LoopWithoutACountNeverEndsAndANodeWithoutARectangleStaysStill) {
    const Ref<Node> node = Build(R"(
        <Node size="10 10">
          <DoRotation time="1" endValue="0 0 10" loop="true" loopCount="0" loopType="incremental"/>
          <Node><DoScale time="1" endValue="2 2 2"/></Node>
        </Node>)");
    StepSeconds(5);
    EXPECT_NEAR(node->LocalRotation().z, 50, 0.1);
    EXPECT_EQ(node->Child(0)->LocalScale().x, 1);
}

TEST_F(MotionTest, SequenceRunsItsStepsInOrderAndEndsOnce) {
    struct Step final : TFTool::TransformDatas {
        void Init(Node& node) override { node.SetName(node.Name() + "|"); }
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
    EXPECT_LT(glm::distance(marker->Position(), Vector3(100, 200, 3)), 0.01);
}

}  // namespace
