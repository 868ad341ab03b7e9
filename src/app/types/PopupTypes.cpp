/*
 * Registers the shared popups: awards, gradings, message box, button list and task hint.
 * `EX_UIAwardItem` and `UIAwardItem` are separate classes, so their strings cannot stand in for
 * each other.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "game/popups/UIAwardItem.h"
#include "game/popups/UIAwardView.h"
#include "game/popups/UIBaseBTList.h"
#include "game/popups/UIGrading.h"
#include "game/popups/UIMessageBox.h"
#include "game/popups/UITaskDoneHint.h"

void AddPopupTypes() {
    using ComponentTypes::Add;
    Add<Kestova::EX_UIAwardItem>("EX_UIAwardItem");
    Add<Kestova::UIAwardItem>("UIAwardItem");
    Add<Kestova::UIAwardView>("UIAwardView");
    Add<Kestova::UIBaseBTList>("UIBaseBTList");
    Add<Kestova::UIGrading>("UIGrading");
    Add<Kestova::UIMessageBox>("UIMessageBox");
    Add<Kestova::UITaskDoneHint>("UITaskDoneHint");
}
