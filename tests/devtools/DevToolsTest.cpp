/*
 * Drives the developer windows with fed keys and taps, then judges them by label texts, log lines
 * and profile values. The fixture's helpers step frames after each input, so the checks that
 * follow see the game's reaction. Two later tests work on a state machine and a text reader
 * directly, without opening a window. WasLogged searches the whole of logLines, so a match doesn't
 * tell which step wrote the line.
 */
#include "data/GameConfigMgr.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "devtools/demos/Probes.h"
#include "devtools/demos/ReadText.h"
#include "devtools/fsm/FSMDemo.h"
#include "devtools/fsm/ParameterManager.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "services/analytics/ICMgr.h"
#include "support/GameTest.h"

using namespace Kestova;
using namespace MKBasic::FSM;
using testing::ElementsAre;

namespace {

class DevToolsTest : public GameTest {
protected:
    // Follows MyRoleData anew on each call, so checks after the clear don't rest on a reference
    // taken before it.
    static PlayerData& Profile() { return *UserData::Instance().MyRoleData; }
    static std::string TextOf(std::string_view path) {
        return Scene::Find(path)->GetComponentInChildren<Text>()->GetText();
    }

    void PressKey(const std::string& key) {
        for (const bool down : {true, false}) {
            Input::FeedKey(key, down);
            StepFrames();
        }
    }

    void Open(std::string_view name) {
        Windows().CreateUIByPath(fmt::format("Assets/Games/Kestova/Prefabs/UI/{}.prefab", name));
        StepFrames(2);
    }

    bool WasLogged(std::string_view words) const {
        return std::ranges::any_of(logLines, [&](const std::string& line) { return Contains(line, words); });
    }

    // The ASSERT returns from this helper alone, so after a timeout the calling test still goes
    // on. The second stepped at the end leaves time for the play result, which both callers check
    // at once.
    void WatchAdvert() {
        ASSERT_TRUE(StepUntil([] { return Scene::Find("UIHouseAdvert/Collect"); }, 60));
        StepSeconds(0.5);
        Tap("UIHouseAdvert/Collect");
        StepSeconds(1);
    }
};

TEST_F(DevToolsTest, TheCheatWindowOpensOnlyForDevelopersAndChangesTheProfile) {
    PressKey("tab");
    EXPECT_FALSE(Scene::Find("UIWG"));
    GameConfigMgr::GameMainConfig().testInput = true;
    UserData::Instance().goodsDatas.AddGoods(11, 3);
    PressKey("tab");
    EXPECT_EQ(TextOf("UIWG/Wristband"), "[Wristband:3]");
    EXPECT_EQ(TextOf("UIWG/Confront"), "[Confront:0]");

    Profile().curRoleKind.SetValue(10000);
    // The order matters. 100 gold comes off after 10000 is added, leaving 9900, but the coupons
    // are reduced while there are none, so ending on 10000 shows that the balance didn't go below
    // zero.
    for (const char* cheat : {"+10000 gold", "-100 gold", "-100 coupons", "+10000 coupons", "+1 star", "+1 star",
                              "-1 star", "+200 player experience", "+10000 role experience"}) {
        Tap(cheat);
    }
    EXPECT_EQ(Profile().playerGold.Value(), 9900);
    EXPECT_EQ(Profile().playerCoupon.Value(), 10000);
    EXPECT_EQ(Profile().gradingLevel.Value(), 3) << "the lowest tier loses no star";
    EXPECT_GT(Profile().level.Value(), 1);
    EXPECT_GT(GrowSysHelper::GetRoleLvInfo(Profile().GrowupData, 20000).lv, 0);

    Tap("Clear all data");
    EXPECT_EQ(Profile().playerGold.Value(), 0);
    EXPECT_EQ(UserData::Instance().GetProbationSkin(20000)->kind.Value(), 20000);
    PressKey("tab");
    EXPECT_FALSE(Scene::Find("UIWG"));
    PressKey("tab");
    EXPECT_FALSE(Scene::Find("UIWG/Wristband"));
}

TEST_F(DevToolsTest, TheAdvertPanelAndTheDemoEachLoadAndPlayARule) {
    Open("UIADText");
    Tap("Load1");
    ASSERT_TRUE(StepUntil([&] { return WasLogged("加载结果:1 --------------- "); }));
    Tap("Play1");
    WatchAdvert();
    EXPECT_TRUE(WasLogged("播放结果:1 --------------- "));
    Tap("UIADText/Close");

    Open("UIDemos");
    Tap("Rule0");
    ASSERT_TRUE(StepUntil([] { return TextOf("Rule0") == "Play:0"; }));
    // One button loads at the first tap and plays at the second, so this tap has to wait for the
    // Play:0 text.
    Tap("Rule0");
    WatchAdvert();
    EXPECT_TRUE(WasLogged("OnPlayResult:0|"));
    EXPECT_EQ(TextOf("Rule0"), "Load:0");
}

TEST_F(DevToolsTest, TheAnalyticsDemoReachesOurBackendWithAllButItsLastEvent) {
    using namespace InformationCollection;
    struct Recorder : ICMgrBase {
        IcSdkEnum GetIcSdkEnum() const override { return IcSdkEnum::QUV; }
        void SendEvent(const std::string& key) override { keys.push_back(key); }
        void SendEvent(const std::string& key, const std::string&) override { SendEvent(key); }
        void SendEvent(const std::string& key, const EventValues&) override { SendEvent(key); }
        void BuyEvent(const std::string& key, float, CurrencyEnum) override { SendEvent(key); }

        std::vector<std::string> keys;
    };
    // With the list emptied, the recorder is the sole receiver. The cast below holds because
    // emplace_back returns the pointer just added, and the list keeps the object alive.
    ICMgr::Creat().ICBases.clear();
    const auto& recorder = static_cast<Recorder&>(*ICMgr::Creat().ICBases.emplace_back(std::make_unique<Recorder>()));
    Open("UIDemos");
    Tap("Analytics");
    EXPECT_THAT(recorder.keys, ElementsAre("Start", "LoginTime", "车", "GameOver", "GameTime"));
}

TEST_F(DevToolsTest, HoldingSpacePausesTheDemoMachineAndShakesTheBall) {
    Open("UIDemos");
    const StateMachine& machine = Scene::Find("UIDemos")->GetComponent<FSMDemo>()->mach;
    // The key is down for one frame, which the machine's tick misses; the five-second hold below
    // is seen.
    PressKey("space");
    StepSeconds(1);
    EXPECT_FALSE(WasLogged("进入游戏暂停状态")) << "a tap between two ticks";

    Input::FeedKey("space", true);
    StepSeconds(5);
    EXPECT_EQ(machine.Current->StateName, "暂停状态");
    const float offset = glm::length(Scene::Find("Shaken/Ball")->LocalPosition());
    EXPECT_TRUE(offset > 0 && offset <= 0.201f) << offset;
    Input::FeedKey("space", false);
    StepSeconds(0.6);
    EXPECT_EQ(machine.Current->StateName, "启动状态");
}

TEST_F(DevToolsTest, ATransitionFromAnyStateLeavesTheCurrentOne) {
    std::vector<std::string> steps;
    State idle("idle"), busy("busy"), hurt("hurt");
    StateMachine machine("machine");
    // Adding idle a second time must not register it twice, or the loop below would attach its
    // handlers twice and "exit idle" would appear twice.
    for (State* state : {&idle, &busy, &hurt, &idle}) machine.AddState(*state);
    for (const Ref<State>& state : machine.AllStates) {
        state->OnStateExit.Add([&steps, state] { steps.push_back("exit " + state->StateName); });
        state->OnStateUpdate.Add([&steps, state] { steps.push_back(state->StateName); });
    }
    ParameterManager& parameters = ParameterManager::Instance();
    Transition start(idle, busy, [] { return true; });
    // Built with idle as its source, yet as an any-state transition it must also fire from busy.
    Transition hit(idle, hurt, [&] { return parameters.GetInt("hits") == 1; });
    idle.AddTransition(start);
    machine.AddAnyStateTransition(hit);
    // Starting must throw while no StateUpdate exists; the same call succeeds once Ticker carries
    // one.
    EXPECT_THROW(machine.MachineStart(), Failure);

    Node::Create("Ticker")->AddComponent<StateUpdate>();
    machine.MachineStart();
    // Setting a parameter that was never added only logs a message, so the first frame still goes
    // from idle to busy. After AddInt makes hits 1, the second frame goes from busy to hurt.
    parameters.SetInt("hits", 1);
    EXPECT_TRUE(WasLogged("没有名称为hits的int参数,请先添加"));
    StepFrames();
    parameters.AddInt("hits", 1);
    StepFrames();
    EXPECT_THAT(steps, ElementsAre("exit idle", "busy", "exit busy", "hurt"));
}

TEST_F(DevToolsTest, NotesAreReadBackAndAnAddressIsMapped) {
    const TemporaryFolder folder;
    const Ref<ReadText> notes = Node::Create("Notes")->AddComponent<ReadText>();
    notes->txtPath = folder.Path() / "notes.txt";
    EXPECT_THROW(notes->GetmytxtList(), Failure);
    // Each call must append: if it replaced the file, only the last line would be read back.
    for (const char* line : {"one", "踢球"}) ReadText::WriteIntoTxt(line, notes->txtPath);
    EXPECT_THAT(notes->GetmytxtList(), ElementsAre("one", "踢球"));

    NewBehaviourScript::ssss("127.0.0.1");
    EXPECT_TRUE(WasLogged("::ffff:127.0.0.1"));
}

}  // namespace
