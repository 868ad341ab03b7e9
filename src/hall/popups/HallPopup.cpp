/*
 * Gives the hall's panels a common way in and out: transparent at creation, scaled and faded in at
 * start, with clicks routed through one handler that closes the panel or passes the name to
 * OnButton.
 */
#include "hall/popups/HallPopup.h"

#include "hall/Shortcuts.h"

namespace Kestova {

void HallPopup::OnCreate() {
    CanvasGroup->alpha = 0;
    UIBaseBTList = GetNode().AddComponent<Kestova::UIBaseBTList>();
    UIBaseBTList->OnClick = {this, &HallPopup::OnBTClick};
}

void HallPopup::OnStart() {
    PlayScaleAnim(root);
    PlayFadeAnim(CanvasGroup);
}

void HallPopup::OnBTClick(Node&, const std::string& name) {
    if (name == "Mask" || name == "Close") return Close();
    PlayClickAudio();
    OnButton(name);
}

void HallPopup::OnClose() {
    UIBase::OnClose();
    if (!IsSweptAway()) PlayClickAudio();
}

}  // namespace Kestova
