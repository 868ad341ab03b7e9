// The profile's daily tasks and activity chests.
#include "data/GameConfigMgr.h"
#include "data/TimeTool.h"
#include "data/profile/UserData.h"

namespace Kestova {
namespace {

constexpr int TasksPerDay = 5;
constexpr int ChestCount = 3;

}  // namespace

// Any other day counts, even an earlier one, and an unreadable date falls back to the default
// `DateTime`. The new date is written last, once the tasks are drawn.
bool UserData::UpdateTask() {
    const DateTime lastReset = DateTime::TryParse(MyRoleData->taskUpdateTime.Value()).value_or(DateTime());
    const DateTime today = GetToDay();
    if (TimeTool::IsSameDay(lastReset, today)) return false;
    ClearUserTaskData();
    RandomTask();
    MyRoleData->taskUpdateTime.SetValue(today.ToString());
    return true;
}

void UserData::RandomTask() {
    for (int chest = 0; chest < ChestCount; ++chest) ChangeBoxState(chest, Running);
    taskLocalData.ClearTask();
    for (const int id : GetRangeTaskID(TasksPerDay)) {
        const Ref<TaskItem> task = MyRoleData->taskDatas.AddFirst();
        task->id.SetValue(id);
        taskLocalData.AddItem(task, id);
    }
}

// The first row is passed over and 0 removed from the rest, because task 0 is put in by hand.
// Erasing by value keeps an id from being drawn twice. Asking for 5 with 3 others in the table
// gives 4.
std::vector<int> UserData::GetRangeTaskID(int num) {
    const std::vector<XmlConfig::TaskData>& rows = GameConfigMgr::TaskConfig->taskDatas;
    std::vector<int> left;
    for (size_t index = 1; index < rows.size(); ++index) left.push_back(rows[index].id);
    std::erase(left, 0);

    std::vector<int> ids{0};
    while (std::ssize(ids) < num && !left.empty()) std::erase(left, ids.emplace_back(Random::Pick(left)));
    return ids;
}

void UserData::ChangeBoxState(int id, int state) {
    if (SInt* chest = BoxState(id); chest && chest->Value() != state) chest->SetValue(state);
}

int UserData::GetBobByID(int id) const {
    const SInt* chest = BoxState(id);
    return chest ? chest->Value() : 0;
}

// Ids run from 0 to 2; others give null, which `ChangeBoxState` ignores and `GetBobByID` reports
// as 0. The pointer leads into `MyRoleData` and lasts no longer than it.
SInt* UserData::BoxState(int id) const {
    const std::array chests{&MyRoleData->boxState0, &MyRoleData->boxState1, &MyRoleData->boxState2};
    return id >= 0 && id < ChestCount ? chests[id] : nullptr;
}

}  // namespace Kestova
