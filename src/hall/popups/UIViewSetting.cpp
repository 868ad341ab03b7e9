/*
 * Runs the layout editor in two halves: the base class handles touches, dragging and the buttons,
 * and the derived class fills its hooks with the stored positions. InitData must run once before
 * the panel is used, as a second run would add the button listeners again.
 */
#include "hall/popups/UIViewSetting.h"

#include "frame/helpers/Util.h"
#include "frame/widgets/UIEventListener.h"
#include "hall/popups/UIViewLocalData.h"

namespace EXName {
namespace {

constexpr float HighlightScale = 0.8f;

}  // namespace

void UIViewSetting::InitData(Component& screen) {
    UIgame = screen;
    for (const Ref<Image>& element : {attackRect, addAttackRect, skillRect}) {
        UIEventListener& listener = UIEventListener::Get(element->GetNode());
        listener.onPointerDown = {this, &UIViewSetting::OnPointerDown};
        listener.onBeginDrag = {this, &UIViewSetting::OnBeginDrag};
        listener.onDrag = {this, &UIViewSetting::OnDrag};
    }
    Reset->onClick.Add(this, &UIViewSetting::ResetData);
    save->onClick.Add(this, &UIViewSetting::SavaData);
    // The save button already has SavaData as a listener and gets a second one here, so it stores
    // and closes. The exit button only closes, and the next opening lays out the stored places
    // again.
    for (const Ref<Button>& button : {save, exit}) button->onClick.Add(this, [this] { SetActive(false); });
}

void UIViewSetting::SetActive(bool active) {
    rectTransform->SetActive(active);
    if (!active) return;
    hightImage->GetNode().SetActive(false);
    UpDdataLayout();
}

void UIViewSetting::OnPointerDown(Node& element, const PointerEvent&) {
    element.MoveToFront();
    Node& highlight = hightImage->GetNode();
    // As a child of the touched element the highlight moves along with it. Its local position and
    // scale are set after the change of parent, because they are relative to that parent.
    highlight.SetParent(&element);
    highlight.SetLocalPosition({});
    highlight.SetLocalScale(HighlightScale);
    highlight.SetActive(true);
}

void UIViewSetting::OnBeginDrag(Node& element, const PointerEvent& event) {
    // Keeps the element from jumping to the finger. In canvas units, an element at (74, 75)
    // pressed at (80, 70) gives (6, -5), and dragging to (100, 100) puts it at (94, 105).
    offse = Util::ScreenToCanvas(event.pressPosition, *element.Parent()) - element.AnchoredPosition();
}

void UIViewSetting::OnDrag(Node& element, const PointerEvent& event) {
    element.SetAnchoredPosition(Util::ScreenToCanvas(event.position, *element.Parent()) - offse);
}

}  // namespace EXName

namespace Kestova {

void UIViewSetting::ResetData() {
    // The defaults are stored at once, so leaving by the exit button does not bring the old places
    // back.
    UIViewLocalData::ResetData();
    UpDdataLayout();
}

void UIViewSetting::UpDdataLayout() {
    attackRect->GetNode().SetAnchoredPosition(UIViewLocalData::GetAttackBTPos());
    addAttackRect->GetNode().SetAnchoredPosition(UIViewLocalData::GetAggravateAttackBTPos());
    skillRect->GetNode().SetAnchoredPosition(UIViewLocalData::GetSkillBTPos());
}

void UIViewSetting::SavaData() {
    // The panel has no move control, so that position stays as it is stored.
    UIViewLocalData::SaveData(attackRect->GetNode().AnchoredPosition(), addAttackRect->GetNode().AnchoredPosition(),
                              skillRect->GetNode().AnchoredPosition(), UIViewLocalData::GetMoveTouchPos());
    // Raised after the store is written, so a listener that reads the positions gets the new ones.
    OnViewLayoutUP();
}

}  // namespace Kestova
