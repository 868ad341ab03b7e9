/*
 * Exercises the advert rules, the delayed actions and the event dispatch, with the ad network's
 * answers supplied by the test. AdvertRules hands the ad manager a SilentPlugin, which files the
 * listener of a loaded unit under its id; a test calls that listener to succeed, fail or close,
 * and the centre's outcomes come back as short lines of text. A configuration has to be loaded
 * before a unit can be addressed, since that starts the loading. The HouseAdvert tests tap the
 * game's own advert windows instead. RecordingBackend sits in the event dispatcher and notes the
 * text and form of what gets through.
 */
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "services/adplugin/AdCentres.h"
#include "services/adverts/ADPlayHelper.h"
#include "services/analytics/ICMgr.h"
#include "support/GameTest.h"

using namespace AD::Sdk::Api;
using namespace InformationCollection;
using namespace MKBasic::AD;
using Kestova::EADTypeKestova;
using Kestova::GameMgr;
using Marrik::Ad::Union::AdMgr;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A plug-in that answers only when the test does.
struct SilentPlugin final : IAdPlugin {
    // One class stands in for three kinds of advert, because the tests care which unit was loaded
    // or shown and not through which interface. It holds references, so the plug-in and the
    // listener must outlive it.
    struct Sender final : IADSdkBannerSend, IADSdkInterstitialSend, IAdSdkRewardSend {
        Sender(SilentPlugin& plugin, IAdSdkCallback& listener) : plugin(plugin), listener(listener) {}
        // This is how a test sees an unload: the unit disappears from the map together with its
        // sender.
        ~Sender() override { plugin.listeners.erase(unit); }

        // The position and the extra arguments are dropped, so the call log cannot tell a banner
        // at the top from one at the bottom.
        void OnLoadTop(const std::string& id, int) override { Load(id); }
        void OnLoadBottom(const std::string& id, int) override { Load(id); }
        void OnLoad(const std::string& id, int) override { Load(id); }
        void OnLoad(const std::string& id, const std::string&, int, const std::string&, int) override { Load(id); }
        void OnShow(const std::string& id) override { plugin.calls.push_back("show " + id); }
        // Leaves no trace in the call log; a closed banner is recognised by its slot no longer
        // playing.
        void OnCloseAd() override {}

        void Load(const std::string& id) {
            // Storing the id within the same expression keeps the key and the destructor's erase
            // in step. Another load of the same unit replaces the listener instead of adding one.
            plugin.listeners[unit = id] = &listener;
            plugin.calls.push_back("load " + id);
        }

        SilentPlugin& plugin;
        IAdSdkCallback& listener;
        std::string unit;
    };

    void Init(const std::string&, const std::string&, IAdSdkInitCallbackMessage& listener) override {
        // The answer is given inside the call, before Init returns. With starts cleared there is
        // no answer at all, not even a failure.
        if (starts) listener.OnSdkInitSucceed("");
    }
    std::unique_ptr<IADSdkBannerSend> CreateBanner(IADSdkBannerGet& listener) override {
        return std::make_unique<Sender>(*this, listener);
    }
    std::unique_ptr<IADSdkInterstitialSend> CreateInterstitial(IADSdkInterstitialGet& listener) override {
        return std::make_unique<Sender>(*this, listener);
    }
    std::unique_ptr<IAdSdkRewardSend> CreateRewardVideo(IAdSdkRewardGet& listener) override {
        return std::make_unique<Sender>(*this, listener);
    }

    bool starts = true;
    // The pointers are borrowed. An entry lasts from the first load of a unit until its sender is
    // destroyed.
    std::map<std::string, IAdSdkCallback*> listeners;
    std::vector<std::string> calls;
};

struct RecordingBackend final : ICMgrBase {
    using Form = ICMgr::FunctionStructEnum;

    IcSdkEnum GetIcSdkEnum() const override { return IcSdkEnum::QUV; }
    void SendEvent(const std::string& key) override { Note(Form::SendEvent_KEY, key); }
    void SendEvent(const std::string& key, const std::string& value) override {
        Note(Form::SendEvent_KEY_VALUE, fmt::format("{}={}", key, value));
    }
    void SendEvent(const std::string& name, const EventValues& values) override {
        // Builds the text in place, for example "gameover playtime=61", in the order in which the
        // values are iterated. The form is pushed separately, so keys and forms still grow by one
        // each.
        keys.push_back(name);
        for (const auto& [key, value] : values) keys.back() += fmt::format(" {}={}", key, value);
        forms.push_back(Form::SendEvent_DICT);
    }
    void BuyEvent(const std::string& commodityName, float price, CurrencyEnum) override {
        Note(Form::BuyEvent, fmt::format("{} {}", commodityName, price));
    }
    void Note(Form form, const std::string& what) {
        keys.push_back(what);
        forms.push_back(form);
    }

    static RecordingBackend& Install() {
        auto backend = std::make_unique<RecordingBackend>();
        // The reference is taken before the pointer is moved away. The object stays where it is on
        // the heap, so the reference holds for as long as the dispatcher keeps the backend.
        RecordingBackend& installed = *backend;
        ICMgr::Creat().ICBases.push_back(std::move(backend));
        return installed;
    }

    std::vector<std::string> keys;
    // Runs parallel to keys. The text alone cannot tell the forms apart: the plain key "Skin=3"
    // and the key "Skin" with the value "3" are both noted as "Skin=3".
    std::vector<Form> forms;
};

// The leading number is what a rule refers to, and the string is the unit id that Unit looks up.
// The rule {0, {1}, 3} is rule 0, made of advert 1, with a cool-down of three seconds.
const ADCenterConfig::ADStruct Reward{1, ADMgrType::Union, "house-reward"};
const ADCenterConfig::ADStruct Shop{2, ADMgrType::Union, "house-shop"};
const ADCenterConfig::ADStruct Interstitial{3, ADMgrType::Union, "house-interstitial"};
const ADCenterConfig::ADStruct Banner{4, ADMgrType::Union, "house-banner"};

class AdvertRules : public EngineTest {
protected:
    AdvertRules() {
        auto silent = std::make_unique<SilentPlugin>();
        // Taken before ownership moves to the manager, and valid only while the manager keeps this
        // plug-in.
        plugin = silent.get();
        AdMgr::Instance().plugin = std::move(silent);
        centre.OnLoadResult.Add([this](int rule, const std::string& error) { Hear("load", rule, error); });
        centre.OnResult.Add([this](int rule, const std::string& error) { Hear("play", rule, error); });
    }

    void Hear(const char* what, int rule, const std::string& error) {
        // An empty error means success.
        results.push_back(fmt::format("{} {}: {}", what, rule, error.empty() ? "ok" : error));
    }
    // A unit without a living sender makes at() throw, so a test that answers too early fails here
    // instead of calling through a null pointer.
    IAdSdkCallback& Unit(const ADCenterConfig::ADStruct& slot) { return *plugin->listeners.at(slot.ADId); }
    void Pass(double seconds) {
        // Time moves first, so that the update already sees the new time when it deals with
        // cool-downs and time limits.
        StepSeconds(seconds);
        centre.OnUpdate();
    }
    // Reading empties the list, so each check covers only what happened since the one before.
    std::vector<std::string> Results() { return std::exchange(results, {}); }
    std::vector<std::string> Calls() { return std::exchange(plugin->calls, {}); }

    SilentPlugin* plugin;
    ADCenter centre{{}, ICMgr::Creat()};
    std::vector<std::string> results;
};

TEST_F(AdvertRules, OnlyTheExactWordEarnsTheRewardAndEachPlayNeedsALoad) {
    const std::vector<std::string>& events = RecordingBackend::Install().keys;
    centre.LoadCfg({{Reward}, {{0, {1}, 3}}});
    for (const char* word : {"True", "1", "true"}) {
        centre.Load(0);
        Unit(Reward).OnLoadSucceed("");
        centre.Play(0);
        // Refused while the cool-down of the play just started is running.
        centre.Play(0);
        Unit(Reward).OnClose(word);
        // The first close has decided the outcome. This second one must not turn a refused reward
        // into an earned one, nor report a result twice.
        Unit(Reward).OnClose("true");
        // 3.1 seconds outlast the cool-down of 3, so the next play is refused for want of a load
        // and not for the cool-down.
        Pass(3.1);
        centre.Play(0);
        const char* outcome = word == std::string("true") ? "play 0: ok" : "play 0: no play complete";
        EXPECT_THAT(Results(), ElementsAre("load 0: ok", "play 0: ADRule In CD", outcome, "play 0: ADRule no load"));
    }
    // Of the three rounds only the one closed with "true" is rewarded, which matches three events
    // of the one sort against one of the other.
    EXPECT_EQ(std::ranges::count(events, "A--D--S+3+1+house-reward+2"), 3);
    EXPECT_EQ(std::ranges::count(events, "A--D--S+3+1+house-reward+3"), 1);
}

TEST_F(AdvertRules, ALoadEndsWithTheFirstSuccessOrTheLastFailure) {
    centre.LoadCfg({{Reward, Shop}, {{0, {1, 2}, 0}}});
    centre.Load(0);
    // The first failure is not reported, because advert 2 of the same rule may still succeed. The
    // error that reaches the listener is the last one, "second".
    Unit(Reward).OnLoadFailed("first");
    Unit(Shop).OnLoadFailed("second");
    centre.Load(0);
    Unit(Reward).OnLoadFailed("first");
    Unit(Shop).OnLoadSucceed("");
    centre.Load(7);
    EXPECT_THAT(Results(), ElementsAre("load 0: second", "load 0: ok", "load 7: no rule"));

    // Throws the load calls away, so that the next check sees nothing but the show.
    Calls();
    centre.Play(0);
    Unit(Shop).OnShowFaile("");
    // Reward failed to load, so the rule shows Shop although it is listed second.
    EXPECT_THAT(Calls(), ElementsAre("show house-shop"));
    EXPECT_THAT(Results(), ElementsAre("play 0: ShowFail"));
}

TEST_F(AdvertRules, LoadsFailUntilThePluginHasStartedAndAreGivenUpInTheEnd) {
    plugin->starts = false;
    centre.LoadCfg({{Reward}, {{0, {1}, 0}}});
    centre.Load(0);
    EXPECT_THAT(Results(), ElementsAre("load 0: uninitialized"));
    EXPECT_THAT(Calls(), IsEmpty());

    // Sets the flag directly, as though the plug-in had answered at last.
    AdMgr::Instance().IsInitialized = true;
    frameSeconds = 0.25;
    // The loads fall at 0, 590 and 610 seconds. The second is still covered by the first, which is
    // waiting for its answer; by the third that wait has been given up, so the plug-in is asked
    // again. That makes two calls, and giving up reports nothing.
    for (const double seconds : {0, 590, 20}) {
        Pass(seconds);
        centre.Load(0);
    }
    EXPECT_THAT(Calls(), ElementsAre("load house-reward", "load house-reward"));
    EXPECT_THAT(Results(), IsEmpty());
}

TEST_F(AdvertRules, ANewConfigurationKeepsWhatStaysAndUnloadsTheRest) {
    centre.LoadCfg({{Reward, Shop}, {{0, {1}, 0}, {1, {2}, 0}}});
    // No Load was needed to get here: taking in the configuration already asks for its adverts.
    Unit(Reward).OnLoadSucceed("");
    Calls();

    // The foreign entry bears the unit id of Shop on another network and is listed ahead of it
    // below.
    const ADCenterConfig::ADStruct unlisted{5, ADMgrType::Union, "other"}, foreign{6, ADMgrType::ADMOB, "house-shop"};
    centre.LoadCfg({{unlisted, Reward, foreign, Shop}, {{0, {1}, 0}, {1, {2, 5, 6}, 0}, {2, {1}, 0}}});
    Pass(0);
    for (const int rule : {1, 2}) centre.Load(rule);
    // None of the three adverts of rule 1 remains usable, so the rule itself counts as missing.
    // Rule 2 is new but built on Reward, which stayed loaded, and therefore succeeds without
    // another call to the plug-in.
    EXPECT_THAT(Results(), ElementsAre("load 1: no rule", "load 2: ok"));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_FALSE(plugin->listeners.contains(Shop.ADId));

    centre.LoadCfg({});
    EXPECT_THAT(plugin->listeners, IsEmpty());
}

TEST_F(AdvertRules, AUnitServesOneAdvertUntilItIsUnloaded) {
    const std::unique_ptr<ADMgr> network = ADMgr::Creat(ADMgrType::Union);
    const Ref<ADBase> first = network->CreatAD(ADType::RewardedVideo, Reward.ADId);
    ASSERT_TRUE(first);
    EXPECT_FALSE(network->CreatAD(ADType::RewardedVideo, Reward.ADId));
    // The returned handle is dropped at once, yet the same id is refused on the next line: the
    // network holds on to the advert itself, and letting go of the handle does not free the unit.
    EXPECT_TRUE(network->CreatAD(ADType::RewardedVideo, ""));
    EXPECT_FALSE(network->CreatAD(ADType::RewardedVideo, ""));

    first->Unload();
    network->OnUpdate();
    EXPECT_TRUE(network->CreatAD(ADType::RewardedVideo, Reward.ADId));
}

TEST_F(AdvertRules, ALoadDuringAPlayDoesNotCostTheReward) {
    centre.LoadCfg({{Reward}, {{0, {1}, 0}}});
    Unit(Reward).OnLoadSucceed("");
    centre.Load(0);
    centre.Play(0);
    // Neither reports a result nor replaces the advert on show, so the close that follows still
    // belongs to the running play.
    centre.Load(0);
    Unit(Reward).OnClose("true");
    EXPECT_THAT(Results(), ElementsAre("load 0: ok", "play 0: ok"));
}

TEST_F(AdvertRules, ABannerSucceedsAsItShowsAndIsRenewedOnce) {
    centre.LoadCfg({{Banner}, {{0, {4}, 0}}});
    centre.Load(0);
    Unit(Banner).OnLoadSucceed("");
    centre.Play(0);
    // For a banner this already completes the play; no close is needed.
    Unit(Banner).OnShowSucceed("");
    Pass(0.1);
    Unit(Banner).OnLoadSucceed("");
    // The renewal shows the banner a second time without another Play, and without a second
    // result.
    Pass(30);
    EXPECT_THAT(Results(), ElementsAre("load 0: ok", "play 0: ok"));
    EXPECT_THAT(Calls(),
                ElementsAre("load house-banner", "show house-banner", "load house-banner", "show house-banner"));
}

TEST_F(AdvertRules, EachKindHasASlotOfItsOwnAndOnlyABannerCloses) {
    centre.LoadCfg({{Reward, Interstitial, Banner}, {{0, {1}, 0}, {1, {3}, 0}, {2, {4}, 0}}});
    for (const auto& [rule, slot] : {std::pair{0, Reward}, {1, Interstitial}, {2, Banner}}) {
        centre.Load(rule);
        Unit(slot).OnLoadSucceed("");
        centre.Play(rule);
    }
    for (const int rule : {0, 1, 2}) centre.Close(rule);
    const auto slot = [&](const ADCenterConfig::ADStruct& entry) { return centre.GetADOByADId(entry.ADId); };
    EXPECT_TRUE(slot(Reward).As<ADOuterwear_RewardedVideo>());
    EXPECT_TRUE(slot(Interstitial).As<ADOuterwear_Interstitial>());
    EXPECT_TRUE(slot(Banner).As<ADOuterwear_Banner>());
    EXPECT_TRUE(slot(Reward)->IsPlaying());
    EXPECT_TRUE(slot(Interstitial)->IsPlaying());
    // The same Close was sent to all three, but the rewarded video and the interstitial go on
    // until the player ends them.
    EXPECT_FALSE(slot(Banner)->IsPlaying());
}

TEST_F(AdvertRules, AChainNeedsOnlyItsFirstRuleToSucceed) {
    centre.LoadCfg({{Reward, Shop, Interstitial}, {{0, {1}, 0}, {1, {2}, 0}, {2, {3}, 0}}});
    ADPlayHelper chain(centre, {0, 1, 2});
    std::vector<std::string> ends;
    chain.OnPlay.Add([&](const std::string& error) { ends.push_back(error); });
    // Lets the chain pass over its middle rule: Shop is loaded but not shown.
    chain.OnCheck = [](size_t index) { return index != 1; };
    // In the first round Reward is closed unrewarded, and the chain ends with that error. In the
    // second it is rewarded, and the chain goes on to the interstitial.
    for (const char* word : {"false", "true"}) {
        chain.Load();
        for (const auto& slot : {Reward, Shop, Interstitial}) Unit(slot).OnLoadSucceed("");
        // Also discards the show of the previous round, so the final check covers the second round
        // alone.
        Calls();
        chain.Play();
        Unit(Reward).OnClose(word);
    }
    // A failure after the first rule does not spoil the chain, which still ends with an empty
    // error.
    Unit(Interstitial).OnShowFaile("broken");
    EXPECT_THAT(Calls(), ElementsAre("show house-reward", "show house-interstitial"));
    EXPECT_THAT(ends, ElementsAre("no play complete", ""));
}

TEST_F(AdvertRules, DelayedActionsCountTicksAndGameTime) {
    DalayDo delayed;
    std::string done;
    delayed.DoFrame(3, [&] { done += "ticks "; });
    delayed.DoSecond(0.5f, [&] { done += "time "; });
    // With game time at a standstill only the tick counter can advance, and it fires on the third
    // update, not before.
    Time::SetScale(0);
    for (int tick = 1; tick <= 3; ++tick) {
        EXPECT_EQ(done, "");
        StepSeconds(1);
        delayed.OnUpdata();
    }
    Time::SetScale(1);
    // 0.6 seconds of running game time pass the delay of 0.5.
    StepSeconds(0.6);
    delayed.OnUpdata();
    EXPECT_EQ(done, "ticks time ");
}

using HouseAdvert = GameTest;

TEST_F(HouseAdvert, PaysTheAskerOnceAndOnlyWhenWatchedToTheEnd) {
    GameMgr& game = GameMgr::Instance();
    std::vector<int> paid;
    EventManager::RegisterEvent(EventKey::Game_AD_PlayCallBack, [&](const EventMessageArgs& args) {
        // The event carries the kind of advert as well as the asker, whose number comes back
        // unchanged under "args".
        EXPECT_EQ(args.GetMessage<EADTypeKestova>("EADTypeKestova"), EADTypeKestova::ShopSkin);
        paid.push_back(args.GetMessage<int>("args"));
    });
    const auto play = [&](int asker, double seconds) {
        // Without these frames there is nothing to play yet, as the refused request below shows.
        StepFrames(3);
        ASSERT_TRUE(game.PlayAD(EADTypeKestova::ShopSkin, asker));
        StepSeconds(seconds);
    };
    EXPECT_FALSE(game.PlayAD(EADTypeKestova::ShopSkin, 0));

    // Asker 1 closes the advert early and asker 2 loses it when all windows are closed, so neither
    // is paid. Asker 3 watches to the end with game time stopped, which shows that the advert does
    // not run by game time.
    play(1, 4);
    Tap("UIHouseAdvert/Close");
    play(2, 1);
    Windows().CloseAll();
    Time::SetScale(0);
    play(3, 6);
    Tap("UIHouseAdvert/Collect");
    // Leaves room for a second payment, which must not come.
    StepSeconds(1);
    EXPECT_THAT(paid, ElementsAre(3));
}

TEST_F(HouseAdvert, InterstitialsAndBannersShowAndCanBeClosedAtOnce) {
    ADCenter centre({}, nullptr);
    centre.LoadCfg({{Interstitial, Banner}, {{0, {3}, 0}, {1, {4}, 0}}});
    std::vector<int> succeeded;
    // A failure is noted as -1, which no rule has, so it cannot pass for a success.
    centre.OnResult.Add([&](int rule, const std::string& error) { succeeded.push_back(error.empty() ? rule : -1); });
    for (const auto& [rule, close] : {std::pair{0, "UIHouseAdvert/Close"}, {1, "UIHouseBanner/Close"}}) {
        centre.Load(rule);
        centre.OnUpdate();
        centre.Play(rule);
        StepFrames(2);
        Tap(close);
        centre.OnUpdate();
    }
    // A banner succeeds as it shows, and again as it closes.
    EXPECT_THAT(succeeded, ElementsAre(0, 1, 1));
}

using Analytics = GameTest;

TEST_F(Analytics, EventsGoByTheirMaskAndTheOnlineTimeByGameTime) {
    const TemporaryFolder folder;
    StartGame(folder.Path());
    StartGame(folder.Path());
    // Installed after both starts, so whatever the starting itself sends is not in the list.
    const std::vector<std::string>& events = RecordingBackend::Install().keys;
    // 3 differs from 2 only in its lowest bit, and 3 arrives while 2 and 6 do not; 0 arrives
    // without any bit set.
    for (const int mask : {0, 2, 3, 6}) ICMgr::Creat().SendEvent(std::to_string(mask), static_cast<IcSdkEnum>(mask));
    StepSeconds(11);
    Time::SetScale(0);
    StepSeconds(11);
    // The second start gives DrawID=2. The first eleven seconds bring one report at ten; the
    // eleven with game time stopped add none.
    EXPECT_THAT(events, ElementsAre("0", "3", "Public_OnlineTime_XK DrawID=2 OnlineTime=10"));
}

using AnalyticsForms = EngineTest;

TEST_F(AnalyticsForms, EachFormOfEventReachesTheOperationOfItsForm) {
    using enum ICMgr::FunctionStructEnum;
    const RecordingBackend& backend = RecordingBackend::Install();
    const ICMgr& dispatcher = ICMgr::Creat();
    dispatcher.SendEvent("Shop", IcSdkEnum::QUV);
    dispatcher.SendEvent("Skin", "3", IcSdkEnum::QUV);
    dispatcher.SendEvent("gameover", {{"playtime", "61"}}, IcSdkEnum::QUV);
    dispatcher.BuyEvent("gold", 0.5f, IcSdkEnum::QUV, CurrencyEnum::CNY);
    EXPECT_THAT(backend.keys, ElementsAre("Shop", "Skin=3", "gameover playtime=61", "gold 0.5"));
    EXPECT_THAT(backend.forms, ElementsAre(SendEvent_KEY, SendEvent_KEY_VALUE, SendEvent_DICT, BuyEvent));
}

}  // namespace
