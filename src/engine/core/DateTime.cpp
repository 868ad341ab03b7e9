/*
 * Converts between tick counts and calendar fields, and tells the current time. Every field is
 * derived from the ticks on demand: WholeDays and DayOf give the date, ClockOf what is left since
 * midnight. The calendar reads the system clock until Set stores a start for the run; from then on
 * Now and UtcNow both add the run's real time to that start.
 */
#include "engine/core/DateTime.h"

#include <ctime>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int LastYear = 9999;

chrono::days WholeDays(DateTime time) {
    // Rounds down rather than towards zero, so that a time before year 1 still falls on the day
    // that began before it.
    return chrono::floor<chrono::days>(Ticks(time.ticks));
}

chrono::year_month_day DayOf(DateTime time) {
    return FirstDay + WholeDays(time);
}

chrono::hh_mm_ss<Ticks> ClockOf(DateTime time) {
    return chrono::hh_mm_ss(time - time.Date());
}

struct HostCalendar {
    /// The date at real time 0.
    std::optional<DateTime> start;
};

DateTime SystemUtc() {
    return DateTime::UnixEpoch() + chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch());
}

Ticks TimeRun() {
    return chrono::round<Ticks>(chrono::duration<double>(Time::RealNow()));
}

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    return DateTime{} + (date - FirstDay) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    std::string spaced(text);
    for (char& letter : spaced) {
        // Hyphens are separators too, so no number can come out negative.
        if (std::string_view("-/T:").find(letter) != std::string_view::npos) letter = ' ';
    }
    std::vector<int> numbers;
    for (const std::string& word : Words(spaced)) {
        const std::optional<int> number = Engine::TryParse<int>(word);
        // The limit also keeps the year within what chrono::year can hold.
        if (!number || *number > LastYear) return std::nullopt;
        numbers.push_back(*number);
    }
    // Four numbers would be an hour without minutes, which is refused.
    if (numbers.size() != 3 && numbers.size() != 5 && numbers.size() != 6) return std::nullopt;
    // Parts left out become 0: "2026-12-26" is read as midnight.
    numbers.resize(6);

    // A date that does not exist comes out as another one.
    const DateTime time = Of(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
    // 2026-02-30 turns into 2026-03-02, whose month and day differ from the numbers read, so the
    // text is refused.
    const std::vector<int> actual{time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
    return time.ticks >= 0 && actual == numbers ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(DayOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DayOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DayOf(*this).day()));
}

int DateTime::DayOfYear() const {
    return static_cast<int>((WholeDays(*this) - WholeDays(Of(Year(), 1, 1))).count()) + 1;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(FirstDay + WholeDays(*this)).c_encoding());
}

int DateTime::Hour() const {
    return static_cast<int>(ClockOf(*this).hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(ClockOf(*this).minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(ClockOf(*this).seconds().count());
}

DateTime DateTime::Date() const {
    return DateTime{} + WholeDays(*this);
}

DateTime Calendar::UtcNow() {
    if (const std::optional<DateTime>& start = PerRun<HostCalendar>().start) return *start + TimeRun();
    return SystemUtc();
}

DateTime Calendar::Now() {
    return PerRun<HostCalendar>().start ? UtcNow() : SystemNow();
}

DateTime Calendar::SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own buffer, where std::localtime would share one between threads.
    localtime_r(&now, &local);
    return SystemUtc() + chrono::seconds(local.tm_gmtoff);
}

void Calendar::Set(DateTime now) {
    // Stores the date at real time 0, not the date given. Set to 12:00:00 when 40 seconds have
    // run, the start is 11:59:20, and 5 seconds later UtcNow returns 12:00:05.
    PerRun<HostCalendar>().start = now - TimeRun();
}

}  // namespace Engine
