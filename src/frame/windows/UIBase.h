#pragma once

#include "engine/Engine.h"

namespace MKBasic::UI {

class UIMgr;

/// The layers that windows hang in, from back to front.
enum class UIType {
    HUDUI = 0,
    SceneBack = 1,
    SceneUI = 2,
    WindowUI = 100,
    WarningUI = 200,
    BannerUI = 300,
    LoadingUI = 400,
    DisplayUI = 500,
    TopUI = 600,
};
ENUM_NAMES(UIType, HUDUI, SceneBack, SceneUI, WindowUI, WarningUI, BannerUI, LoadingUI, DisplayUI, TopUI)

enum class ECloseType { Destroy, HideForReuse };

/// The component on the root of every window. Its `OnCreate` runs before the manager has numbered it.
class UIBase : public Component {
public:
    void Fields(auto& field) { field("definType", definType); }

    virtual UI::UIType UIType() const { return definType; }
    virtual int UIDepth() const { return static_cast<int>(UIType()); }
    virtual ECloseType CloseType() const { return ECloseType::Destroy; }
    virtual void OnClose() { OnCloseCall(); }

    void Init(UIMgr& manager);
    void Close();
    /// Lifts the window to `UIDepth` when that is not its layer's.
    void SetChangeDepth();

    /// It went with all the others, or with the game, and not by itself: it must not open a window in its place.
    bool IsSweptAway() const { return isSweptAway || Scene::IsQuitting(); }

    /// A time of 0 means the usual one.
    static Tween PlayScaleAnim(const Ref<Node>& root, float animTime = 0);
    static Tween PlayFadeAnim(const Ref<CanvasGroup>& group, float animTime = 0);

    Event<> OnCloseCall;
    UI::UIType definType = UI::UIType::WindowUI;
    int64_t GUID = 0;
    std::string UIPath;

private:
    friend class UIMgr;

    Ref<UIMgr> mgr;
    bool closedBeforeOpening = false;
    bool isSweptAway = false;
};

}  // namespace MKBasic::UI
