#pragma once

#include "data/profile/PlayerData.h"

/// The day's tasks. It carries the device's progress counters over to the stored tasks.
class TaskLocalData {
public:
    using Task = Ref<Kestova::TaskItem>;

    void Init(Kestova::SLinkList<Kestova::TaskItem>& storedTasks);

    /// Returns the ids of the tasks that have just become claimable.
    std::vector<int> SyncTaskData();
    std::vector<Task> GetLists();
    Task GetDataByID(int id) const { return photoDic.Contains(id) ? photoDic.At(id) : nullptr; }
    /// Whether a task or a chest waits to be claimed.
    bool ShowRedPoint();

    void AddItem(Task item, int id) { photoDic[id] = std::move(item); }
    void ReciveTask(int id, int state) const;
    void ClearTask();

private:
    Ref<Kestova::SLinkList<Kestova::TaskItem>> photoList;
    OrderedMap<int, Task> photoDic;
};
