#include "platform/core/clock.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

/// A machine whose clocks the test moves.
class ScriptedMachineClock : public SystemClock {
public:
    explicit ScriptedMachineClock(Reading& machine) : SystemClock(machine), machine(machine) {}

protected:
    Reading Read() const override { return machine; }

private:
    Reading& machine;
};

TEST(SystemClockTest, TheMachinesSleepReachesBothClocksOnlyOnceTaken) {
    constexpr double hour = 3600;
    SystemClock::Reading machine{.wall = 1.9e9, .awake = 500, .asleep = 20};
    ScriptedMachineClock clock(machine);
    const DateTime startedAt = clock.GetUtcTime();

    machine.awake += 10;
    machine.wall += 10;
    EXPECT_DOUBLE_EQ(clock.GetSecondsSinceStartup(), 10);
    EXPECT_DOUBLE_EQ(clock.GetSleepNotTaken(), 0);

    machine.asleep += 8 * hour;
    machine.wall += 8 * hour;
    EXPECT_DOUBLE_EQ(clock.GetSleepNotTaken(), 8 * hour);
    EXPECT_DOUBLE_EQ(clock.GetSecondsSinceStartup(), 10);
    EXPECT_DOUBLE_EQ(clock.GetUtcTime().SecondsSince(startedAt), 10);

    clock.TakeSleep();
    EXPECT_DOUBLE_EQ(clock.GetSleepNotTaken(), 0);
    EXPECT_DOUBLE_EQ(clock.GetSecondsSinceStartup(), 10 + 8 * hour);
    EXPECT_DOUBLE_EQ(clock.GetUtcTime().SecondsSince(startedAt), 10 + 8 * hour);

    // A wall clock set by the player or by the network moves neither the time since start-up nor the sleep.
    machine.wall -= 24 * hour;
    machine.awake += 5;
    EXPECT_DOUBLE_EQ(clock.GetSecondsSinceStartup(), 15 + 8 * hour);
    EXPECT_DOUBLE_EQ(clock.GetSleepNotTaken(), 0);
}

TEST(SystemClockTest, TheLocalTimeFollowsAZoneChangedWhileTheGameRuns) {
    constexpr double hour = 3600;
    SystemClock::Reading machine{.wall = 1.9e9, .awake = 500};
    ScriptedMachineClock clock(machine);
    const auto hoursAhead = [&] { return clock.GetLocalTime().SecondsSince(clock.GetUtcTime()) / hour; };

    // Paris in winter, then Tokyo after a flight, then New York; the zone is the machine's, set as the system sets it.
    ::setenv("TZ", "CET-1", 1);
    EXPECT_DOUBLE_EQ(hoursAhead(), 1);
    ::setenv("TZ", "JST-9", 1);
    machine.awake += 2;
    EXPECT_DOUBLE_EQ(hoursAhead(), 9);
    ::setenv("TZ", "EST5", 1);
    machine.awake += 30 * 24 * hour;
    EXPECT_DOUBLE_EQ(hoursAhead(), -5);
    ::unsetenv("TZ");
}

}  // namespace
