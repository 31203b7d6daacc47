#pragma once

#include <cstdint>
#include <string>

namespace orb {

/// A moment of the Gregorian calendar, without time zones or leap seconds; or a duration, from gettime2().
struct _timeData {
    int ms = 0;
    int sec = 0;
    int min = 0;
    int hour = 0;
    int mday = 0;   ///< From 1.
    int month = 0;  ///< From 0.
    int year = 0;   ///< In full.

    bool operator==(const _timeData&) const = default;
};

namespace vtutils {

bool IsLeapYear(int year);

/// Splits milliseconds since 1970.
[[nodiscard]] _timeData gettime(std::int64_t ms);
inline constexpr auto& _gmtime_r = gettime;
/// Joins a record into milliseconds since 1970 and brings every field but `ms` into its range. -1 before the year 0.
std::int64_t _gettimems(_timeData& time);
/// Splits a duration: `mday` holds the whole days, month and year are 0.
[[nodiscard]] _timeData gettime2(std::int64_t ms);

/// "HH:MM:SS". The hours go on past 24, and a negative time reads as zero.
std::string countdownText(std::int64_t seconds);

}  // namespace vtutils
}  // namespace orb
