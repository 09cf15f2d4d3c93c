/*
 * Checks that time the machine spends asleep reaches the energy refill, the upgrade wait, the
 * timed item and the free reward. A test starts its timers, notes what they show, puts the test
 * clock to sleep and compares after the next frames. The first test sleeps with the game in the
 * foreground, the second during a pause, where the return must not add the same sleep again.
 */
#include "progression/items/item_id.h"
#include "progression/items/item_store.h"
#include "progression_test.h"

namespace {

/// The player leaves the game open on the map and closes the lid for an hour: the clocks that the timers read stand
/// where they stood until the next frame takes the sleep.
class MachineSleepTest : public ProgressionTest {
protected:
    static constexpr double hour = 3600;

    static ItemStore& Items() { return ItemStore::GetInstance(); }
    static const ItemEntry& TimedItem() {
        return *Items().GetEntryByNumber(static_cast<int>(ItemId::TimedUpgradeRate));
    }
};

TEST_F(MachineSleepTest, AnHourAsleepCountsForEveryTimerAndTheFrameAfterItStaysOneStep) {
    const int interval = Energy().ComputeInterval();
    // At least two units must fit into the hour for the refill to show: an interval of 600 seconds
    // would give 3600 / 600 = 6.
    ASSERT_LT(interval, hour / 2);
    Energy().SetCount(0);
    Energy().SetRunning(true);
    Timers().StartUpgrade("U0", 9, 30);
    Items().GrantItem(KeyOf(ItemId::TimedUpgradeRate), true);
    Items().GrantItem(KeyOf(ItemId::TimedUpgradeRate), true);
    Rewards().SetElapsed(0);
    RunFrames();
    const int countBefore = Energy().GetCount();
    const float itemBefore = TimedItem().GetTimeLeft();
    const EventCounter upgraded(UpgradeTimers::OnUpgrade0Done);
    const double realtimeBefore = Time::GetRealtimeSinceStartup();

    clock->Sleep(hour);
    RunFrames();
    EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), static_cast<float>(Engine::frameSeconds));
    EXPECT_NEAR(Time::GetRealtimeSinceStartup() - realtimeBefore, hour, 1);
    ASSERT_TRUE(RunUntil([] { return Rewards().HasServerTime(); }));

    EXPECT_EQ(Energy().GetCount(), std::min(Energy().GetCapacity(), countBefore + static_cast<int>(hour) / interval));
    EXPECT_EQ(upgraded.Count(), 1);
    EXPECT_NEAR(TimedItem().GetTimeLeft(), itemBefore - hour, 2);
    EXPECT_NEAR(Rewards().GetElapsed(), hour, 3);
}

TEST_F(MachineSleepTest, ASleepInTheBackgroundIsCountedOnce) {
    Timers().StartUpgrade("U0", 29, 30);
    const float waitBefore = Timers().GetRemainingSeconds("U0");
    ASSERT_GE(waitBefore, hour / 2);
    Engine::SetPaused(true);
    clock->Advance(60);
    clock->Sleep(hour / 4);
    Engine::PassSleep();
    Engine::SetPaused(false);
    RunFrames();
    // 960 seconds have gone, 60 awake and 900 asleep, which is less than the 1800 asserted above,
    // so the wait still runs. A sleep counted twice would miss by 900.
    EXPECT_NEAR(Timers().GetRemainingSeconds("U0"), waitBefore - hour / 4 - 60, 2);
}

}  // namespace
