#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A date and time of day without a zone, in ticks of 100 ns since the start of year 1.
struct DateTime {
    int64_t ticks = 0;

    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return Of(1970, 1, 1); }

    /// Reads "2026-12-26 13:05:00", also with "/" or "T", and without the seconds or the time.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// "2026-12-26 13:05:00"
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Midnight at the start of this day.
    DateTime Date() const;

    DateTime operator+(Ticks span) const { return {ticks + span.count()}; }
    DateTime operator-(Ticks span) const { return {ticks - span.count()}; }
    Ticks operator-(DateTime earlier) const { return Ticks(ticks - earlier.ticks); }
    // The check mistakes the defaulted comparison's zero for a null pointer.
    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// The device's calendar: the system's, until a host sets its own.
namespace Calendar {

DateTime Now();
DateTime UtcNow();
/// The system's local time, whatever a host has set. Any thread may ask.
DateTime SystemNow();

/// From here on the calendar runs from `now` with the frames' real time, and local time is UTC.
void Set(DateTime now);

}  // namespace Calendar
}  // namespace Engine
