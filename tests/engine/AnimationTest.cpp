/*
 * Steps simulated time through animated states, tweens, paths, particles and sounds, and compares
 * the results with values worked out by hand; ray casts are checked without time. The fixture's
 * node carries the Kicker states, a Leg child for them to move and an Ear that records event
 * arguments. Tween, path and sound tests use the same node merely as a target.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Particles.h"
#include "engine/anim/PathFollower.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Collider.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class Ear final : public Component {
public:
    void Receive(std::string_view, std::string_view argument) override { heard.emplace_back(argument); }

    std::vector<std::string> heard;
};

class AnimationTest : public EngineTest {
protected:
    // Has to stay the first member, because the ones below are initialised from it in order of
    // declaration.
    Ref<Node> node = Build(R"(<Node><Animator states="./engine/content/Kicker"/><Node name="Leg" angle="10"/></Node>)");
    Ref<Animator> animator = node->GetComponent<Animator>();
    Ref<Ear> ear = node->AddComponent<Ear>();
    Ref<Node> leg = node->Child(0);
};

TEST_F(AnimationTest, NoEventIsSkippedByALongFrameOrALoop) {
    animator->AddEvent("Swing", {0.5f, "Key", "added"});
    animator->Play("Swing");
    animator->Advance(5);
    // One advance of 5 runs through all of Swing into Stand, and its events must still arrive in
    // time order. The exchange empties heard for the second half.
    EXPECT_THAT(std::exchange(ear->heard, {}), ElementsAre("first", "added", "last"));
    EXPECT_EQ(animator->Current().name, "Stand");

    animator->AddEvent("Stand", {0.05f, "Key", "step"});
    animator->Advance(0.3f);
    animator->ClearEvents("Stand");
    animator->Advance(0.3f);
    // Three steps from one event show that it fires again on each pass of the loop; the 0.3 after
    // ClearEvents adds none.
    EXPECT_THAT(ear->heard, ElementsAre("step", "step", "step"));
}

TEST_F(AnimationTest, ATriggerBlendsIntoAStateAndUnnamedPropertiesRest) {
    animator->SetTrigger("Kick");
    StepSeconds(0.1);
    EXPECT_EQ(animator->Current().name, "Stand");
    EXPECT_EQ(animator->Next().name, "Swing");
    EXPECT_NEAR(leg->LocalPosition().y, 0.5f, 0.01f);

    StepSeconds(0.4);
    // Swing's time counts from the start of the blend: 0.1 + 0.4 seconds is half of its one
    // second. It doesn't name the leg's position, so y falls back to exactly 0 once Stand has
    // faded out.
    EXPECT_NEAR(animator->Current().normalizedTime, 0.5f, 0.001f);
    EXPECT_NEAR(leg->LocalRotation().z, 60, 0.1f);
    EXPECT_EQ(leg->LocalPosition().y, 0);
    StepSeconds(1);
    EXPECT_EQ(animator->Current().name, "Stand");
}

TEST_F(AnimationTest, OnlyTheRealClockRunsThroughAFreeze) {
    Time::SetScale(0);
    for (const AnimationClock clock : {AnimationClock::Scaled, AnimationClock::Fixed, AnimationClock::Real}) {
        animator->clock = clock;
        animator->Play("Swing", 0.25f);
        StepSeconds(0.5);
        // Swing lasts one second, so half a real second moves it from 0.25 to 0.75, while the
        // other two clocks stand still at scale 0.
        EXPECT_NEAR(animator->Current().normalizedTime, clock == AnimationClock::Real ? 0.75f : 0.25f, 0.001f);
    }
}

TEST_F(AnimationTest, AClipThatNamesAMissingNodeIsReported) {
    Build(R"(<Node><Animator clip="./engine/content/Swing"/></Node>)");
    EXPECT_THAT(TakeFailures(), ElementsAre(testing::ContainsRegex("Swing.clip:1: .* no node Leg")));
}

TEST_F(AnimationTest, TweensLoopAsTheyAreTold) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
    for (const auto& [type, midway, end] : cases) {
        node->SetPosition({});
        int completions = 0;
        Tweens::MoveX(node, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, type).OnComplete([&] {
            ++completions;
        });
        // After the 0.5 delay, 1.25 seconds have played, a quarter into the second loop. Restart
        // is at 2.5, Yoyo is coming back at 10 - 2.5 = 7.5 and Incremental is at 10 + 2.5 = 12.5.
        StepSeconds(1.75);
        EXPECT_NEAR(node->Position().x, midway, 0.01f);
        StepSeconds(2);
        EXPECT_EQ(node->Position().x, end);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(AnimationTest, TweensPauseFreezeAndDieWithTheirTarget) {
    const Ref<Node> other = Node::Create("Other");
    Time::SetScale(0);
    const Tween frozen = Tweens::Scale(other, 3.0f, 0.1f).OnComplete([] { ADD_FAILURE(); });
    const Tween shake = Tweens::ShakeScale(node, {}).From().SetUnscaled();
    const Tween paused = Tweens::MoveY(node, 1, 0.1f).SetUnscaled().OnComplete([] { ADD_FAILURE(); });
    paused.Pause();
    // Twice the duration of paused, so it would have completed and failed the test if Pause had no
    // effect on an unscaled tween.
    StepSeconds(0.2);
    EXPECT_NE(node->LocalScale(), Vector3(1));
    StepSeconds(1);
    EXPECT_EQ(node->LocalScale(), Vector3(1));
    EXPECT_FALSE(shake.IsAlive());

    paused.Play();
    // Kill comes before any frame is stepped, so the resumed tween never gets to complete.
    // Restoring the scale would likewise finish frozen if it had outlived its target.
    Tweens::Kill(node);
    other->DestroyNow();
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_FALSE(frozen.IsAlive());
}

TEST(Ease, EveryShapeRunsFromNothingToAllWithoutAJump) {
    for (int index = static_cast<int>(Ease::InSine); index <= static_cast<int>(Ease::OutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step) {
            // At most 0.02 per step of 0.001 allows a slope of 20, enough for steep shapes, yet
            // catches a break in the curve.
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.02f) << NameOf(ease);
        }
    }
}

TEST_F(AnimationTest, APathGivesEachSectionTheSameTime) {
    const Ref<PathFollower> follower = node->AddComponent<PathFollower>();
    bool hasArrived = false;
    follower->onComplete = [&] { hasArrived = true; };
    follower->Follow({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, 10);
    StepSeconds(0.5);
    // The path is 10 long and takes one second at speed 10, half for each section whatever its
    // length, so x is 1 here and not 5. At speed 20 the other half takes 0.25 seconds.
    EXPECT_NEAR(node->Position().x, 1, 0.01f);
    follower->SetSpeed(20);
    StepSeconds(0.26);
    EXPECT_TRUE(hasArrived);
    EXPECT_EQ(node->Position().x, 10);
}

TEST_F(AnimationTest, AnEffectStartsAfreshWhenItIsShownAgain) {
    const Ref<Node> effect = Build(R"(<Node><Particles burst="10" rate="20" duration="0.5" life="1"/></Node>)");
    const Ref<Particles> particles = effect->GetComponent<Particles>();
    StepSeconds(0.7);
    // The burst of 10 plus 20 per second over 0.5 seconds gives 20, and none has reached its life
    // of 1 yet. Shown again, only a new burst of 10 may be there.
    EXPECT_NEAR(particles->Count(), 20, 1);
    effect->SetActive(false);
    effect->SetActive(true);
    StepFrames();
    EXPECT_EQ(particles->Count(), 10);
    StepSeconds(2);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(AnimationTest, ALoopThatIsSwitchedOffPlaysOut) {
    const Ref<AudioSource> source = node->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>(AudioClip{"", 1});
    source->loop = true;
    source->Play();
    StepSeconds(2.5);
    // Playback is halfway through the third pass of a one-second clip, so it must last until 3.0:
    // still on at 2.9, over at 3.1.
    source->loop = false;
    StepSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AnimationTest, ARayMeetsTheNearestShapeThatTheFilterAccepts) {
    const Ref<Node> shapes = Build(R"(
        <Node scale="2">
          <Node name="Box" at="5 0" rotation="0 180 0"><BoxCollider size="2 1" center="1 0"/></Node>
          <Node name="Ball" at="2 0"><SphereCollider radius="0.5"/></Node>
        </Node>)");
    // Turned by 180 degrees, the box's centre lies at 5 - 1 = 4, or 8 after scaling, and its half
    // width of 2 puts the near side at 6. The ball's near side is at 4 - 1 = 3, just beyond the
    // reach of 2.9 below.
    EXPECT_EQ(shapes->Require<Collider>("Box")->WorldBounds().Min().x, 6);
    EXPECT_EQ(CastRay({}, {1, 0}, 100).value().distance, 3);
    const auto isBox = [](const Collider& shape) { return shape.GetNode().Name() == "Box"; };
    EXPECT_EQ(CastRay({}, {1, 0}, 100, isBox).value().point, Vector2(6, 0));
    EXPECT_FALSE(CastRay({}, {-1, 0}, 100));
    EXPECT_FALSE(CastRay({}, {1, 0}, 2.9f));
}

}  // namespace
