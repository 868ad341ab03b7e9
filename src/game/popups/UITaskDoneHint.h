#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"

namespace Kestova {

/// Announces completed daily tasks, one after the other, and closes when there are no more.
class UITaskDoneHint final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("rect", rect);
        field("CanvasGroup", CanvasGroup);
        field("Text", Text);
        field("doneImage", doneImage);
    }

    /// The queue outlives the window.
    static void AddTaskID(int taskId);
    static void PlayHint();

private:
    Routine PlayHintAnim();
    void SlideIn(int taskId);

    Ref<Node> rect;
    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<Engine::Text> Text;
    Ref<Image> doneImage;
    RoutineHandle showing;
};

}  // namespace Kestova
