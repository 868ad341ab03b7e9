#pragma once

namespace Kestova {

struct GameRecord;

/// Counts what the person did in one rally towards the daily tasks.
void CreditRallyTasks(const GameRecord& record);

}  // namespace Kestova
