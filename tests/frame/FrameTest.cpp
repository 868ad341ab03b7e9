/*
 * Exercises the shared services of a running game: state changes, the registry, toasts and
 * windows, events, sound, delayed calls and logging. These tests move time on by hand and then
 * look at what has happened, so a step between two calls, or the lack of one, is part of the case.
 * Some checks rely on a Ref turning false once its object is destroyed. The last tests, on state
 * machines, pools, text helpers and XML, use plain TEST and no fixture.
 */
#include <thread>

#include "app/GameRun.h"
#include "data/UIPathDefine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "frame/config/XmlTool.h"
#include "frame/entry/TNMain.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/Util.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "frame/log/XDebug.h"
#include "frame/patterns/ObjectPool.h"
#include "frame/patterns/StateMachine.h"
#include "frame/windows/UISimpleMsg.h"
#include "support/GameTest.h"

using namespace MKBasic::Common;
using testing::ElementsAre;
using Tonnel::Core::GameMainKestova;
using Tonnel::Main::TNMain;

namespace {

using FrameTest = GameTest;

TEST_F(FrameTest, TheSceneRootIsFiledAndAHandlerMayChangeTheStateAgain) {
    using enum TNMain::GameState;
    TNMain& entry = *TNMain::Instance;
    EXPECT_EQ(entry.DataCenter->Get<GameMainKestova>("Kestova"), GameMainKestova::Ins);

    std::vector<TNMain::GameState> previous;
    entry.OnGameStateChange = [&](TNMain::GameState from, TNMain::GameState to) {
        previous.push_back(from);
        if (to == Hall) entry.SetCurGameState(LocalGame);
    };
    for (const TNMain::GameState state : {Hall, LocalGame, Login}) entry.SetCurGameState(state);
    // Hall reports FirstLogin, and so does the change made inside the handler, because Hall is not
    // yet the current state while the handler runs. The loop's own LocalGame then changes nothing,
    // and Login reports LocalGame.
    EXPECT_THAT(previous, ElementsAre(FirstLogin, FirstLogin, LocalGame));
}

TEST_F(FrameTest, TheRegistryTellsOnlyOfRealChangesAndTheRunningGameIsNotLoadedAgain) {
    using Tonnel::Core::DataCenter;
    DataCenter registry;
    std::vector<std::string> heard;
    registry.OnChange.Add([&](const std::string& key, const Ref<Object>& value, DataCenter::ChangeType type) {
        heard.push_back(fmt::format("{} {} {}", key, static_cast<int>(type), value.As<Node>()->Name()));
    });
    const Ref<Node> first = Node::Create("first");
    const Ref<Node> second = Node::Create("second");
    registry.Set("k", first);
    registry.Set("k", first);
    registry.Set("k", second);
    registry.Remove("absent");
    registry.Remove("k");
    registry.Set("k", first);
    registry.Clear();
    registry.Set("k", second);
    // Type 0 is an added key, 1 a replaced value and 2 a removal, which passes the value taken
    // out. Setting the same node twice and removing an absent key are silent. Clear announces
    // nothing and drops the listener too, so the last Set goes unheard.
    EXPECT_THAT(heard, ElementsAre("k 0 first", "k 1 second", "k 2 second", "k 0 first"));
    EXPECT_EQ(registry.Get<Node>("k"), second);
    EXPECT_FALSE(registry.Get<Node>("absent"));
    EXPECT_THROW(registry.Get<Camera>("k"), Failure);

    const Ref<GameMainKestova> root = GameMainKestova::Ins;
    TNMain::Instance->GameCenter->SwitchGame("Kestova");
    StepSeconds(1);
    // This would be false had the root been destroyed; the next check would fail had another one
    // taken its place.
    EXPECT_TRUE(root);
    EXPECT_EQ(GameMainKestova::Ins, root);
}

// Drawn, the overlay waits for the pictures that it reads ahead, and the tables are read meanwhile and not again.
TEST_F(FrameTest, ADrawnLoadingOverlayReadsTheTablesBeforeTheGameIsBuilt) {
    Restart();
    Scene::Load(GameRun::FirstScene);
    DrawList picture;
    bool wereReadFirst = false;
    ASSERT_TRUE(StepUntil([&] {
        picture.Build();
        const Tonnel::Core::GameCenter& loading = *TNMain::Instance->GameCenter;
        // Latched, because the state looked for is a passing one: it ends as soon as Assets is
        // filled, well before the loop does.
        wereReadFirst = wereReadFirst || (loading.AreTablesRead && !loading.Assets);
        return Tonnel::Core::GameCenter::IsLoadGameOver;
    }));
    EXPECT_TRUE(wereReadFirst);
    EXPECT_TRUE(TNMain::Instance->GameCenter->AreTablesRead);
    EXPECT_NE(Util::LoadLibrary(3002), "");
}

TEST_F(FrameTest, ToastsAreCappedClosedAndReusedWithoutTheirOldTweens) {
    const Ref<UISimpleMsg> first = Windows().ShowSimpleMsg("金币不足", 2);
    StepSeconds(3.5);
    const Ref<UISimpleMsg> second = Windows().ShowSimpleMsg("金币不足", 2);
    // Two toasts are still up, which is the limit passed in, so the third request gets an empty
    // reference.
    EXPECT_FALSE(Windows().ShowSimpleMsg("金币不足", 2));
    EXPECT_FALSE(Windows().ShowSimpleMsg(""));

    first->Close();
    EXPECT_EQ(Windows().ShowSimpleMsg("again"), first);
    // A toast stays up for about 4 seconds. The reused one had already run 3.5 of them, so a tween
    // left from its first showing would hide it after 0.5 seconds; being active at 3.9 and gone at
    // 4.1 shows that the time began anew.
    StepSeconds(3.9);
    EXPECT_TRUE(first->GetNode().IsActive());
    StepSeconds(0.2);
    EXPECT_FALSE(first->GetNode().IsActive());

    const Ref<UISimpleMsg> forced = Windows().ShowSimpleMsg("forced");
    Windows().CloseAll(true);
    // Asked for with no frame in between; a step before this line would miss the moment at which
    // the closed toast could still be handed out.
    const Ref<UISimpleMsg> next = Windows().ShowSimpleMsg("next");
    StepFrames();
    EXPECT_FALSE(forced);
    EXPECT_TRUE(next) << "a forced close must not leave the doomed toast in the cache";
}

TEST_F(FrameTest, AsynchronousOpensShareOneWindowAndSurviveAMissingTemplate) {
    std::vector<Ref<Node>> answers;
    const auto note = [&](const Ref<Node>& window) { answers.push_back(window); };
    // The second round shows that a failed load does not block its path: the same request is
    // answered again, with null.
    for (int round = 0; round < 2; ++round) {
        Windows().CreateUIByPathAsync("Assets/Lost.prefab", note);
        StepFrames();
    }
    Windows().CreateUIByPathAsync(UIPathDefine::UIMessageBox, note, false);
    // Made before a frame is stepped, so it comes while the first request is still open. Both
    // callers must get the same box.
    Windows().CreateUIByPathAsync(UIPathDefine::UIMessageBox, note, false);
    StepFrames();
    Node* const box = Scene::Find("TopUI/UIMessageBox");
    ASSERT_TRUE(box);
    EXPECT_THAT(answers, ElementsAre(nullptr, nullptr, box, box));
}

TEST_F(FrameTest, EventsCarryTheirBagAndTheCaptionHasItsOwnName) {
    std::vector<int> chairs;
    EventManager::RegisterEvent(EventKey::Game_Effect_EffectUltimateText,
                                [&](const EventMessageArgs& args) { chairs.push_back(args.GetMessage<int>("chair")); });
    // Nobody listens to this key, which is harmless. Were the two keys equal, the handler would
    // add a 0 in front of the 1.
    EventManager::PostEvent(EventKey::Game_Guide_OverEventCallBack);
    EventManager::PostEvent(EventKey::Game_Effect_EffectUltimateText, {"chair", 1});
    // Without a bag the handler still runs, and the missing "chair" reads as 0.
    EventManager::PostEvent(EventKey::Game_Effect_EffectUltimateText);
    EXPECT_THAT(chairs, ElementsAre(1, 0));
    // A value of another type is an error, not a default, and it travels through PostEvent to the
    // poster.
    EXPECT_THROW(EventManager::PostEvent(EventKey::Game_Effect_EffectUltimateText, {"chair", 1.5f}), Failure);
}

TEST_F(FrameTest, SoundsShareOrTakeSourcesAndAFadeDoesNotStopAReplay) {
    const std::string music = "Assets/Games/Kestova/Audio/HallMusic.wav";
    const Ref<AudioMgr> audio = AudioMgr::Create(GameMainKestova::Ins->Assets);
    audio->SetVoice(AudioType::back, 0.25f);
    audio->Play(music, true, PlayType::OnlyOne, AudioType::back);
    audio->Stop(music, 1);
    StepSeconds(0.5);
    audio->Play(music, true, PlayType::OnlyOne, AudioType::back);
    // The fade would have ended 1 second after Stop, and now 1.5 have passed. The replay must have
    // cancelled it and brought back the full 0.25.
    StepSeconds(1);
    ASSERT_EQ(audio->GetAllAS(music).size(), 1);
    EXPECT_EQ(audio->GetAllAS(music)[0].mAS->volume, 0.25f);

    audio->Play(music, false, PlayType::NoLimit, AudioType::effect);
    EXPECT_EQ(audio->GetAllAS(music).size(), 2);
    audio->Stop(music, 0.1f);
    StepSeconds(0.2);
    audio->ClearNoUse();
    EXPECT_THAT(audio->GetAllAS(music), testing::IsEmpty());

    // The source that the clip was bound to first is the one it keeps, whatever the order of the pool.
    const std::string match = "Assets/Games/Kestova/Audio/MatchMusic.wav";
    audio->Play(music, true, PlayType::NoLimit, AudioType::back);
    audio->Play(match, true, PlayType::NoLimit, AudioType::back);
    audio->Stop(music, 0);
    StepSeconds(0.1);
    audio->Play(match, true, PlayType::NoLimit, AudioType::effect);
    ASSERT_EQ(audio->GetAllAS(match).size(), 2);
    const AudioMgr::MAudioSource kept = audio->GetAS(match, PlayType::OnlyOne, AudioType::effect);
    // The second play took the source that the other clip had freed, which comes earlier in the
    // pool. The first binding is therefore at index 1, and it keeps its type although the request
    // names another.
    EXPECT_EQ(kept.mAS, audio->GetAllAS(match)[1].mAS);
    EXPECT_EQ(kept.aType, AudioType::back);
}

TEST_F(FrameTest, OnlyAWaitForNoFramesActsAtOnce) {
    std::string order;
    WaitForTheDelay::WaitTime(*TNMain::Instance, 0, [&] { order += "time "; });
    WaitForTheDelay::WaitFrame(*TNMain::Instance, 0, [&] { order += "frames "; });
    WaitForTheDelay::WaitRealTime(*TNMain::Instance, 0, [&] { order += "stopped "; }).Stop();
    StepFrames();
    // A wait of 0 frames runs inside the call, while a wait of 0 seconds runs in the next step,
    // hence the reversed order. The third was stopped before that step and never runs.
    EXPECT_EQ(order, "frames time ");
}

TEST_F(FrameTest, ADelayedChangeOfANodeThatHasGoneIsDropped) {
    const Ref<Node> kept = Node::Create("Kept");
    const Ref<Node> doomed = Node::Create("Doomed");
    Util::WaitDestory(doomed, 0.5f);
    for (const Ref<Node>& node : {kept, doomed}) Util::WaitSetActive(node, false, 1);
    StepSeconds(0.6);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(kept->IsActive());
    // Brings the clock to 1.2 seconds, past both changes due at 1. The one for the destroyed node
    // must pass without an error.
    StepSeconds(0.6);
    EXPECT_FALSE(kept->IsActive());
}

TEST_F(FrameTest, AReferenceLayoutIsStretchedOverTheRealCanvas) {
    Screen::SetSize({1024, 768});
    StepFrames();
    const Ref<Node> layout = Build(R"(<Node size="1366 768" scale="0.5"><ScalerAdaptive/></Node>)");
    const Vector2 covered = layout->Size() * Vector2(layout->LocalScale());
    // At 1024 pixels for 1366 units of width, the 768 pixels of height make 768 * 1366 / 1024 =
    // 1024.5 units. Half of that is expected because of the node's scale of 0.5.
    EXPECT_LT(glm::distance(covered, Vector2(1366, 1024.5f) / 2.0f), 1);
}

TEST_F(FrameTest, AnyThreadMayLogOnAnActiveChannel) {
    logLines.clear();
    XDebug::SetLogActive(0x10000);
    std::jthread socket([] { XDebug::LogFormat(LogChannel::Messages, "{} bytes", 4); });
    XDebug::AddKeyInfo(0x10000, "message");
    XDebug::Log("hello", 0x10000);
    XDebug::LogError("unheard", LogChannel::Errors);
    // Joined before the channels are switched off and the lines compared, or the thread's line
    // could be missing. The two threads may finish in either order, so the comparison ignores it.
    socket.join();
    XDebug::SetLogActive(0);
    EXPECT_THAT(logLines, testing::UnorderedElementsAre("[NoName]4 bytes", "[message]hello"));
}

TEST(Patterns, AStateIsEnteredOnceAndAPoolKeepsToItsLimit) {
    struct Counted : StateBase<int> {
        using StateBase::StateBase;
        void OnEnter() override { ++entries; }
        int entries = 0;
    };
    StateMachine<int> machine;
    const auto state = std::make_shared<Counted>(1);
    machine.AddState(state);
    // The repeated 1 does not enter the state again, and the unknown 2 leaves the machine where it
    // was.
    for (const int id : {1, 1, 2}) machine.GoState(id);
    EXPECT_EQ(state->entries, 1);
    EXPECT_EQ(machine.StateId(), 1);

    struct Noted : StateBase<int> {
        Noted(int id, std::string& log) : StateBase(id), log(log) {}
        void OnEnter() override { log += fmt::format("enter {} ", Id); }
        void OnEnd() override { log += fmt::format("end {} ", Id); }
        std::string& log;
    };
    std::string log;
    StateMachine<int> noted;
    for (const int id : {3, 4}) noted.AddState(std::make_shared<Noted>(id, log));
    noted.GoState(3);
    noted.RemoveState(4);
    EXPECT_EQ(noted.StateId(), 3);
    // Removing the current state drops the machine to id 0 without calling OnEnd. The state is
    // then unknown, so going back to 3 has no effect.
    noted.RemoveState(3);
    noted.GoState(3);
    EXPECT_EQ(noted.StateId(), 0);
    EXPECT_EQ(log, "enter 3 ");

    std::function<void(int)> later;
    ObjectPool<int> slow([&](auto receiver) { later = receiver; }, nullptr);
    EXPECT_EQ(slow.Get(), 0) << "a creator that answers later leaves Get with none";
    // This answer comes too late for Get and is not passed on: the next caller receives 6, not 5.
    later(5);
    int received = 0;
    slow.GetAsync([&](int value) { received = value; });
    later(6);
    EXPECT_EQ(received, 6);
    EXPECT_EQ(slow.Get(), 0) << "what was made for a caller is not kept idle";

    std::vector<int> destroyed;
    PoolManager<char, int> pools([](char key, const auto& done) { done(key); },
                                 [&](char, int value) { destroyed.push_back(value); });
    pools.SetMaxLimit(2);
    for (const int value : {1, 2, 3}) pools.Add('a', value);
    EXPECT_EQ(pools.Get('a'), 1);
    EXPECT_EQ(pools.Get('b'), 'b');
    pools.ClearAll();
    // With a limit of 2, the 3 is destroyed as it is added. Get hands out the oldest value, 1, and
    // ClearAll destroys the 2 that is left. The value made for 'b' was handed out, so it is not
    // among them.
    EXPECT_THAT(destroyed, ElementsAre(3, 2));
}

TEST(Util, ReadsAndWritesTheTablesSyntaxes) {
    constexpr int64_t Minute = 60 * Util::TicksPerSecond;
    // Times are in ticks: the odd 5 are dropped, a negative span of 90 seconds reads like a
    // positive one, and 1565 minutes split into 1 day, 2 hours and 5 minutes. RemoveNumber takes
    // full-width digits as well.
    const std::pair<std::string, std::string> cases[] = {
        {Util::ConfigToColorStr("[#00ff00-ok] and [#00ff00-ok-]"),
         "<color=#00ff00>ok</color> and <color=#00ff00>ok</color>"},
        {Util::GetBracket("[[a][]x]").at(1), "x"},
        {Util::GetTimeStr_Min(45 * Minute + 5), "45分"},
        {Util::GetTimeStr_Sec(-Minute * 3 / 2), "1分30秒"},
        {Util::GetTimeStr_Sec((26 * 60 + 5) * Minute), "1天2时5分"},
        {Util::IntToRoman(1994), "MCMXCIV"},
        {Util::RemoveNumber("Leisure_1２"), "Leisure_"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // A lone number gives the zero vector and parts beyond the second are ignored, but an empty
    // part throws.
    EXPECT_EQ(Util::StrToV2("3"), Vector2());
    EXPECT_EQ(Util::StrToV2("3/4/5"), Vector2(3, 4));
    EXPECT_THROW(Util::StrToV2("3/"), Failure);
    EXPECT_THROW(Util::StrToV3("1/2"), Failure);
    EXPECT_THROW(Util::RemoveStr("abc"), Failure);
    EXPECT_THROW(Util::ConfigToColorStr("[#00ff00-ok] [news]"), Failure);
    // Angles run clockwise from straight up, and straight up itself is 360 rather than 0.
    EXPECT_EQ(Util::VectorAngle(Vector2(), {0, 1}), 360);
    EXPECT_FLOAT_EQ(Util::VectorAngle(Vector2(), {-1, 0}), 270);
}

struct Squad {
    std::string name;
    std::vector<int> numbers;

    // One description serves writing, reading and the lookup of names, so a changed name here
    // changes the XML as well. Items names the element that holds each number.
    void Fields(auto& field) {
        field("name", name);
        field("Numbers", numbers, Items{"Number"});
    }
};

TEST(XmlTool, WhatItWritesItReadsBack) {
    // The angle brackets in the name would break the document unless they were escaped on writing
    // and restored on reading.
    const Squad squad = XmlTool::LoadFromXml<Squad>(XmlTool::SaveToXml(Squad{"<球>", {7, 9}})).value();
    EXPECT_EQ(squad.name, "<球>");
    EXPECT_THAT(squad.numbers, ElementsAre(7, 9));
    EXPECT_FALSE(LOTool::LO_XMLTool::Deserialize<Squad>("<Squad"));
    // The answer is the name given in Fields, with its capital, not the spelling of the member.
    EXPECT_EQ(Util::GetVarName(&Squad::numbers), "Numbers");
}

}  // namespace
