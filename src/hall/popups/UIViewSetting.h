#pragma once

#include "engine/Engine.h"
#include "engine/ui/Control.h"

namespace EXName {

/// A panel on which the player drags copies of the match's buttons to other places. This one stores nothing.
class UIViewSetting : public Object {
public:
    void Fields(auto& field) {
        field("rectTransform", rectTransform);
        field("exit", exit);
        field("Reset", Reset);
        field("save", save);
        field("attackRect", attackRect);
        field("addAttackRect", addAttackRect);
        field("skillRect", skillRect);
        field("hightImage", hightImage);
    }

    void InitData(Component& screen);
    void SetActive(bool active);

    void OnPointerDown(Node& element, const PointerEvent& event);
    void OnBeginDrag(Node& element, const PointerEvent& event);
    void OnDrag(Node& element, const PointerEvent& event);

    virtual void ResetData() {}
    virtual void UpDdataLayout() {}
    virtual void SavaData() { OnViewLayoutUP(); }

    Ref<Component> UIgame;
    Ref<Node> rectTransform;
    Ref<Button> exit, Reset, save;
    Ref<Image> attackRect, addAttackRect, skillRect;
    /// Marks the element that was touched last.
    Ref<Image> hightImage;
    Event<> OnViewLayoutUP;
    /// From the dragged element to the finger.
    Vector2 offse;
};

}  // namespace EXName

namespace Kestova {

/// The layout editor that keeps its positions in `UIViewLocalData`.
class UIViewSetting final : public EXName::UIViewSetting {
public:
    void ResetData() override;
    void UpDdataLayout() override;
    void SavaData() override;
};

}  // namespace Kestova
