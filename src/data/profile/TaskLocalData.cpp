/*
 * Moves the day's tasks from running to claimable as the counters in UserData reach their goals.
 * The dictionary gives access by id to the tasks of the profile's list, so a state set through it
 * is stored with the profile. Init has to run again whenever another profile is opened.
 */
#include "data/profile/TaskLocalData.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"

using namespace Kestova;

void TaskLocalData::Init(SLinkList<TaskItem>& storedTasks) {
    photoList = storedTasks;
    photoDic.Clear();
    for (const Task& task : storedTasks.ToList()) photoDic.Add(task->id.Value(), task);
}

std::vector<int> TaskLocalData::SyncTaskData() {
    std::vector<int> completed;
    for (const auto& [id, task] : photoDic) {
        const XmlConfig::TaskData* row = GameConfigMgr::TaskConfig->GetTaskByID(id);
        // A stored task whose id has left the table keeps its progress and state.
        if (!row) continue;
        const int progress = UserData::Instance().GetUserTaskData(id);
        const int state = task->state.Value();
        task->pro.SetValue(progress);
        if (progress < row->count) {
            task->state.SetValue(Running);
        } else if (state == Running) {
            task->state.SetValue(Claimable);
            completed.push_back(id);
        }
    }
    return completed;
}

std::vector<TaskLocalData::Task> TaskLocalData::GetLists() {
    SyncTaskData();
    std::vector<Task> tasks;
    for (const auto& [id, task] : photoDic) tasks.push_back(task);
    return tasks;
}

bool TaskLocalData::ShowRedPoint() {
    // GetLists syncs first, so the answer rests on the present counters and not on the states of
    // the last sync.
    const bool hasTask =
        std::ranges::any_of(GetLists(), [](const Task& task) { return task->state.Value() == Claimable; });
    const auto isChestReady = [](int chest) { return UserData::Instance().GetBobByID(chest) == Claimable; };
    return hasTask || isChestReady(0) || isChestReady(1) || isChestReady(2);
}

void TaskLocalData::ReciveTask(int id, int state) const {
    if (const Task task = GetDataByID(id)) task->state.SetValue(state);
}

void TaskLocalData::ClearTask() {
    // Both holders are emptied, or lookups by id would still find the removed tasks.
    photoDic.Clear();
    while (photoList->Count() > 0) photoList->Remove(*photoList->GetNode(0));
}
