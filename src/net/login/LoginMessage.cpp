/*
 * Fills the label before activating the node, so the animations that OnEnable starts show the new
 * text; the button deactivates it again.
 */
#include "net/login/LoginMessage.h"

#include "engine/ui/Canvas.h"

void LoginMessage::showMessage(const std::string& text) {
    if (GetNode().IsActive()) return;
    message->SetText(text);
    GetNode().SetActive(true);
}

void LoginMessage::OnCreate() {
    sure->onClick.Add(this, [this] { GetNode().SetActive(false); });
}

void LoginMessage::OnEnable() {
    PlayScaleAnim(bg);
    PlayFadeAnim(GetNode().GetComponent<CanvasGroup>());
}
