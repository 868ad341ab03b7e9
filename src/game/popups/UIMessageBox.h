/*
 * A dialog with up to two answers, where Init shows a button only if it was given an action for
 * it. Both answers go through Answer, which closes the box and runs the stored action.
 */
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"

namespace Kestova {

/// The game's one confirm dialog. With a cancel action, its close button cancels.
class UIMessageBox final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("sureButton", sureButton);
        field("cancelButton", cancelButton);
        field("closeButton", closeButton);
        field("context", context);
        field("title", title);
        field("Main", Main);
    }

    MKBasic::UI::UIType UIType() const override { return MKBasic::UI::UIType::TopUI; }

    /// An empty text leaves what the box shows.
    void Init(const std::string& message, const std::string& heading, Action onSure, Action onCancel,
              std::string newKey = {});

    // Init replaces it, with an empty string if the caller passes none.
    std::string key;

private:
    void OnCreate() override;
    void OnStart() override { PlayScaleAnim(Main); }

    void SureEvent() { Answer(OnSureEvent); }
    void CancelEvent() { Answer(OnCancelEvent); }
    void OnBtnClose();
    void Answer(const Action& action);

    // Either button may be absent: OnCreate then skips its handler, and Init logs an error and
    // returns before storing the actions.
    Ref<Button> sureButton;
    Ref<Button> cancelButton;
    Ref<Button> closeButton;
    Ref<Text> context;
    Ref<Text> title;
    Ref<Node> Main;
    Action OnSureEvent;
    Action OnCancelEvent;
};

}  // namespace Kestova
