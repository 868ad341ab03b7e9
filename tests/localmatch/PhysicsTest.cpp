/*
 * Checks contacts, movement, rays and the quadtree of the fixed-point physics world. Body builds a
 * node with a box collider and moves it into place. Contacts are then found by the stepped scene
 * manager, by a direct call to the physics manager, or by the pass over a list given to Init. The
 * results show in each body's IsCollsioning and CollisionDir. The quadtree tests fill a tree of
 * their own and do not step the world.
 */
#include "localmatch/physics/GameSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace QTK::Physics;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr std::string_view Solid = R"(IsStatic="false" IsCollisionAble="true")";
// Given as centre and half size, so the world reaches from -50 to 50 on both axes.
constexpr Rectangle World{{0, 0}, {50, 50}};

class PhysicsTest : public EngineTest {
protected:
    // The outline uses the first and third numbers of the size, so "2 9 2" is a square of 2 by 2.
    // Empty flags give a static body that others can run into.
    static Ref<QTKObject> Body(float x, float y, std::string_view flags = Solid, std::string_view size = "2 9 2") {
        const Ref<Node> node = Build(fmt::format(R"(
            <Node name="Body">
              <QTKObject {}/><QTKBoxCollider2D/><BoxCollider size="{}"/><FSTransform mShowType="None"/><QTKView/>
            </Node>)",
                                                 flags, size));
        Ref<QTKObject> body = node->GetComponent<QTKObject>();
        body->MoveTo({x, y});
        return body;
    }

    static Bodies Candidates(const Quadtree& tree, const QTKObject& body) {
        Bodies found;
        tree.Retrieve(found, body);
        return found;
    }
};

TEST_F(PhysicsTest, FixedStepFindsContactsAmongBodiesOfOneTag) {
    const auto solid = Body(0, 0);
    Build(R"(<Node><GameSceneManager Ground="Ground"/><Node name="Ground"/></Node>)");
    const auto trigger = Body(-1.5, 0, R"(IsCollisionAble="true" IsTrigger="true")");
    // Trigger and wall each overlap the solid body, 1.5 away with half sizes of 1, but not each
    // other. The clone overlaps as well, yet its other tag keeps it out of all contacts.
    const auto wall = Body(1.5, 0, "");
    const auto clone = Body(0.5, 0, R"(IsCollisionAble="true" QTKTag="ClonedPlayer")");
    StepSeconds(0.05);
    EXPECT_TRUE(solid->IsCollsioning);
    EXPECT_NE(solid->CollisionDir, Fix64Vector2::Up);
    EXPECT_TRUE(trigger->IsCollsioning);
    // A trigger notices the contact but takes no push direction from it, and the static wall is
    // not marked at all.
    EXPECT_EQ(trigger->CollisionDir, Fix64Vector2::Up);
    EXPECT_FALSE(wall->IsCollsioning);
    EXPECT_FALSE(clone->IsCollsioning);

    trigger->GetNode().DestroyNow();
    StepSeconds(0.05);
    EXPECT_TRUE(solid->IsCollsioning);
    wall->GetNode().DestroyNow();
    StepSeconds(0.05);
    // Only the clone still overlaps the solid body, and a body with another tag is no contact.
    EXPECT_FALSE(solid->IsCollsioning);
    EXPECT_EQ(PhysicsManager::Instance().GetAllDynamicObjs().size(), 2u);
}

TEST_F(PhysicsTest, TurnedBodyCollidesByItsOutlineAndNotItsBounds) {
    const auto plank = Body(0, 0, Solid, "8 9 1");
    plank->RotateTo(90);
    EXPECT_NEAR(plank->GetHalfSize().X.ToFloat(), 0.5, 1e-6);
    EXPECT_NEAR(plank->Forward.X.ToFloat(), 1, 1e-6);

    // Angles turn clockwise, so at 45 degrees the plank slopes down to the right. Its bounds reach
    // about 3.2 each way and take in both boxes, but only the lower one touches the plank.
    plank->RotateTo(45);
    const auto beside = Body(2.5, 2), onIt = Body(2.5, -2);
    PhysicsManager::Instance().UpdateCheckCollision();
    EXPECT_FALSE(beside->IsCollsioning);
    EXPECT_TRUE(onIt->IsCollsioning);
}

TEST_F(PhysicsTest, BodyStepsFreelySlidesInContactAndDrawsItsViewAfterIt) {
    const auto body = Body(0, 0);
    body->Move({10, 0});
    EXPECT_EQ(body->GetPos(), Fix64Vector2(1, 0));
    StepFrames();
    // The drawn node trails the body: after one frame it has covered 0.2 of the way to 1.
    EXPECT_NEAR(body->GetNode().Position().x, 0.2, 1e-5);

    body->IsCollsioning = true;
    body->CollisionDir = {0, 2};
    body->Move({10, 0});
    // In contact the sideways step is lost, and the body only eases along CollisionDir, here by
    // 0.05.
    EXPECT_EQ(body->GetPos(), Fix64Vector2(1, FixedPoint::Ratio(1, 20)));

    const auto ghost = Body(0, 0, R"(IsStatic="false")");
    ghost->Move({10, 0});
    // A body that cannot collide ignores Move without an error, while for a static one the call
    // throws.
    EXPECT_EQ(ghost->GetPos(), Fix64Vector2());
    EXPECT_THROW(Body(0, 0, "")->Move({1, 0}), Failure);
}

TEST_F(PhysicsTest, PolygonBodyStaysOutOfTheWorld) {
    Build("<Node><QTKObject/><QTKPolygon/><FSTransform/></Node>");
    // The polygon body reports one failure, which is collected here, and it never joins the
    // dynamic objects.
    EXPECT_EQ(TakeFailures().size(), 1u);
    EXPECT_THAT(PhysicsManager::Instance().GetAllDynamicObjs(), IsEmpty());
}

TEST_F(PhysicsTest, ListedBodiesAreFoundByTheQuadtreePassAndByRays) {
    const auto left = Body(10, 10), right = Body(11.5, 10), unlisted = Body(30, 10);
    PhysicsManager& world = PhysicsManager::Instance();
    world.Init({left, right}, World);
    world.CheckCollision();
    EXPECT_TRUE(left->IsCollsioning && right->IsCollsioning);
    // The ray starts inside the right body, which spans 10.5 to 12.5, and runs on through the one
    // at 30. That one was not given to Init, so it is not hit.
    EXPECT_THAT(world.RayCast2D({12, 10}, {40, 10}), ElementsAre(right.Get()));

    right->GetNode().DestroyNow();
    world.CheckCollision();
    EXPECT_FALSE(left->IsCollsioning);
}

TEST_F(PhysicsTest, QuadtreeSplitsOnTheFourthBodyAndFollowsMoves) {
    Quadtree tree(0, World);
    const Bodies corners{Body(10, 10), Body(-10, 10), Body(-10, -10), Body(10, -10)};
    for (const auto& body : corners) {
        // Three bodies fit into the root. There are no children before the fourth goes in, and
        // that insert creates them.
        EXPECT_FALSE(tree.GetNodes()[0]);
        tree.Insert(*body);
    }
    for (int index = 0; index < 4; ++index) {
        // The quadrants count from the upper right and go round counterclockwise, in the same
        // order as the corners.
        EXPECT_EQ(&tree.RetrieveQt(*corners[index]), tree.GetNodes()[index].get());
    }
    EXPECT_EQ(tree.GetNodes()[1]->GetCenter().center, Fix64Vector2(-25, 25));

    // This body reaches the dividing line at x 0, so it fits no quadrant and stays in the root,
    // where bodies in all quadrants have to consider it.
    const auto onTheLine = Body(1, 10);
    tree.Insert(*onTheLine);
    tree.Insert(*Body(12, 12, ""));
    // The four corner bodies are found. The body itself and the static one at (12, 12) are left
    // out.
    EXPECT_EQ(Candidates(tree, *onTheLine).size(), 4u);
    EXPECT_THAT(Candidates(tree, *corners[0]), ElementsAre(onTheLine.Get()));

    // Move reports whether the body changed nodes. It has not moved yet, so the answer is false.
    EXPECT_FALSE(tree.Move(*corners[1]));
    corners[1]->MoveTo({20, 20});
    EXPECT_TRUE(tree.Move(*corners[1]));
    EXPECT_TRUE(tree.GetNodes()[1]->IsNull());
    EXPECT_THAT(Candidates(tree, *corners[0]), UnorderedElementsAre(onTheLine.Get(), corners[1].Get()));
}

TEST_F(PhysicsTest, QuadtreeStopsSplittingAndRemovesEveryBodyForGood) {
    Quadtree tree(0, World);
    Bodies crowd;
    for (const std::string_view flags : {Solid, Solid, Solid, Solid, std::string_view()}) {
        // Bodies on the same spot can never be separated by splitting, so there must be a deepest
        // level or the inserts would not end.
        tree.Insert(*crowd.emplace_back(Body(10, 10, flags, "0.01 1 0.01")));
    }
    // Five halvings bring the half size from 50 down to 50/32, and there the splitting stops.
    EXPECT_EQ(tree.RetrieveQt(*crowd[0]).GetCenter().halfSize.X, FixedPoint::Ratio(50, 32));

    for (const auto& body : crowd) tree.Remove(*body);
    EXPECT_TRUE(tree.IsNull());
    // Removing a body that is no longer in the tree must do nothing.
    tree.Remove(*crowd[0]);

    tree.Insert(*crowd[0]);
    tree.Clear();
    // Clear has to forget its bodies too, so that a later Remove or Move finds no node left to
    // work on.
    tree.Remove(*crowd[0]);
    EXPECT_FALSE(tree.Move(*crowd[0]));
}

}  // namespace
