// Where the hall's buttons lead, and where Escape does when no window takes it.

#include "data/UIPathDefine.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Preloader.h"
#include "engine/ui/Input.h"
#include "game/GameMgr.h"
#include "hall/HallTexts.h"
#include "hall/Toasts.h"
#include "hall/UIHall.h"
#include "lockstep/lan/LanGameMgr.h"
#include "matchui/tutorial/UIGuideMgr.h"

namespace Kestova {
namespace {

using Routes = std::map<std::string_view, std::string_view>;

// Keys are the button names that reach `OnBTClick`. It looks here before `Screens`, so a name put
// in both tables would open as a pop-up and leave the hall standing.
const Routes PopUps{
    {"Cash", UIPathDefine::UICashRewards},
    {"Backups", UIPathDefine::UIBackups},
    {"VersionsNotice", UIPathDefine::UINewVersionsNotice},
    {"GradingImage", UIPathDefine::UIRank},
    {"GradingRewards", UIPathDefine::UIGradingView},
    {"OpenUISet", UIPathDefine::UISet},
    {"MOpenUISet", UIPathDefine::UISet},
    {"Head", UIPathDefine::UIUserPersonal},
    {"UINickName", UIPathDefine::UINickName},
    {"Binding", UIPathDefine::UIAccountBinding},
};

// These go through `ReplaceWith`, which closes the hall. Several names may share a path: "Skill"
// and "OpenSkillView" both lead to `UISkill`.
const Routes Screens{
    {"Shop", UIPathDefine::UIShop},           {"OpenShopView", UIPathDefine::UIShop},
    {"SignIn", UIPathDefine::UISignView},     {"Skill", UIPathDefine::UISkill},
    {"OpenSkillView", UIPathDefine::UISkill}, {"Role", UIPathDefine::UIRole},
    {"Task", UIPathDefine::UITask},           {"UISuperLeague", UIPathDefine::UISuperLeague},
    {"Fight", UIPathDefine::UIRoom},
};

/// The analytics events of some of them.
const Routes Reports{{"Task", "Task"}, {"UISuperLeague", "button_cjls"}, {"Fight", "button_yz"}};

constexpr float MenuStartScale = 0.75f;
constexpr float MenuPopSeconds = 0.15f, MenuFadeSeconds = 0.25f, MenuStaggerSeconds = 0.05f;
constexpr float MoreSeconds = 0.2f;

}  // namespace

void UIHall::OnBTClick(Node&, const std::string& name) {
    // Masks are the dark areas behind menus, such as "DownMenuMask", and a tap on one makes no
    // sound.
    if (!Contains(name, "Mask")) PlayClickAudio();
    if (Reports.contains(name)) GameMgr::Report(std::string(Reports.at(name)));

    if (PopUps.contains(name)) {
        // The hall counts as covered until the pop-up closes and `ReturnHall` runs. If no window
        // could be made, nothing is subscribed and the hall stays in reach.
        if (const Ref<UIBase> popUp = OpenOver(PopUps.at(name))) popUp->OnCloseCall.Add(this, &UIHall::ReturnHall);
    } else if (Screens.contains(name)) {
        ReplaceWith(Screens.at(name));
    } else if (name == "Matching") {
        // No `OnCloseCall` is added here. The matching screen also closes when a match begins, and
        // only its cancel button may bring the hall back.
        OpenMatching();
    } else if (name == "LanTest") {
        LanGameMgr::Instance()->UILanCreate();
    } else if (name == "drillBtn" || name == "Welfare") {
        Toast(HallTexts::NotOpenYet);
    } else if (name == "OpenMenu" || name == "DownMenuMask") {
        ShowDownMenu(name == "OpenMenu");
    } else if (name == "more") {
        ToggleMore();
    }
}

void UIHall::OnFrame() {
    if (!Input::WasKeyUnclaimed("Escape") || isOpenWindow) return;
    // A window that opened over the hall by itself, and has no close button, covers the screen's middle.
    const Ref<Node> middle = Input::HitTest(Screen::Size() / 2.0f);
    // If the topmost thing at the middle belongs to another window, or there is nothing there,
    // Escape is ignored.
    if (middle && middle->IsWithin(GetNode())) AskToQuit();
}

void UIHall::AskToQuit() {
    GameMgr->MessageBox(Phrase(HallTexts::QuitQuestion), Phrase(HallTexts::QuitTitle),
                        {this, [] { Device::RequestQuit(); }}, {this, [] {}});
}

Ref<MKBasic::UI::UIBase> UIHall::OpenOver(std::string_view path) {
    Ref<UIBase> window = Windows().CreateUIByPath<UIBase>(path);
    // Only a window that exists may mark the hall as covered. Otherwise `isOpenWindow` would stay
    // set, with no closing window to clear it, and Escape would stop working.
    if (window) OpenUIHallWindow();
    return window;
}

void UIHall::ReplaceWith(std::string_view path) {
    // The template is tried before the hall closes, so a path that can't be loaded leaves the
    // player in the hall and not in front of an empty screen.
    if (!GameMgr->Assets->TryLoad<Template>(std::string(path))) return;
    Close();
    Windows().CreateUIByPath(path);
}

void UIHall::OpenUIHallWindow() {
    isOpenWindow = true;
    ShowDownMenu(false);
    UIGuideMgr::Instance().ExitHightItem();
}

void UIHall::OpenMatching() {
    if (!OpenOver(UIPathDefine::UIMatching)) return;
    if (const Ref<Preloader> preloader = GetNode().GetComponent<Preloader>()) preloader->SetEnabled(false);
}

void UIHall::ReturnHall() {
    // `ReturnHall` serves every pop-up, so the preloader is switched on whichever of them has
    // gone, though only `OpenMatching` switches it off.
    if (const Ref<Preloader> preloader = GetNode().GetComponent<Preloader>()) preloader->SetEnabled(true);
    isOpenWindow = false;
    ShowRedPoints();
    // Takes up again the tutorial highlight that `OpenUIHallWindow` ended.
    Run(HighlightStep());
}

// The entries lie from the bottom up, so they unfold from the top.
void UIHall::ShowDownMenu(bool isShown) const {
    DownMenu->SetActive(isShown);
    if (!isShown) return;
    const std::vector<Ref<Node>> entries = DownMenuFade->GetNode().Children();
    float delay = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry, delay += MenuStaggerSeconds) {
        // A menu reopened quickly may still have tweens from the last time, which would fight with
        // the new scale.
        Tweens::Kill(*entry);
        (*entry)->SetLocalScale(MenuStartScale);
        Tweens::Scale(*entry, 1.0f, MenuPopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
        PlayFadeAnim((*entry)->GetOrAddComponent<CanvasGroup>(), MenuFadeSeconds).SetDelay(delay);
    }
}

void UIHall::ToggleMore() const {
    const bool isShown = !moreBtns->IsActiveSelf();
    moreBtns->SetActive(isShown);
    Tweens::Kill(moreBtns);
    // Hiding is done by `SetActive` above. The scale is still sent to 0, so that the next opening
    // has something to grow from.
    Tweens::Scale(moreBtns, isShown ? 1.0f : 0.0f, MoreSeconds);
}

}  // namespace Kestova
