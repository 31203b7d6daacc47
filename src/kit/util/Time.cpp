/*
 * Converts between milliseconds since 1970 and calendar fields through std::chrono, and splits or
 * prints durations by plain division. gettime() takes the date from chrono and leaves the time of
 * day to gettime2(). _gettimems() goes the other way, then runs gettime() on its result to bring
 * the caller's record into range.
 */
#include "kit/util/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace orb::vtutils {

namespace chrono = std::chrono;

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

_timeData gettime(std::int64_t ms) {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(ms)};
    // Rounds down, not towards zero: -1 ms belongs to 1969-12-31 with 86399999 ms left, so
    // gettime2() gets no negative time of day.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);

    _timeData time = gettime2((moment - midnight).count());
    time.mday = static_cast<int>(static_cast<unsigned>(date.day()));
    time.month = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    time.year = static_cast<int>(date.year());
    return time;
}

std::int64_t _gettimems(_timeData& time) {
    // Adding months carries into the year: month 12 of 2023 becomes January 2024. Days are added
    // from the 1st, so day 0 is the last day of the month before.
    const chrono::year_month month = chrono::year(time.year) / chrono::January + chrono::months(time.month);
    const auto moment = chrono::sys_days(month / 1) + chrono::days(std::int64_t{time.mday} - 1) +
                        chrono::hours(time.hour) + chrono::minutes(time.min) + chrono::seconds(time.sec);
    const std::int64_t wholeSeconds = chrono::milliseconds(moment.time_since_epoch()).count();

    // Kept aside because gettime() would set it to 0; it is neither carried into the seconds nor
    // cut to 999.
    const int ms = time.ms;
    time = gettime(wholeSeconds);
    time.ms = ms;
    return time.year < 0 ? -1 : wholeSeconds + ms;
}

_timeData gettime2(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    // 90061001 ms gives 1 day, 1 hour, 1 minute, 1 second and 1 ms.
    return {.ms = static_cast<int>(ms % 1000),
            .sec = static_cast<int>(seconds % 60),
            .min = static_cast<int>(seconds / 60 % 60),
            .hour = static_cast<int>(seconds / 3600 % 24),
            .mday = static_cast<int>(seconds / 86400)};
}

std::string countdownText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace orb::vtutils
