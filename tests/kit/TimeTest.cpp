/*
 * Compares the calendar arithmetic with gmtime_r over more than a century, then checks by
 * hand-picked records how joining tidies a date and how durations are split.
 */
#include "kit/util/Time.h"

#include <gtest/gtest.h>

#include <ctime>

namespace orb::vtutils {
namespace {

TEST(Time, SplitsAndJoinsAsTheSystemCalendarDoes) {
    // This is 877 ms short of a day, so the time of day shifts with each step while no date is
    // skipped.
    constexpr std::int64_t kAlmostADay = 86'399'123;
    for (std::int64_t ms = 0; ms < 4'200'000'000'000; ms += kAlmostADay) {
        const std::time_t seconds = ms / 1000;
        std::tm tm{};
        gmtime_r(&seconds, &tm);
        const _timeData expected{int(ms % 1000), tm.tm_sec, tm.tm_min,        tm.tm_hour,
                                 tm.tm_mday,     tm.tm_mon, tm.tm_year + 1900};
        _timeData time = gettime(ms);
        ASSERT_EQ(time, expected) << ms;
        ASSERT_EQ(_gettimems(time), ms);
    }
}

TEST(Time, JoiningNormalisesTheRecord) {
    // Months count from 0 and joining rewrites the record in place. 2100 is no leap year, so 29
    // February becomes 1 March. In the last case the 1500 ms stay as they are; only the second is
    // carried.
    const std::pair<_timeData, _timeData> cases[] = {
        {{.mday = 29, .month = 1, .year = 2100}, {.mday = 1, .month = 2, .year = 2100}},
        {{.mday = 0, .month = 2, .year = 2000}, {.mday = 29, .month = 1, .year = 2000}},
        {{.mday = 1, .month = 12, .year = 2023}, {.mday = 1, .month = 0, .year = 2024}},
        {{.mday = 1, .month = -1, .year = 2023}, {.mday = 1, .month = 11, .year = 2022}},
        {{.ms = 1500, .sec = -1, .mday = 1, .year = 2024}, {1500, 59, 59, 23, 31, 11, 2023}}};
    for (auto [time, normal] : cases) {
        _gettimems(time);
        EXPECT_EQ(time, normal);
    }
    _timeData beforeTheEra{.mday = 0, .year = 0};
    EXPECT_EQ(_gettimems(beforeTheEra), -1);
}

TEST(Time, SplitsDurations) {
    // 93,784,005 ms is 1 day, 2 hours, 3 minutes, 4 seconds and 5 ms.
    EXPECT_EQ(gettime2(93'784'005), (_timeData{5, 4, 3, 2, 1, 0, 0}));
    // Hours are not folded into days, and a time already past reads as zero.
    EXPECT_EQ(countdownText(48 * 3600 - 1), "47:59:59");
    EXPECT_EQ(countdownText(-5), "00:00:00");
}

}  // namespace
}  // namespace orb::vtutils
