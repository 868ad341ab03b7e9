/*
 * Builds small node trees, from templates written in the tests or with AddWitness, lets frames or
 * seconds pass, and checks what happened and in which order. Witness components and NoteAfter
 * routines write lines into one diary for the run, and TakeNotes hands these over and empties it.
 * So an expectation covers only what was noted since the last TakeNotes. Failures inside routines
 * and templates are gathered in a similar way and read with TakeFailures.
 */
#include <fstream>

#include "engine/scene/ComponentTypes.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Diary {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    PerRun<Diary>().lines.push_back(std::move(line));
}

std::vector<std::string> TakeNotes() {
    return std::exchange(PerRun<Diary>().lines, {});
}

/// Notes its hooks, and destroys its node inside the one that `diesIn` names.
class Witness final : public Component {
public:
    // These names are the attributes a template may set on a Witness; one that is not listed, such
    // as colour, makes the build fail.
    void Fields(auto& field) {
        field("diesIn", diesIn);
        field("label", label);
        field("friends", friends);
        field("color", color);
    }

    void Hear() { Saw("hear"); }

    std::string diesIn;
    std::string label;
    std::vector<Ref<Witness>> friends;
    Color color;
    int fixedSteps = 0;

private:
    void OnCreate() override { Saw("create"); }
    void OnEnable() override { Saw("enable"); }
    void OnStart() override { Saw("start"); }
    void OnFixedStep() override { ++fixedSteps; }
    void OnDisable() override { Saw("disable"); }
    void OnDestroy() override { Saw("destroy"); }

    // The line is noted first, so that a hook that destroys the node still shows. Destroying comes
    // last, since nothing of this component may be touched after it. When diesIn is "destroy", the
    // call comes from inside the destruction itself, which must not run the hooks a second time.
    void Saw(const std::string& hook) {
        Note(label + hook);
        if (hook == diesIn) GetNode().DestroyNow();
    }
};

// Both parameters are taken by value: the coroutine keeps its own copies while it waits, when the
// caller's temporaries are long gone.
Routine NoteAfter(Wait wait, std::string line) {
    co_await wait;
    Note(line);
}

class SceneTest : public EngineTest {
protected:
    SceneTest() { ComponentTypes::Add<Witness>("Witness"); }

    // The component is created and enabled before it has its label, so those lines are thrown away
    // here. Its "start" is still to come, in the first frame that passes.
    static Ref<Witness> AddWitness(std::string label = {}) {
        Ref<Witness> witness = Node::Create("Node")->AddComponent<Witness>();
        witness->label = std::move(label);
        TakeNotes();
        return witness;
    }
};

TEST_F(SceneTest, HooksFollowTheNodesLife) {
    const Ref<Node> root = Build(R"(<Node><Node name="Child" active="false"><Witness/></Node></Node>)");
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // Until now the inactive child has had no hook at all, not even create. Activating it runs
    // create and enable at once, while start waits for a frame.
    root->Child(0)->SetActive(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("create", "enable"));
    StepFrames(2);
    root->SetActive(false);
    root->SetActive(true);
    root->Destroy();
    // Destroy leaves the node alive until the next frame has passed, unlike DestroyNow.
    EXPECT_TRUE(root);
    StepFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "disable", "enable", "disable", "destroy"));
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, ANodeMayDestroyItselfInsideAnyHook) {
    for (const std::string hook : {"create", "enable", "start", "disable", "destroy"}) {
        // The second witness must survive the first one's hook or go down with it in order. Its
        // label makes its last line "2destroy", which the count below does not include.
        const Ref<Node> node = Build(fmt::format(R"(<Node><Witness diesIn="{}"/><Witness label="2"/></Node>)", hook));
        StepFrames();
        // For create, enable and start the node is gone by now; for the other two hooks it is this
        // call that sets them off.
        if (node) node->DestroyNow();
        StepFrames();
        EXPECT_FALSE(node) << hook;
        EXPECT_EQ(std::ranges::count(TakeNotes(), "destroy"), 1) << hook;
    }
}

TEST_F(SceneTest, EventsRunOverASnapshotButNeverCallTheDead) {
    const Ref<Witness> removed = AddWitness("removed "), dead = AddWitness("dead "), added = AddWitness("added ");
    Event<int> event;
    // Added first, so that it changes the list while a call is under way. In event(1), removed is
    // still called from the snapshot, dead is passed over because it is gone, and added has to
    // wait. In event(2), added is called once, although this listener adds it again meanwhile.
    event.Add([&] {
        event.Remove(removed.Get(), &Witness::Hear);
        event.AddOnce({added.Get(), &Witness::Hear});
        if (dead) dead->GetNode().DestroyNow();
    });
    event.Add(removed.Get(), &Witness::Hear);
    event.Add(dead.Get(), &Witness::Hear);

    event(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("dead disable", "dead destroy", "removed hear"));
    event(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("added hear"));
}

TEST_F(SceneTest, AFrozenCourtStopsOnlyScaledTime) {
    const Ref<Witness> owner = AddWitness();
    StepSeconds(1);
    EXPECT_EQ(owner->fixedSteps, 50);
    TakeNotes();

    // At scale 0 no scaled time passes and so no fixed step comes, while frames and real seconds
    // go on.
    Time::SetScale(0);
    owner->Run(NoteAfter(Seconds(0.1f), "scaled"));
    owner->Run(NoteAfter(NextFixedStep(), "fixed"));
    owner->Run(NoteAfter(RealSeconds(0.1f), "real"));
    owner->Run(NoteAfter(Frames(2), "frames"));
    StepSeconds(0.1);
    EXPECT_THAT(TakeNotes(), ElementsAre("frames", "real"));
    Time::SetScale(0.5f);
    // At half speed 0.19 seconds are 0.095 scaled ones: enough for a fixed step, of which 50 make
    // a second, but short of the 0.1 that "scaled" waits for. One more frame takes it past that.
    StepSeconds(0.19);
    EXPECT_THAT(TakeNotes(), ElementsAre("fixed"));
    StepFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("scaled"));
}

Routine StopEverything(Ref<Component> owner) {
    co_await NoteAfter(NextFrame(), "inner");
    // This stops the running routine too, but it carries on to its next co_await and is not
    // resumed from there.
    owner->StopRoutines();
    Note("rest of the slice");
    co_await NextFrame();
    Note("too late");
}

TEST_F(SceneTest, ARoutineThatStopsItsOwnerFinishesItsSlice) {
    const Ref<Witness> owner = AddWitness();
    const RoutineHandle handle = owner->Run(StopEverything(owner));
    // It waits for the same frame but was started second, so it is stopped before its turn and
    // notes nothing.
    owner->Run(NoteAfter(NextFrame(), "sibling"));
    StepFrames(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "inner", "rest of the slice"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, RoutinesDieWithDeactivation) {
    const Ref<Witness> owner = AddWitness();
    const RoutineHandle handle = owner->Run(NoteAfter(NextFrame(), "late"));
    owner->GetNode().SetActive(false);
    owner->GetNode().SetActive(true);
    EXPECT_FALSE(handle.IsRunning());
}

// Waits a frame first, so that the failure arises while routines are being resumed and not inside
// Run.
Routine UseNothing() {
    co_await NextFrame();
    Ref<Node>()->SetActive(true);
}

TEST_F(SceneTest, AFailureCostsOnlyItsOperation) {
    const Ref<Witness> owner = AddWitness();
    owner->Run(UseNothing());
    owner->Run(NoteAfter(NextFrame(), "next"));
    StepFrames();
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("empty Ref<Node>")));
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "next"));
}

TEST_F(SceneTest, ClonesReferToTheirOwnPartsAndShareTheRest) {
    const Ref<Node> root = Build(R"(
        <Node>
          <Node name="Cell"><Witness friends="Inner, /Outer"/><Node name="Inner"><Witness/></Node></Node>
          <Node name="Outer"><Witness/></Node>
        </Node>)");
    // Inner lies within Cell, so the clone refers to its own copy; /Outer is looked up from the
    // root and lies outside, so both refer to the same node.
    const Ref<Node> clone = root->Find("Cell")->Clone(root);
    EXPECT_THAT(clone->GetComponent<Witness>()->friends,
                ElementsAre(clone->Require<Witness>("Inner").Get(), root->Require<Witness>("Outer").Get()));
}

TEST_F(SceneTest, AnchorsAndFlipsPlaceNodes) {
    const Ref<Node> root = Build(R"(
        <Node size="400 200" at="10 0" rotation="0 180 0">
          <Node name="Corner" anchor="top-right" at="-20 -20" size="40 40"/>
          <Node name="Bar" anchor="stretch-bottom" margin="10 0 30 0" size="0 50" pivot="0 0"/>
        </Node>)");
    // The parent's top right corner is at (200, 100) from its centre, and at="-20 -20" makes that
    // (180, 80). The half turn about y mirrors x to -180, and the parent itself stands at 10.
    EXPECT_EQ(root->Find("Corner")->Position(), Vector3(10 - 180, 80, 0));
    // With its pivot at the lower left, the bar starts at -200 + 10 = -190 and -100. Its width is
    // 400 less the margins of 10 and 30.
    EXPECT_EQ(root->Find("Bar")->LocalPosition(), Vector3(-190, -100, 0));
    EXPECT_EQ(root->Find("Bar")->Size(), Vector2(360, 50));

    const Ref<Node> corner = root->Find("Corner");
    // The parent changes but the place in the world does not, so the local position has to be
    // worked out anew.
    corner->SetParent(root->Find("Bar"), Keep::World);
    EXPECT_EQ(corner->Position(), Vector3(10 - 180, 80, 0));
}

TEST_F(SceneTest, IncludesAreFilledInAndChanged) {
    const Ref<Node> root = Build(R"(
        <Node>
          <Repeat index="day" from="1" to="2">
            <Node name="Day${day}" size="8 8">
              <Include template="./engine/content/Cell" label="day ${day}"/>
              <Node name="Mark" active="true"><Witness color="sun 0.5"/></Node>
            </Node>
          </Repeat>
        </Node>)");
    const Ref<Node> day = root->Find("Day2");
    // One child and not two: the Mark written here changes the Mark that the included template
    // brings, instead of standing beside it. The same holds for its Witness, which has the label
    // from the template and the colour from here.
    ASSERT_EQ(day->ChildCount(), 1);
    EXPECT_EQ(day->Size(), Vector2(8, 8));
    EXPECT_EQ(day->Pivot(), Vector2(0, 1));

    const Ref<Witness> mark = day->Require<Witness>("Mark");
    EXPECT_TRUE(mark->IsActiveAndEnabled());
    EXPECT_EQ(mark->label, "day 2");
    EXPECT_EQ(mark->color.a, 0.5f);
    EXPECT_THAT(mark->friends, ElementsAre(mark.Get()));
}

TEST_F(SceneTest, BadTemplatesNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "unknown component <Nonsense>"},
        {R"(<Witness colour="sun"/>)", "no field colour"},
        {R"(<Witness color="mud"/>)", "color: \"mud\" is not a colour"},
        {R"(<Witness friends="Nobody"/>)", "there is no node Nobody"},
        {R"(<Node at="1 two"/>)", "at: \"two\" is not a number"},
        {R"(<Node style="Lost"/>)", "unknown style Lost"},
        {R"(<Node name="${lost}"/>)", "unknown parameter lost"},
        {R"(<Include template="Lost"/>)", "there is no Lost.prefab"},
        {R"(<Include template="./engine/content/Cell"/>)", "needs the attribute label"},
        {"<Node", ""},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_FALSE(Guarded([text = line] { Build(fmt::format("<Node>\n{}</Node>", text)); }));
        EXPECT_THAT(TakeFailures(), ElementsAre(AllOf(HasSubstr("tests/Inline.prefab:2: "), HasSubstr(reason))));
    }
}

TEST_F(SceneTest, NoPathLeadsOutOfTheContent) {
    EXPECT_TRUE(Content::Locate("Assets/Content.asset"));
    EXPECT_FALSE(Content::Locate("Assets/../CMakeLists.txt"));
    EXPECT_FALSE(Content::Locate("/etc/passwd"));
}

// What was found is kept, but what was missing is looked for again.
TEST_F(SceneTest, AFileThatComesAfterItWasMissedIsFound) {
    const std::string path = "tests/engine/Late.prefab";
    // Three steps up from the located file: its name, Assets, and the folder that holds Assets.
    const std::filesystem::path content =
        std::filesystem::path(*Content::Locate("Assets/Content.asset")).parent_path().parent_path().parent_path();
    const std::filesystem::path file = content / "built" / path;
    // A file left by a run that was broken off would spoil the first lookup. Removing one that is
    // not there is no error.
    std::filesystem::remove(file);
    EXPECT_FALSE(Content::Locate(path));
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before it is looked up and read.
    std::ofstream(file) << R"(<Node><Node name="Late"/></Node>)";
    EXPECT_EQ(Content::Locate(path), file.string());
    EXPECT_EQ(Build(fmt::format(R"(<Node><Include template="{}"/></Node>)", path))->Child(0)->Name(), "Late");
    std::filesystem::remove(file);
}

}  // namespace
