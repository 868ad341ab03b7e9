/*
 * Queues the ids of finished tasks and shows each in turn as a toast that slides in, gets a stamp,
 * waits and fades. AddTaskID fills the queue, and PlayHint opens the window and starts the routine
 * unless it is already running. The routine works from the front of the queue until none are left,
 * then closes the window. The queue lies outside the window, so ids can be added before a toast
 * exists or while one plays.
 */
#include "game/popups/UITaskDoneHint.h"

#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/Util.h"

namespace Kestova {
namespace {

constexpr int FirstTaskText = 30000;
constexpr float InitPosx = 350;
constexpr float SlideSeconds = 0.5f;
constexpr Shake Wobble{.seconds = 0.51f, .strength = 0.25f};
constexpr float StampScale = 1.5f;
constexpr float StampSeconds = 0.35f;
constexpr float StaySeconds = 3;
constexpr float FadeSeconds = 0.25f;
constexpr float GapSeconds = 0.1f;

struct Queue {
    std::vector<int> DoneTaskList;
};

std::vector<int>& DoneTasks() {
    return PerRun<Queue>().DoneTaskList;
}

}  // namespace

void UITaskDoneHint::AddTaskID(int taskId) {
    const bool isKnown = GameConfigMgr::TaskConfig->GetTaskByID(taskId) != nullptr;
    // Unknown ids are dropped here, which is why SlideIn can use the task's config without a null
    // check. An id that is still queued is not added twice.
    if (isKnown && std::ranges::count(DoneTasks(), taskId) == 0) DoneTasks().push_back(taskId);
}

// A toast that is showing goes on to the new tasks by itself.
void UITaskDoneHint::PlayHint() {
    if (DoneTasks().empty()) return;
    const auto toast =
        Tonnel::Core::GameMainKestova::Ins->WinMgr->CreateUIByPath<UITaskDoneHint>(UIPathDefine::UITaskDoneHint);
    if (!toast->showing.IsRunning()) toast->showing = toast->Run(toast->PlayHintAnim());
}

Routine UITaskDoneHint::PlayHintAnim() {
    while (!DoneTasks().empty()) {
        SlideIn(DoneTasks().front());
        co_await Seconds(SlideSeconds);
        Tweens::Fade(doneImage, 1, StampSeconds);
        co_await Seconds(StaySeconds);
        Tweens::Fade(CanvasGroup, 0, FadeSeconds);
        // The id stays queued until its fade begins, so the same task cannot be added again while
        // its toast is up.
        DoneTasks().erase(DoneTasks().begin());
        // One toast takes 0.5 + 3 + 0.25 + 0.1 = 3.85 seconds. A task added during this wait is
        // still seen by the loop's next test.
        co_await Seconds(FadeSeconds + GapSeconds);
    }
    Close();
}

void UITaskDoneHint::SlideIn(int taskId) {
    const int count = GameConfigMgr::TaskConfig->GetTaskByID(taskId)->count;
    Text->SetText(Replace(Util::LoadLibrary(FirstTaskText + taskId), "{0}", std::to_string(count)));
    doneImage->SetAlpha(0);
    doneImage->GetNode().SetLocalScale(StampScale);
    Tweens::Fade(CanvasGroup, 1, FadeSeconds);

    rect->SetAnchoredPosition({InitPosx, rect->AnchoredPosition().y});
    rect->SetLocalScale(1);
    Tweens::MoveAnchoredX(rect, 0, SlideSeconds);
    Tweens::ShakeScale(rect, Wobble);
}

}  // namespace Kestova
