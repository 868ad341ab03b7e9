#pragma once

#include <map>
#include <optional>

#include "frame/windows/UIBase.h"

class UISimpleMsg;

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace MKBasic::UI {

/// Opens windows by the path of their template, hangs each in its layer, and closes them again.
class UIMgr : public Object {
public:
    /// A scene without "Canvas/Main" is a `Failure`.
    explicit UIMgr(Ref<AssetRoot> assets);

    /// With `onlyOne`, a window that is open already is returned as it is. Empty when there is no such template.
    Ref<Node> CreateUIByPath(std::string_view uiPath, bool onlyOne = true);
    template <class Window>
    Ref<Window> CreateUIByPath(std::string_view uiPath, bool onlyOne = true) {
        return WindowOf(CreateUIByPath(uiPath, onlyOne)).template As<Window>();
    }

    /// All requests made while the template loads get the same window, or none when there is no such template.
    void CreateUIByPathAsync(std::string_view uiPath, Callback<Ref<Node>> act, bool onlyOne = true);
    template <class Window>
    void CreateUIByPathAsync(std::string_view uiPath, Callback<Ref<Window>> act = {}, bool onlyOne = true) {
        const auto pass = [act](const Ref<Node>& node) { act(WindowOf(node).template As<Window>()); };
        CreateUIByPathAsync(uiPath, Callback<Ref<Node>>(pass), onlyOne);
    }

    Ref<UIBase> GetUIByPath(std::string_view uiPath) const;
    std::vector<Ref<UIBase>> GetUIListByPath(std::string_view uiPath) const;

    /// `force` destroys even a window that would be kept for reuse.
    void Close(int64_t uiGUID, bool force = false);
    void CloseAll(bool force = false);

    /// Shows a toast, unless the text is empty or `count` toasts show it already. It comes to rest where the
    /// frontmost window that has a node named "Toasts" puts it, so that it covers neither titles nor cards.
    Ref<UISimpleMsg> ShowSimpleMsg(std::string_view msg, int count = INT32_MAX, bool isMoveUp = false);

    Ref<Node> GetUIParent(UIType type) const;
    /// Centres `uiRect` in `parent` at scale 1. With `matchParent` it takes the size that its anchors span.
    static void SetUIParent(Node& uiRect, Node& parent, bool matchParent = true);

    /// Takes a node in as an open window.
    Ref<UIBase> HandleUI(Node& node);
    int64_t GetNextGUID();

    Ref<Camera> UICamera;
    Ref<Node> CanvasTrans;
    Ref<Engine::Canvas> Canvas;

private:
    static Ref<UIBase> WindowOf(const Ref<Node>& node) { return node ? node->GetComponent<UIBase>() : nullptr; }

    void BuildLayers();
    Ref<Node> Reuse(std::string_view uiPath, bool onlyOne);
    Ref<Node> Open(const Asset<Template>& window, std::string_view uiPath);
    /// A screen point, or nothing where no open window names one.
    std::optional<Engine::Vector2> ToastPlace() const;

    Ref<AssetRoot> assets;
    std::map<UIType, Ref<Node>> m_UIParentCache;
    std::map<int64_t, Ref<UIBase>> m_UIOpening;
    /// Hidden for reuse, in the order in which they were closed.
    std::map<std::string, std::vector<Ref<UIBase>>> m_UIClose;
    /// A path is here for as long as its template is loading.
    std::map<std::string, Event<Ref<Node>>> waitingForLoad;
    int64_t m_nextGUID = 0;
    /// A window opened in the frame in which another closed takes its place.
    int64_t lastClosedFrame = -1;
};

}  // namespace MKBasic::UI
