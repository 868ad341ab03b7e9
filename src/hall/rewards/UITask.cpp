/*
 * Lists the day's tasks and draws the activity bar with its chests. UpdateView sorts the tasks,
 * fills one row for each, adds up the points of the claimed ones and hands the sum to
 * ShowActivity. A row calls UpdateView again after its reward is claimed, so the list, bar and
 * chests move on together.
 */
#include "hall/rewards/UITask.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "hall/Shortcuts.h"
#include "hall/UIHall.h"

using namespace Kestova;

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float BarSeconds = 0.4f;
/// The row of the activity table that gives the bar's length.
constexpr int WholeBar = 0;

std::vector<TaskLocalData::Task> SortedTasks() {
    std::vector<TaskLocalData::Task> tasks = UserData::Instance().taskLocalData.GetLists();
    // UpdateView dereferences the rule of each task, so tasks without one must go first.
    std::erase_if(tasks, [](const auto& task) { return !GameConfigMgr::TaskConfig->GetTaskByID(task->id.Value()); });
    // Higher state values come first, and equal states go by ascending id.
    std::ranges::sort(tasks, {}, [](const auto& task) { return std::pair(-task->state.Value(), task->id.Value()); });
    return tasks;
}

}  // namespace

void UITask::OnStart() {
    PlayFadeAnim(canvasGroup, FadeSeconds);
    closeBtn->onClick.Add(this, &UITask::Return);
    PlayScaleAnim(root);
    UpdateView();
}

void UITask::UpdateView() {
    const std::vector<TaskLocalData::Task> tasks = SortedTasks();
    // The sum is rebuilt on each pass; without the reset a second update would count claimed tasks
    // twice.
    CurActive = 0;
    for (size_t index = 0; index < tasks.size(); ++index) {
        // Rows are cloned only when there are too few, and later updates refill the existing ones.
        if (index == taskItems.size()) {
            const Ref<Node> row = taskItem->Clone(content);
            row->SetName(fmt::format("{}{}", row->Name(), index));
            row->SetActive(true);
            taskItems.push_back(row->GetComponent<UITaskItem>());
        }
        const XmlConfig::TaskData& rule = *GameConfigMgr::TaskConfig->GetTaskByID(tasks[index]->id.Value());
        taskItems[index]->SetData(rule, *tasks[index]);
        PlayFadeAnim(taskItems[index]->canvasGroup, FadeSeconds);
        if (tasks[index]->state.Value() == Claimed) CurActive += rule.activeValue;
    }
    ShowActivity();
}

void UITask::ShowActivity() {
    activeValue->SetText(std::to_string(CurActive));
    activeSlider->max = static_cast<float>(GameConfigMgr::ActiveConfig->GetByID(WholeBar)->max);
    Tweens::Kill(activeSlider);
    // Starts from the value now shown, so the bar grows on from there instead of from zero.
    Tweens::Value(activeSlider, activeSlider->Value(), static_cast<float>(CurActive), BarSeconds,
                  {activeSlider.Get(), &Slider::SetValue});

    for (const Ref<UITaskBox>& chest : uITaskBoxes) {
        const int threshold = chest->Rule().max;
        // On a bar of 100, a chest with a threshold of 40 is anchored at 0.4 of the length. The
        // bar's max must be set before this.
        const Vector2 alongBar(static_cast<float>(threshold) / activeSlider->max, 0.5f);
        chest->GetNode().SetAnchors(alongBar, alongBar);
        chest->SetData(threshold, CurActive);
    }
}

void UITask::Return() {
    Close();
    UIHall::Reopen(*this);
    PlayClickAudio();
}
