#pragma once

namespace Kestova {

struct GameRecord;

/// Counts what the person did in one rally towards the daily tasks, and announces those that are done.
void TaskData(const GameRecord& record);
/// The opponent has been knocked down.
void CreditKnockDown();

}  // namespace Kestova
