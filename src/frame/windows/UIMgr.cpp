/*
 * Takes a window from request to closing. A request first goes to Reuse, which looks among the
 * open windows and then the hidden ones; failing that, the template is loaded and Open
 * instantiates it. Both ways pass through HandleUI, which hangs the window in its layer, numbers
 * it and enters it in m_UIOpening, the table that lookups, closing and toast placement share.
 * Close takes it out again, and either destroys it or hides it in m_UIClose for the next request.
 * The layers must be built before any window is opened.
 */
#include "frame/windows/UIMgr.h"

#include "engine/core/Time.h"
#include "engine/render/Arrival.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/log/XDebug.h"
#include "frame/windows/ToastPath.h"
#include "frame/windows/UISimpleMsg.h"

namespace MKBasic::UI {
namespace {

constexpr int InterfaceLayer = 5;

}  // namespace

UIMgr::UIMgr(Ref<AssetRoot> assets)
    : UICamera(Camera::Main()), CanvasTrans(Scene::Find("Canvas")), assets(std::move(assets)) {
    if (!CanvasTrans) {
        XDebug::LogError("UIRoot not found", LogChannel::Frame);
        Fail("the scene has no Canvas");
    }
    Canvas = CanvasTrans->GetComponent<Engine::Canvas>();
    BuildLayers();
}

void UIMgr::BuildLayers() {
    using enum UIType;
    constexpr float DepthStep = 100;
    const Ref<Node> main = CanvasTrans->Require("Main");
    // Depth falls from 200 for HUDUI through 0 for SceneUI to -600 for TopUI, so the order of the
    // list below matters.
    float depth = 2 * DepthStep;
    for (UIType type : {HUDUI, SceneBack, SceneUI, WindowUI, WarningUI, BannerUI, LoadingUI, DisplayUI, TopUI}) {
        const Ref<Node> layer = Node::Create(NameOf(type), main);
        layer->SetLayer(InterfaceLayer);
        layer->Stretch();
        layer->SetAnchoredPosition3D({0, 0, depth});
        depth -= DepthStep;
        // The two rearmost layers get no canvas of their own. SceneUI sorts at 0 and not at its
        // enum value of 2.
        if (type >= SceneUI) {
            layer->AddComponent<Engine::Canvas>()->sortOrder = type == SceneUI ? 0 : static_cast<int>(type);
        }
        m_UIParentCache[type] = layer;
    }
}

Ref<Node> UIMgr::CreateUIByPath(std::string_view uiPath, bool onlyOne) {
    if (Ref<Node> reused = Reuse(uiPath, onlyOne)) return reused;
    return Open(assets->TryLoad<Template>(std::string(uiPath)), uiPath);
}

void UIMgr::CreateUIByPathAsync(std::string_view uiPath, Callback<Ref<Node>> act, bool onlyOne) {
    if (const Ref<Node> reused = Reuse(uiPath, onlyOne)) {
        act(reused);
        return;
    }
    const std::string path(uiPath);
    // Must be read before the next line, whose operator[] creates the entry.
    const bool isLoading = waitingForLoad.contains(path);
    waitingForLoad[path].Add(std::move(act));
    if (isLoading) return;

    const auto finish = [this, path](const Asset<Template>& window) {
        // The entry is taken out before the window opens, so a request made from a hook or
        // callback no longer joins this finished load. If opening fails, those waiting are called
        // with an empty node.
        const auto waiting = waitingForLoad.extract(path);
        waiting.mapped()(Open(window, path));
    };
    assets->LoadAsync<Template>(path, {this, finish});
}

Ref<Node> UIMgr::Reuse(std::string_view uiPath, bool onlyOne) {
    Ref<UIBase> window = onlyOne ? GetUIByPath(uiPath) : nullptr;
    std::vector<Ref<UIBase>>& hidden = m_UIClose[std::string(uiPath)];
    // The window closed last is taken first. The step runs after a find too, so a reused window
    // leaves the list, as do entries whose window is gone.
    for (; !window && !hidden.empty(); hidden.pop_back()) {
        if (hidden.back()) window = HandleUI(hidden.back()->GetNode());
    }
    if (!window) return nullptr;
    Ref<Node> node = window->GetNode();
    node->SetActive(true);
    return node;
}

Ref<Node> UIMgr::Open(const Asset<Template>& window, std::string_view uiPath) {
    if (!window) return nullptr;
    // Made in its layer, so that its first hooks see the size that it will have.
    const Ref<UIBase> model = window->Prototype().GetComponent<UIBase>();
    // A template without a UIBase goes to WindowUI, which is also the default type of the one that
    // HandleUI adds.
    Ref<Node> node = window->Instantiate(GetUIParent(model ? model->UIType() : UIType::WindowUI));
    if (!node) return nullptr;

    const Ref<UIBase> opened = HandleUI(*node);
    opened->UIPath = uiPath;
    // A loading screen covers a change of screens, and must do so at once. A window that takes the place of one closed
    // in this frame keeps the last frame on the screen while its pictures load, so that it is never left empty.
    const bool takesAPlace = lastClosedFrame == Engine::Time::FrameCount();
    if (opened->UIType() != UIType::LoadingUI) Arrival::Hold(*node, takesAPlace);
    // Carries out a Close that was called during creation, before the window had a manager and a
    // number.
    if (std::exchange(opened->closedBeforeOpening, false)) opened->Close();
    return node;
}

Ref<UIBase> UIMgr::HandleUI(Node& node) {
    Ref<UIBase> window = node.GetOrAddComponent<UIBase>();
    SetUIParent(node, *GetUIParent(window->UIType()));
    window->GUID = GetNextGUID();
    window->Init(*this);
    // Drops windows that were destroyed without going through Close.
    std::erase_if(m_UIOpening, [](const auto& entry) { return !entry.second; });
    m_UIOpening[window->GUID] = window;
    return window;
}

int64_t UIMgr::GetNextGUID() {
    // The first number is 1. Numbers rise with each opening, and ToastPlace relies on that to tell
    // the newer of two windows.
    if (++m_nextGUID == INT64_MAX) m_nextGUID = 0;
    return m_nextGUID;
}

void UIMgr::SetUIParent(Node& uiRect, Node& parent, bool matchParent) {
    uiRect.SetParent(&parent);
    uiRect.SetLocalScale(1);
    if (matchParent) uiRect.SetSizeDelta({});
    uiRect.SetAnchoredPosition3D({});
}

Ref<Node> UIMgr::GetUIParent(UIType type) const {
    return m_UIParentCache.contains(type) ? m_UIParentCache.at(type) : nullptr;
}

Ref<UIBase> UIMgr::GetUIByPath(std::string_view uiPath) const {
    const std::vector<Ref<UIBase>> windows = GetUIListByPath(uiPath);
    return windows.empty() ? nullptr : windows.front();
}

std::vector<Ref<UIBase>> UIMgr::GetUIListByPath(std::string_view uiPath) const {
    std::vector<Ref<UIBase>> windows;
    // The map runs by rising number, so GetUIByPath returns the match with the lowest one.
    for (const auto& [number, window] : m_UIOpening) {
        if (window && window->UIPath == uiPath) windows.push_back(window);
    }
    return windows;
}

void UIMgr::Close(int64_t uiGUID, bool force) {
    // Out of the table first: its listeners may close it again, or open another of its kind.
    const auto entry = m_UIOpening.extract(uiGUID);
    // An unknown number, or a second Close of the same window, ends here.
    if (!entry || !entry.mapped()) return;
    const Ref<UIBase>& window = entry.mapped();
    // Noted before the listeners run, so a window that they open already counts as taking this
    // one's place.
    lastClosedFrame = Engine::Time::FrameCount();
    Guarded([&] { window->OnClose(); });
    // A listener may have destroyed the window itself.
    if (!window) return;

    if (force || window->CloseType() == ECloseType::Destroy) {
        window->GetNode().Destroy();
    } else {
        m_UIClose[window->UIPath].push_back(window);
        window->GetNode().SetActive(false);
    }
}

void UIMgr::CloseAll(bool force) {
    // A copy, because Close changes the table. Windows that listeners open meanwhile are not in it
    // and stay open.
    const std::map<int64_t, Ref<UIBase>> open = m_UIOpening;
    for (const auto& [number, window] : open) {
        // All are marked before the first is closed, so every listener finds IsSweptAway true,
        // whatever the order.
        if (window) window->isSweptAway = true;
    }
    for (const auto& [number, window] : open) Close(number, force);
}

Ref<UISimpleMsg> UIMgr::ShowSimpleMsg(std::string_view msg, int count, bool isMoveUp) {
    const auto showsSame = [&](const Ref<UIBase>& toast) { return toast.As<UISimpleMsg>()->msg == msg; };
    if (msg.empty() || std::ranges::count_if(GetUIListByPath(ToastPath), showsSame) >= count) return nullptr;
    // Looked up before the toast is opened, so that the toast's own nodes are not searched.
    const std::optional<Vector2> place = ToastPlace();
    Ref<UISimpleMsg> toast = CreateUIByPath<UISimpleMsg>(ToastPath, false);
    if (toast) toast->Init(msg, isMoveUp, place);
    return toast;
}

namespace {

// The resting place that is drawn last, so that a popup within a window wins over the window's own bar.
Ref<Node> LastToastsBelow(const Node& node) {
    Ref<Node> last;
    for (const std::unique_ptr<Node>& child : node.ChildList()) {
        if (!child->IsActiveSelf()) continue;
        if (child->Name() == "Toasts") last = Ref<Node>(*child);
        // Comes after the child's own test, so a match further down replaces its ancestor, and a
        // later sibling's match replaces both.
        if (Ref<Node> deeper = LastToastsBelow(*child)) last = deeper;
    }
    return last;
}

}  // namespace

std::optional<Vector2> UIMgr::ToastPlace() const {
    Ref<Node> place;
    std::pair<UIType, int64_t> front;
    for (const auto& [number, window] : m_UIOpening) {
        if (!window || !window->GetNode().IsActive()) continue;
        const Ref<Node> found = LastToastsBelow(window->GetNode());
        // The layer is compared first, then the number: window 12 in WarningUI beats window 40 in
        // WindowUI.
        const std::pair order{window->UIType(), number};
        if (found && (!place || order > front)) std::tie(place, front) = std::pair{found, order};
    }
    if (!place) return std::nullopt;
    return Engine::Canvas::LocalToScreen(*place, place->LocalRect().Center());
}

}  // namespace MKBasic::UI
