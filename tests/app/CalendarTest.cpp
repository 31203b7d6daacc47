/*
 * Tests the core's calendar rules: local time, login days, the daily gift, the item wait and the
 * treasure event. After launching the core, most cases write its millisecond clock directly, call
 * the check concerned and read the result back from the save. Chance is made repeatable by seeding
 * the generator before a draw.
 */
#include <cstdlib>

#include "app/CoreTest.h"
#include "engine/base/Clock.h"
#include "kit/util/Random.h"

namespace orb {
namespace {

class CalendarTest : public CoreTest {
protected:
    static void setDate(int year, int month, int day, int hour = 12) {
        // The month is given from 1 and stored from 0, while the year is stored in full.
        _timeData time{.hour = hour, .mday = day, .month = month - 1, .year = year};
        app().m_nowMs = vtutils::_gettimems(time);
    }

    /// Seeds the generator so that the event's next draw is this one.
    static void nextDraw(unsigned percent) {
        // Drawing uses up the value, so the seed that matches is set once more before returning. A
        // percent of 100 or more would never match.
        for (std::uint32_t seed = 0;; ++seed) {
            vtutils::srand(seed);
            if (vtutils::rand() % 100 == percent) return vtutils::srand(seed);
        }
    }
};

TEST_F(CalendarTest, TheClockStartsAtLocalTimeAndCountsWholeMilliseconds) {
    // In this notation KST-9 lies nine hours ahead of UTC, so 15:00 UTC on 28 February is midnight
    // on the 29th.
    setenv("TZ", "KST-9", 1);
    tzset();
    fixWallClock(WallTime(std::chrono::milliseconds(1'709'132'400'700)));  // 28 February 2024, 15:00 UTC
    launch();
    EXPECT_EQ(app().getTime(), (_timeData{.mday = 29, .month = 1, .year = 2024}));
    step(60);
    // 60 steps of 16 whole milliseconds make 960.
    EXPECT_EQ(app().getTime().ms, 960);
}

TEST_F(CalendarTest, LoginDaysFollowTheDateAndAClockSetBackEarnsNothing) {
    launch();
    // The rows build on each other, as every login is compared with what the earlier ones left.
    // After the clock goes back to 1 March, 2 March is not a new day again, so a date cannot be
    // earned twice.
    const struct {
        int year, month, day;
        bool newDay, reset, giftTaken;
    } logins[] = {
        {2024, 2, 27, true, true, false},   //
        {2024, 2, 27, false, false, true},  //
        {2024, 2, 28, true, false, false},  //
        {2024, 3, 2, true, true, false},    //
        {2024, 3, 1, false, true, true},    // set back
        {2024, 3, 2, false, false, true},   //
        {2025, 3, 5, true, false, false},   // only the months' numbers are compared
        {2026, 3, 1, true, true, false},
    };
    for (const auto& [year, month, day, newDay, reset, giftTaken] : logins) {
        SCOPED_TRACE(testing::Message() << year << '-' << month << '-' << day);
        // Marks of 9 and 1 and a taken gift are put in place before each login, so that a reset or
        // a newly armed gift shows.
        saveInfo().setLoginDays(9);
        saveInfo().setAppData(SaveInfoGroup::SecondMarks, 27, 1);
        app().getDayGift();
        setDate(year, month, day);
        EXPECT_EQ(app().checkLogIn(), newDay);
        EXPECT_EQ(saveInfo().loginDays(), reset ? 0 : 9);
        EXPECT_EQ(saveInfo().getAppData(SaveInfoGroup::SecondMarks, 27), reset ? 0 : 1);
        EXPECT_EQ(saveData().getDayGetend(), giftTaken);
    }
    EXPECT_EQ(storedRecord()["logtime"].asInt64(), app().m_nowMs);
}

TEST_F(CalendarTest, TheGiftIsArmedAgainAtMidnightOnly) {
    launch();
    // Hour 24 of 31 December is midnight, and a second less is 23:59:59. The first wait of 0.6 s
    // stays in the old day; the second passes midnight.
    setDate(2024, 12, 31, 24);
    app().m_nowMs -= 1000;
    app().changeDay(app().getTime());
    app().getDayGift();
    for (const bool taken : {true, false}) {
        wait(0.6f);
        app().changeDay(app().getTime());
        EXPECT_EQ(saveData().getDayGetend(), taken);
    }
}

TEST_F(CalendarTest, TheItemWaitEndsFortyFiveMinutesAfterItStarted) {
    launch();
    const std::int64_t start = app().m_nowMs;
    // 45 minutes are 2,700,000 ms, and the wait is over only when more than that has passed.
    saveData().setItemZeroTime(start);
    // A clock set back before the start counts as a wait long over.
    for (const auto& [later, over] : {std::pair{2'700'000, false}, {2'700'001, true}, {0, false}, {-1, true}}) {
        app().m_nowMs = start + later;
        EXPECT_EQ(app().checkItemZeroTime(), over) << later;
    }
}

TEST_F(CalendarTest, TheTreasureEventStartsByARisingChanceAndLastsTwoDays) {
    launch();
    SaveData& record = saveData();
    const auto check = [&](int progress, unsigned draw) {
        record.setQuestIndex(0, 0, progress);
        nextDraw(draw);
        app().treasureEventCheck();
        return record.getEventOn();
    };
    setDate(2024, 5, 1);
    record.setEventStageCleared(2, true);
    // Progress 4 and 988 are refused even with the lowest draw, and they leave the chance alone.
    // At 5, a draw of 50 is not below the chance of 50, so it fails and raises the chance to 60,
    // which a draw of 59 then meets. The start puts the chance back to 50.
    EXPECT_FALSE(check(4, 0));
    EXPECT_FALSE(check(988, 0));
    EXPECT_FALSE(check(5, 50));
    EXPECT_EQ(record.getEventStartRate(), 60);
    EXPECT_TRUE(check(5, 59));
    EXPECT_EQ(record.getEventStartStage(), 10);
    EXPECT_EQ(record.getEventStartRate(), 50);
    EXPECT_FALSE(record.getEventStageCleared(2));

    // The event began at noon on 1 May, so it is still on after 47 hours and ends at 48. The check
    // that ends it does not start another, even with a draw of 0.
    setDate(2024, 5, 3, 11);
    EXPECT_TRUE(check(20, 0));
    setDate(2024, 5, 3, 12);
    EXPECT_FALSE(check(20, 0));
    EXPECT_FALSE(check(14, 0));
    EXPECT_TRUE(check(15, 0));
}

}  // namespace
}  // namespace orb
