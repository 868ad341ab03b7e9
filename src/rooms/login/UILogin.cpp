/*
 * Runs the login window around isLoad, which tells whether the progress bar is moving. A button,
 * or OnCreate at the first start, calls OnstartLogin and then NetCenter, and OnFrame moves the
 * bar. A good result speeds the bar up and leaves the next step in callBack for when it is full; a
 * bar that fills without one counts as no answer. Failures go back through reset to the buttons.
 */
#include "rooms/login/UILogin.h"

#include "data/UIPathDefine.h"
#include "engine/render/Preloader.h"
#include "frame/helpers/Util.h"
#include "game/view/SceneryPaths.h"
#include "net/login/LoginMessage.h"
#include "net/login/LoginTexts.h"
#include "net/login/NetCenter.h"

using Tonnel::Main::TNMain;

namespace {

// Percent a second. A bar that fills at the waiting speed has waited too long.
constexpr float WaitingSpeed = 10;
// Waiting lasts at most 100 / 10 = 10 seconds, pauses between tries aside. If the answer comes at
// 40 percent, the rest takes 60 / 80 = 0.75 seconds.
constexpr float FinishingSpeed = 80;
constexpr int Full = 100;

constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 1.4f;

}  // namespace

void UILogin::OnCreate() {
    // Must precede the automatic login below, whose isLoad it would otherwise clear.
    reset();
    accountLogin->GetNode().SetActive(TNMain::Instance->canChangeAccount);
    // Listens before any login starts, so that no result is missed.
    NetCenter::Instance().OnLoginResult.Add(this, &UILogin::OnLoginResult);
    if (TNMain::Instance->curGameState() == TNMain::GameState::FirstLogin) OnLoginBtnClick(Choice::Visitor);
}

void UILogin::OnStart() {
    for (std::string_view next : {SceneryPaths::Clubhouse, UIPathDefine::UIHall, UIPathDefine::UIShop,
                                  UIPathDefine::UISkill, UIPathDefine::UISignView, UIPathDefine::UIGradingView}) {
        Preloader::Add(GetNode(), next);
    }
    visitorLogin->onClick.Add(this, [this] { OnLoginBtnClick(Choice::Visitor); });
    accountLogin->onClick.Add(this, [this] { OnLoginBtnClick(Choice::ShowForm); });
    Login->onClick.Add(this, [this] { OnLoginBtnClick(Choice::Account); });
    mask->onClick.Add(this, &UILogin::HideForm);
    closeForm->onClick.Add(this, &UILogin::HideForm);
    Tweens::Scale(logo, PulseScale, PulseSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void UILogin::reset() {
    loginBtnPart->SetActive(true);
    progressPart->SetActive(false);
    HideForm();
    isLoad = false;
    value = 0;
    // Comes after value is cleared, because the slider is set from value and not from the
    // argument.
    ShowProgress(0);
}

void UILogin::OnLoginBtnClick(Choice type) {
    switch (type) {
        // The bar starts before the request. Were a result to arrive first, OnLoadEnd would find
        // isLoad false and skip the bar.
        case Choice::Visitor: OnstartLogin(); return NetCenter::Instance().StartLogin();
        case Choice::ShowForm: progressPart->SetActive(false); return accountPart->SetActive(true);
        case Choice::Account: return LogInWithAccount();
    }
}

void UILogin::LogInWithAccount() {
    if (account->Value().empty() || passworld->Value().empty()) {
        return messageBox->showMessage(Util::LoadLibrary(LoginText::FillInBoth));
    }
    HideForm();
    OnstartLogin();
    NetCenter::Instance().StartLogin(account->Value(), passworld->Value());
}

void UILogin::OnstartLogin() {
    loginBtnPart->SetActive(false);
    progressPart->SetActive(true);
    speed = WaitingSpeed;
    isLoad = true;
}

void UILogin::OnLoginResult(const std::string& obj) {
    if (!obj.empty()) return OnLoadFail(obj);
    // Done only on success; after a failure the window must still hear the result of the next try.
    NetCenter::Instance().OnLoginResult.Remove(this, &UILogin::OnLoginResult);
    OnLoadEnd([] { TNMain::Instance->SetCurGameState(TNMain::GameState::Hall); });
}

void UILogin::OnLoadEnd(Action action) {
    // With no bar running there is nothing to wait for, so the action runs at once.
    if (!isLoad) return action();
    speed = FinishingSpeed;
    callBack = std::move(action);
}

void UILogin::OnLoadFail(const std::string& message) {
    reset();
    messageBox->showMessage(message);
}

void UILogin::OnFrame() {
    if (!isLoad) return;
    // Returns before value grows, so the time until the next try does not count towards the
    // waiting limit.
    if (const std::optional<float> wait = NetCenter::Instance().SecondsToRetry()) return ShowWait(*wait);
    value += Time::Delta() * speed;
    // The last step may overshoot: 99.5 + 80 * 0.02 is 101.1, shown as 100.
    const int showText = std::min(static_cast<int>(value), Full);
    // Sets the text only when it changes. After a countdown it is set even at the same percentage,
    // as the label still shows seconds.
    if (showText != textTxt || shownWait >= 0) ShowProgress(showText);
    if (showText < Full) return;

    isLoad = false;
    // The exchange empties callBack before the action runs, so a later login cannot meet the old
    // action.
    callBack ? std::exchange(callBack, nullptr)() : OnLoadFail(Util::LoadLibrary(LoginText::NoAnswer));
}

void UILogin::ShowWait(float seconds) {
    // Rounds up, so 2.1 shows as 3 and 0 does not appear while time is left.
    const int wholeSeconds = static_cast<int>(std::ceil(seconds));
    if (wholeSeconds == shownWait) return;
    shownWait = wholeSeconds;
    text->SetText(Replace(Util::LoadLibrary(LoginText::TryingAgain), "{0}", std::to_string(wholeSeconds)));
}

void UILogin::ShowProgress(int percent) {
    textTxt = percent;
    // Makes the next ShowWait write its text even if the seconds are the same as last time.
    shownWait = -1;
    slider->SetValue(value / Full);
    text->SetText(Replace(Util::LoadLibrary(LoginText::Loading), "{0}", std::to_string(percent)));
}
