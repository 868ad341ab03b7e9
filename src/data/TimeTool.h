/*
 * Compares and parses dates, and measures time from one start point that StartWatch sets and
 * StopWatch only reads.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "frame/patterns/Singletion.h"

namespace Kestova {

/// Dates, and a stopwatch.
class TimeTool final : public MKBasic::Common::SceneSingletion<TimeTool> {
public:
    // Dropping the time of day makes two moments of one calendar day equal.
    static bool IsSameDay(DateTime first, DateTime second) { return first.Date() == second.Date(); }

    static DateTime ParseDateTime(std::string_view text) {
        const std::optional<DateTime> time = DateTime::TryParse(text);
        if (!time) Fail("\"{}\" is not a date", text);
        return *time;
    }

    void StartWatch() { started = std::chrono::steady_clock::now(); }
    // Does not stop anything: later calls give longer times, in seconds.
    std::chrono::duration<double> StopWatch() const { return std::chrono::steady_clock::now() - started; }

private:
    std::chrono::steady_clock::time_point started;
};

}  // namespace Kestova
