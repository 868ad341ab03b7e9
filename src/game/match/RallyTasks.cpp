/*
 * Carries one rally's record into the profile's tasks: totals are added up over the rallies, bests
 * only replace a smaller value, and then the tasks that SyncTaskData returns are announced.
 */
#include "game/match/RallyTasks.h"

#include "data/profile/UserData.h"
#include "game/match/MatchRecords.h"
#include "game/popups/UITaskDoneHint.h"

void Kestova::TaskData(const GameRecord& record) {
    // By the ids of the task table.
    const std::pair<int, int> totals[] = {
        {3, record.perfectCount},
        {4, record.smashAttackCount},
        {5, record.ultimateSkill},
        {6, record.passiveSkillCount},
        {7, record.isWin && record.endPower == 0},
        {21, record.defense20000Count},
        {29, record.defense30000Count},
        {8, record.defense40000Count},
        {9, record.defense50000Count},
        {22, record.defense60000Count},
        {10, record.isWin && record.endAttackBallType == EAttackBallType::SmashAttack},
        {11, record.takeSmashAttack},
        {13, record.isWin && record.smashAttackCount == 0},
        {19, record.isWin && !record.isMove},
    };
    // These keep the highest record: with 6 stored, a rally of 4 changes nothing and one of 9
    // stores 9. The same statistic can feed both tables, as smashAttackCount does with tasks 4 and
    // 12.
    const std::pair<int, int> bests[] = {
        {12, record.smashAttackCount},
        {14, record.attackBallCount},
        {17, record.seriesSmashAttackCount},
        {18, record.ultimateSkill},
    };

    UserData& user = UserData::Instance();
    for (const auto& [task, count] : totals) {
        // The conditions in the table become 0 or 1, so one that is not met is skipped here.
        if (count > 0) user.ADDUserTaskData(task, count);
    }
    for (const auto& [task, count] : bests) {
        if (count > user.GetUserTaskData(task)) user.SETUserTaskData(task, count);
    }

    // Comes after both loops, so that this rally's progress is already in the task data.
    for (const int task : user.taskLocalData.SyncTaskData()) UITaskDoneHint::AddTaskID(task);
    UITaskDoneHint::PlayHint();
}

void Kestova::CreditKnockDown() {
    constexpr int KnockDownTask = 20;
    UserData::Instance().ADDUserTaskData(KnockDownTask, 1);
}
