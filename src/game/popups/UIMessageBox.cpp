#include "game/popups/UIMessageBox.h"

#include "frame/entry/GameMainKestova.h"
#include "frame/log/XDebug.h"

namespace Kestova {

void UIMessageBox::OnCreate() {
    if (sureButton) sureButton->onClick.Add(this, &UIMessageBox::SureEvent);
    if (cancelButton) cancelButton->onClick.Add(this, &UIMessageBox::CancelEvent);
    closeButton->onClick.Add(this, &UIMessageBox::OnBtnClose);
}

void UIMessageBox::Init(const std::string& message, const std::string& heading, Action onSure, Action onCancel,
                        std::string newKey) {
    if (!message.empty()) context->SetText(message);
    if (!heading.empty()) title->SetText(heading);
    if (!sureButton || !cancelButton) return XDebug::LogError("Error: UIMessageBox button is null", LogChannel::Match);

    sureButton->GetNode().SetActive(static_cast<bool>(onSure));
    cancelButton->GetNode().SetActive(static_cast<bool>(onCancel));
    key = std::move(newKey);
    OnSureEvent = std::move(onSure);
    OnCancelEvent = std::move(onCancel);
}

// With a choice to make, the cross is the answer that is not the main one.
void UIMessageBox::OnBtnClose() {
    OnCancelEvent ? CancelEvent() : Close();
}

// Closed first, so that a message which the action raises gets a box of its own.
void UIMessageBox::Answer(const Action& action) {
    Tonnel::Core::GameMainKestova::Ins->PlayClickAudio();
    Close();
    action();
}

}  // namespace Kestova
