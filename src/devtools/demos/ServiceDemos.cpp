/*
 * Drives the advert centre and the analytics by hand, and logs the advert results as errors, good
 * or bad. The advert tools each own a centre: messages or button presses go in, and results come
 * back through `OnLoadResult` and `OnResult`, which are hooked up before a load can be asked for.
 * In `ADDemo` a state for each rule decides what the next press does.
 */
#include "devtools/demos/ServiceDemos.h"

#include "data/AllPamConfig.h"
#include "engine/ui/Control.h"
#include "services/analytics/ICMgr.h"

using InformationCollection::ICMgr;

void UIADText::OnCreate() {
    center.emplace(GameConst::ADCfgUrl(), ICMgr::Creat());
    center->OnLoadResult.Add([](int id, const std::string& error) {
        Log::Error(
            fmt::format("--------------------------------------------加载结果:{0} ---------------{1} ", id, error));
    });
    center->OnResult.Add([](int id, const std::string& error) {
        Log::Error(fmt::format("--------------------------------------播放结果:{0} ---------------{1} ", id, error));
    });
}

void UIADText::Receive(std::string_view message, std::string_view argument) {
    if (message == "Load") Load(Parse<int>(argument));
    if (message == "Play") Play(Parse<int>(argument));
    if (message == "CloseA") CloseA();
}

namespace MKBasic::AD {

void ADDemo::OnCreate() {
    // The local configuration has to be in place before its rules are read below.
    center.InitLocalConfig();
    center.OnLoadResult.Add(this, &ADDemo::OnLoadResult);
    center.OnResult.Add(
        [](int id, const std::string& error) { Log::Error(fmt::format("OnPlayResult:{}|{}", id, error)); });
    for (const ADCenterConfig::RuleStruct& rule : center.Config()->RuleInfo) AddButton(rule.Id);
}

void ADDemo::AddButton(int id) {
    const Ref<Node> copy = button->Clone(button->Parent());
    copy->SetName(fmt::format("Rule{}", id));
    copy->SetActive(true);
    copy->GetComponent<Button>()->onClick.Add(this, [this, id] { OnButton(id); });
    // `SetState` writes to the label, so it must be found first.
    rules[id].label = copy->GetComponentInChildren<Text>();
    SetState(id, RuleState::Idle);
}

void ADDemo::OnButton(int id) {
    const bool isLoaded = rules[id].state == RuleState::Loaded;
    // The state changes before the centre is called, so an answer that came during the call would
    // not be overwritten. Rule 7 reads Load:7, then Loading:7, then Play:7 once loaded, and Load:7
    // again when played. A press while loading asks for the load again.
    SetState(id, isLoaded ? RuleState::Idle : RuleState::Loading);
    isLoaded ? center.Play(id) : center.Load(id);
}

void ADDemo::OnLoadResult(int id, const std::string& error) {
    Log::Error(fmt::format("OnLoadResult:{}|{}", id, error));
    SetState(id, error.empty() ? RuleState::Loaded : RuleState::Idle);
}

void ADDemo::SetState(int id, RuleState state) {
    // In the order of `RuleState`: Idle, Loaded, Loading.
    constexpr std::array Captions{"Load:", "Play:", "Loading:"};
    rules[id].state = state;
    rules[id].label->SetText(fmt::format("{}{}", Captions[static_cast<size_t>(state)], id));
}

}  // namespace MKBasic::AD

void Demo::SendEvent() {
    using namespace InformationCollection;
    // The two values are joined as bits, so one call names both backends.
    const auto absentBackends =
        static_cast<IcSdkEnum>(static_cast<int>(IcSdkEnum::AppsFlyer) | static_cast<int>(IcSdkEnum::FacebookAnalytics));
    const ICMgr& analytics = ICMgr::Creat();
    analytics.SendEvent("Start", IcSdkEnum::QUV);
    analytics.SendEvent("LoginTime", "19:00", IcSdkEnum::All);
    analytics.BuyEvent("车", 30000, IcSdkEnum::All, CurrencyEnum::USD);
    analytics.SendEvent("GameOver", EventValues{{"score", "9999"}, {"seconds", "56"}, {"map", "3"}}, IcSdkEnum::All);
    analytics.SendEvent("GameTime", IcSdkEnum::QUV);
    analytics.SendEvent("GameTime", absentBackends);
}
