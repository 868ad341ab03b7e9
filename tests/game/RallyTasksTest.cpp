#include "data/profile/UserData.h"
#include "game/match/MatchRecords.h"
#include "game/match/RallyTasks.h"
#include "support/GameTest.h"

namespace {

using Kestova::EAttackBallType;
using Kestova::GameRecord;
using Kestova::UserData;

using RallyTasksTest = GameTest;

int Task(int id) {
    return UserData::Instance().GetUserTaskData(id);
}

// Each count differs from the others, so that a task that reads the wrong one shows it.
TEST_F(RallyTasksTest, EachTaskReadsItsOwnCountAndABestIsNeverLowered) {
    const GameRecord rally{
        .endPower = 0,
        .endAttackBallType = EAttackBallType::SmashAttack,
        .isWin = true,
        .attackBallCount = 9,
        .perfectCount = 2,
        .smashAttackCount = 3,
        .seriesSmashAttackCount = 4,
        .takeSmashAttack = 5,
        .ultimateSkill = 6,
        .isMove = false,
        .defense10000Count = 100,
        .defense20000Count = 21,
        .defense30000Count = 29,
        .defense40000Count = 8,
        .defense50000Count = 19,
        .defense60000Count = 22,
        .passiveSkillCount = 7,
    };
    Kestova::TaskData(rally);

    // By task id: added counts, the wins by their kind, and the bests.
    const std::pair<int, int> credited[] = {
        {3, 2},   {4, 3},  {5, 6},  {6, 7},  {7, 1},  {21, 21}, {29, 29}, {8, 8},  {9, 19},
        {22, 22}, {10, 1}, {11, 5}, {12, 3}, {13, 0}, {14, 9},  {17, 4},  {18, 6}, {19, 1},
    };
    for (const auto& [task, count] : credited) EXPECT_EQ(Task(task), count) << "task " << task;
    // Ultimates of the first role are counted and credit nothing.
    for (int task = 1; task <= 30; ++task) EXPECT_NE(Task(task), 100) << "task " << task;

    // A calmer rally adds to the counts, but leaves the bests where they were.
    const GameRecord calm{.endPower = 50, .isWin = true, .attackBallCount = 1, .perfectCount = 1, .isMove = true};
    Kestova::TaskData(calm);
    for (const auto& [task, count] : {std::pair(3, 3), {13, 1}, {14, 9}, {7, 1}, {19, 1}}) {
        EXPECT_EQ(Task(task), count) << "task " << task;
    }
}

}  // namespace
