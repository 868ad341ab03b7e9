/*
 * Tests the fixed-point side of the game: vectors, seeded draws, the stepping of transforms, and
 * box collisions with ray casts. Components register themselves in shared lists, and
 * FSComponet::OnUpdate advances them one step, so most tests build a few nodes, step, and look at
 * flags, counters or the lists. Exact results are compared exactly, and a tolerance is used where
 * angles or rotation are involved.
 */
#include "frame/helpers/Util.h"
#include "game/fixed/FSBoxCollision.h"
#include "game/fixed/FSPhysicsManager.h"
#include "game/fixed/FSTool.h"
#include "game/fixed/QTKComponetHelper.h"
#include "support/EngineTest.h"

namespace {

using namespace MKFrameSync::Componet;
using testing::ElementsAre;
using testing::IsEmpty;

class FixedTest : public EngineTest {
protected:
    /// A registered collider, 2 by 2 unless `box` says otherwise.
    static Ref<FSBoxCollision> Box(float x, float y, std::string_view box = R"(size="2 9 2")") {
        // The position is set while the node is being made, before CreatGo returns it. The 9 is
        // the size in y, which must not count as the box's height.
        const Ref<Node> node = FSComponet::CreatGo("", [&](const std::string&) {
            Ref<Node> made = Build(fmt::format("<Node><BoxCollider {}/><FSTransform/><FSBoxCollision/></Node>", box));
            made->SetPosition({x, y, 0});
            return made;
        });
        return node->GetComponent<FSBoxCollision>();
    }
};

// Counts the steps it is given instead of doing a transform's work.
struct CountingTransform : FSTransform {
    void OnFrameUpdate() override { ++steps; }
    int steps = 0;
};

TEST_F(FixedTest, VectorsMeasureAndTurnCounterClockwise) {
    EXPECT_EQ(Fix64Vector2::Distance({1, 1}, {-2, 5}), 5);
    // The factor is not held to 1: (1, 1) plus twice (1, 2) is (3, 5).
    EXPECT_EQ(Fix64Vector2::Lerp({1, 1}, {2, 3}, 2), Fix64Vector2(3, 5));
    EXPECT_LT(Fix64Vector2::Distance(Fix64Vector2::Rotate({2, 1}, 90), {-1, 2}).ToFloat(), 1e-4);
    EXPECT_NEAR(Util::VectorAngle(Fix64Vector2::Up, Fix64Vector2(-3, 3)).ToFloat(), Pi / 4, 1e-6);
    EXPECT_EQ(Fix64Vector2(1.5f, -2.0f).ToString(), "X:1.5\nY:-2");
    EXPECT_THROW(Fix64Vector2().Nomalize(), Failure);
}

// Rounding can push the cosine of parallel vectors slightly beyond 1 or -1, where no angle exists.
// The 199 widths give it many chances to do so.
TEST_F(FixedTest, ParallelVectorsHaveAnAngleHoweverTheyRound) {
    for (int step = 1; step < 200; ++step) {
        const Fix64Vector2 vector(FixedPoint::Ratio(step, 700), FixedPoint::Ratio(1, 9));
        EXPECT_NEAR(Fix64Vector2::Angle(vector, vector).ToFloat(), 0, 1e-3);
        EXPECT_NEAR(Fix64Vector2::Angle(vector, -vector).ToFloat(), Pi, 1e-3);
    }
}

TEST_F(FixedTest, EveryDrawTakesOneNumberFromTheSeed) {
    EXPECT_THROW(FSTool::Randge(0, 5), Failure);

    FSTool::StopUse().emplace(7);
    // Starts from the same seed and repeats each draw by hand, so the final comparison shows how
    // many numbers were taken.
    SeededRandom twin(7);
    EXPECT_EQ(FSTool::Randge(3, 9), twin.Next(3, 9));
    // A span of 6 is drawn as 0 to 60,000 ten-thousandths and added to the lower bound.
    EXPECT_EQ(FSTool::Randge(FixedPoint(2), FixedPoint(8)), 2 + FixedPoint::Ratio(twin.Next(0, 60'000), 10'000));
    EXPECT_EQ(FSTool::Randge(1.5f, 1.5f), 1.5f);
    // Equal bounds leave nothing to choose but still use up a number. The refused draw below uses
    // none.
    twin.Next();
    EXPECT_THROW(FSTool::Randge(2.0f, 1.0f), Failure);
    EXPECT_EQ(*FSTool::StopUse(), twin);
}

TEST_F(FixedTest, StepSkipsSleepingTransformsAndDropsDestroyedOnes) {
    const auto add = [] { return QTKComponetHelper::AddQTKCom<CountingTransform>(*Node::Create("Thing")); };
    const auto destroyed = add(), next = add(), disabled = add(), removed = add();
    destroyed->GetNode().DestroyNow();
    disabled->SetEnabled(false);
    // Asking for the base type also finds the derived transform.
    QTKComponetHelper::RemoveQTKCom<FSTransform>(removed->GetNode());
    FSComponet::OnUpdate();
    disabled->SetEnabled(true);
    FSComponet::OnUpdate();

    // It is registered right behind the destroyed one, so dropping that one during the step must
    // not skip it.
    EXPECT_EQ(next->steps, 2);
    EXPECT_EQ(disabled->steps, 1);
    EXPECT_EQ(removed->steps, 0);
    EXPECT_EQ(FSComponet::FSTransforms().size(), 2u);
}

TEST_F(FixedTest, NodeFollowsItsTransformAsTheShowTypeSays) {
    const struct {
        std::string_view showType;
        float atOnce, aFrameLater;
    } cases[] = {{"None", 0, 0}, {"Direct", 10, 10}, {"Tween", 0, 3}};
    for (const auto& expected : cases) {
        const Ref<Node> node = Build(fmt::format(R"(<Node><FSTransform mShowType="{}"/></Node>)", expected.showType));
        node->GetComponent<FSTransform>()->SetFSPosition({10, 0});
        EXPECT_FLOAT_EQ(node->Position().x, expected.atOnce) << expected.showType;
        StepFrames();
        EXPECT_FLOAT_EQ(node->Position().x, expected.aFrameLater) << expected.showType;
    }
}

TEST_F(FixedTest, ColliderTakesItsHeightFromDepthAndGrowsByItsCentre) {
    // Width is 2 / 2 + 0.5 = 1.5. Height is half the depth plus the centre's y, 4 / 2 + 1 = 3; the
    // centre's z of 7 plays no part.
    EXPECT_EQ(Box(0, 0, R"(size="2 9 4" center="0.5 1 7")")->GetHalfSize(), Fix64Vector2(1.5f, 3.0f));
    EXPECT_THROW(FSComponet::AddCom<FSBoxCollision>(*Node::Create("Bare")), Failure);
}

TEST_F(FixedTest, OverlappingBoxesCollideAndChooseAWayOn) {
    // The half widths are 2 and 1, so at x = 3 the boxes only touch, which is no collision, while
    // 2.9 overlaps. Boxes with the same centre are expected not to collide either.
    const struct {
        Fix64Vector2 position;
        bool collides;
        Fix64Vector2 direction;
    } cases[] = {
        {{3, 0}, false, {0, 1}},        {{0, 0}, false, {0, 1}}, {{-1, 1}, true, {0, 2}},
        {{-2.9f, 0.0f}, true, {-4, 0}}, {{1, -1}, true, {0, 2}}, {{2.9f, 0.0f}, true, {0, 1}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.position.ToString());
        // Otherwise boxes from the case before could meet the new ones.
        FSPhysicsManager::ClearCollision();
        const auto still = Box(0, 0, R"(size="4 9 2")"), mover = Box(0, 0);
        mover->FSTransform->SetFSPosition(expected.position);
        FSComponet::OnUpdate();
        EXPECT_EQ(still->IsCollsioning, expected.collides);
        EXPECT_EQ(mover->IsCollsioning, expected.collides);
        EXPECT_EQ(mover->CollisionDir.ToString(), expected.direction.ToString());
    }
}

TEST_F(FixedTest, HandlerMayDestroyWhatItMet) {
    // Both others overlap the ball but not each other: they are 2.5 apart, and two half widths
    // make 2.
    const auto ball = Box(0, 0), first = Box(1, 0), second = Box(-1.5, 0);
    int contacts = 0;
    ball->OnFSCollision = [&](FSCollision& other) {
        ++contacts;
        // The node goes while the step is still handling contacts, and the second contact must
        // still arrive.
        other.GetNode().DestroyNow();
    };
    FSComponet::OnUpdate();
    EXPECT_EQ(contacts, 2);
    EXPECT_THAT(FSPhysicsManager::Collisions(), ElementsAre(ball.Get()));
    FSComponet::OnUpdate();
    EXPECT_FALSE(ball->IsCollsioning);
}

TEST_F(FixedTest, RayFindsEachCrossedOutlineOnceInOrderOfRegistration) {
    // Along the ray the boxes span 7 to 9, 3 to 5, 5 to 7 and 1 to 3. The far one is registered
    // first and so comes first in the answer.
    const auto far = Box(8, 0), near = Box(4, 0), released = Box(6, 0), destroyed = Box(2, 0);
    Box(4, 5);
    FSComponet::DestroyGo(released->GetNode());
    destroyed->GetNode().DestroyNow();

    EXPECT_THAT(FSPhysicsManager::RayCast2D({0, 0}, {20, 0}), ElementsAre(far.Get(), near.Get()));
    // Ends inside the far box, having crossed its edge at 9 only.
    EXPECT_THAT(FSPhysicsManager::RayCast2D({20, 0}, {8, 0}), ElementsAre(far.Get()));
    // Starts and ends inside the near box, so it crosses no outline.
    EXPECT_THAT(FSPhysicsManager::RayCast2D({3.5f, 0.0f}, {4.5f, 0.0f}), IsEmpty());
}

}  // namespace
