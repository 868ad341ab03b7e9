/*
 * Compares the content's size with its view's at the end of a frame, and switches the view's two
 * scroll axes whenever the content's size has changed.
 */
#include "frame/widgets/SizeToDragMode.h"

#include "frame/log/XDebug.h"

namespace MKBasic::UI {

void SizeToDragMode::Init(bool isSet) {
    const bool hadView = scrollRect;
    if (!hadView && GetNode().Parent()) scrollRect = GetNode().Parent()->GetComponentInParent<ScrollView>();
    if (isSet || (scrollRect && !hadView)) ChooseAxes();
}

void SizeToDragMode::OnEndOfFrame() {
    const Vector2 size = GetNode().Size();
    // lastSize starts empty, so the first check counts as a change.
    if (std::exchange(lastSize, size) != size) ChooseAxes();
}

void SizeToDragMode::ChooseAxes() {
    if (!scrollRect) return XDebug::Log(" scrollRect is null", LogChannel::Framework);
    // Content of 300 by 900 in a view of 300 by 600 leaves an excess of 0 and 300: only vertical
    // scrolling stays on.
    const Vector2 excess = GetNode().Size() - scrollRect->GetNode().Size();
    scrollRect->horizontal = excess.x > 0;
    scrollRect->vertical = excess.y > 0;
}

}  // namespace MKBasic::UI
