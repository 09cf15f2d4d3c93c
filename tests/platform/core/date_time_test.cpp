/*
 * Checks calendar arithmetic, parsing and printing of dates, then the two clocks that supply them:
 * the stepped one of the fixture and the machine's own.
 */
#include <cstdlib>

#include "support/game_test.h"

using DateTimeTest = GameTest;

TEST_F(DateTimeTest, FollowsTheCalendarAndPrintsWholeSeconds) {
    // This lands on 00:00:05.9; printing drops the fraction, while the difference to midnight
    // below still holds it.
    const DateTime leapDay = DateTime(2032, 2, 28, 23, 59, 59).AddSeconds(6.9);
    EXPECT_EQ(leapDay.ToString(), "2032-02-29 00:00:05");
    EXPECT_EQ(leapDay.GetDayOfYear(), 60);
    EXPECT_EQ(leapDay.GetDate().SecondsSince(leapDay), -5.9);
    EXPECT_EQ(DateTime::FromUnixSeconds(1e9), DateTime(2001, 9, 9, 1, 46, 40));
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheEndsOfTime) {
    // Sums beyond the years 1 to 9999 stop at the nearest end instead of overflowing.
    EXPECT_EQ(DateTime().AddSeconds(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2030, 1, 1).AddDays(-1e9).ToString(), "0001-01-01 00:00:00");
}

TEST_F(DateTimeTest, ParsesItsOwnPatternOnly) {
    EXPECT_EQ(DateTime::Parse("2031-04-09 17:05:01"), DateTime(2031, 4, 9, 17, 5, 1));
    EXPECT_EQ(DateTime::Parse("2031-04-09T17:05:01"), DateTime(2031, 4, 9, 17, 5, 1));
    EXPECT_EQ(DateTime::Parse("2031-04-09"), DateTime(2031, 4, 9));
    EXPECT_EQ(DateTime::Parse("2031-04-09 17:05:01Z"), DateTime(2031, 4, 9, 17, 5, 1));
    for (const char* text : {"", "2031-02-30", "0000-01-01", "2031-04-09 24:00:00", "09/04/2031", "2031-04-09 17:05",
                             "2031-04-09Z", "2031-04-09 17:05:01ZZ"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(DateTimeTest, SettingTheSteppedClockLeavesTheTimeSinceStartupAlone) {
    RunSeconds(1);
    clock->SetLocalTime({2020, 1, 1});
    RunSeconds(2);
    EXPECT_NEAR(DateTime::Now().SecondsSince({2020, 1, 1}), 2, 1e-3);
    EXPECT_NEAR(Time::GetRealtimeSinceStartup(), 3, 1e-3);
}

TEST_F(DateTimeTest, SystemClockAppliesTheTimeZone) {
    // POSIX zones count westwards, so the minus sign means 5.5 hours ahead of UTC.
    setenv("TZ", "EAST-05:30", 1);
    tzset();
    const SystemClock system;
    EXPECT_NEAR(system.GetLocalTime().SecondsSince(system.GetUtcTime()) / 3600, 5.5, 0.1);
}
