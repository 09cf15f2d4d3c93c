/*
 * Checks the timed event against replies that carry the server's own time, so that the device's
 * clock and time zone have no say. A reply sets the window, and the tests then move the fake clock
 * and read the time left, the phase and the level. Others switch reachability to see when the
 * window asks again, or feed it bad replies that must leave its state alone.
 */
#include "progression/event_window.h"

#include "foundation/game_state.h"
#include "platform/services/application.h"
#include "progression/clock_cases.h"
#include "support/game_test.h"

namespace {

constexpr double hour = 3600;

/// The event runs from 10:00 to 14:00 of a day that is years from the device's.
std::string Reply(const std::string& serverTime, const std::string& level = "3",
                  const std::string& nextStart = "2041-01-05 20:00:00") {
    // The wait runs from 02:00 to 10:00 and the event until 14:00, so the phases are 8 and 4 hours
    // long. Tests vary the server time, the level text and the next start.
    return Json::MakeObject({{"start", "2041-01-05 10:00:00"},
                             {"end", "2041-01-05 14:00:00"},
                             {"serverTime", "2041-01-05 " + serverTime},
                             {"waitStart", "2041-01-05 02:00:00"},
                             {"nextStart", nextStart},
                             {"level", level}})
        .Serialize();
}

class EventWindowTest : public GameTest {
protected:
    EventWindow& window = Add<EventWindow>();
};

TEST_F(EventWindowTest, FollowsTheServersClockThroughTheWindow) {
    window.HandleReply(true, Reply("09:00:00"));
    struct Step {
        double wait;
        bool active;
        double timeLeft;
        double phaseLength;
        const char* id;
    };
    // The steps add up to 09:00, 11:00, 14:00 and 15:00. At exactly 14:00 nothing is left and the
    // event still counts as active, while the phase length is already that of a wait. Outside the
    // event the id is that of the level before, event2 for level 3.
    for (const Step& step :
         {Step{0, false, hour, 8 * hour, "event2"}, Step{2 * hour, true, 3 * hour, 4 * hour, "event3"},
          Step{3 * hour, true, 0, 8 * hour, "event3"}, Step{hour, false, 5 * hour, 8 * hour, "event2"}}) {
        clock->Advance(step.wait);
        EXPECT_EQ(window.GetTimeLeft(), step.timeLeft);
        EXPECT_EQ(window.IsActive(), step.active) << step.timeLeft;
        EXPECT_EQ(window.GetPhaseLength(), step.phaseLength) << step.timeLeft;
        EXPECT_EQ(window.GetEventId(), step.id) << step.timeLeft;
    }
}

TEST_F(EventWindowTest, NoSettingOfTheDevicesClockOrTimeZoneShiftsTheWindow) {
    window.HandleReply(true, Reply("09:00:00"));
    // The cases run on one window without a new reply. Together they take 8 * 30 = 240 seconds,
    // well within the hour before the start, so no phase change disturbs the difference.
    for (const ClockCase& clockCase : clockCases) {
        const double before = window.GetTimeLeft();
        clock->SetLocalTime(DateTime::Now().AddSeconds(clockCase.aheadAtStart + clockCase.clockShift));
        clock->SetUtcOffset(clock->GetUtcOffset() + clockCase.zoneShift);
        clock->Advance(ClockCase::awaySeconds);
        EXPECT_EQ(window.GetTimeLeft(), before - ClockCase::awaySeconds) << clockCase.name;
    }
}

TEST_F(EventWindowTest, TheServersClockCountsANightThatTheMachineSlept) {
    // Offline, no new reply can correct the window, so it must count the sleep itself: 09:00 plus
    // 8 hours is 17:00, 3 hours before the next start.
    Application::OverrideReachability(false);
    window.HandleReply(true, Reply("09:00:00"));
    clock->Sleep(8 * hour);
    RunFrames();
    EXPECT_NEAR(window.GetTimeLeft(), 3 * hour, 1);
    EXPECT_FALSE(window.IsActive());
}

TEST_F(EventWindowTest, AGameLeftOpenPastTheNextStartShowsNoNegativeWaitAndAsksAgain) {
    Application::OverrideReachability(false);
    window.HandleReply(true, Reply("09:00:00"));
    clock->Advance(8 * 24 * hour);
    EXPECT_EQ(window.GetTimeLeft(), 0);
    EXPECT_FALSE(window.IsActive());
    EXPECT_FALSE(window.IsLoading());

    Application::OverrideReachability(true);
    const EventCounter changed(EventWindow::OnChanged);
    // Reading the time left is what starts the new request once the game is online. The second
    // read below finds it loading and must not raise OnChanged again.
    EXPECT_EQ(window.GetTimeLeft(), 0);
    EXPECT_TRUE(window.IsLoading());
    window.GetTimeLeft();
    EXPECT_EQ(changed.Count(), 1);
}

TEST_F(EventWindowTest, TheLevelIsClampedAndNamesTheEventModesScene) {
    GameState::SetMode(PlayMode::Event);
    for (const auto& [text, scene] :
         {std::pair{"2", "event2"}, {"7", "event4"}, {"-2", "event1"}, {"soon", "event1"}}) {
        window.HandleReply(true, Reply("09:00:00", text));
        EXPECT_EQ(GameState::GetModeKey(), scene);
    }
    // The last reply gave level 1 before the start, and the level before it wraps round to 4.
    EXPECT_EQ(window.GetEventId(), "event4");
}

TEST_F(EventWindowTest, ABadReplyChangesNothing) {
    window.HandleReply(true, Reply("11:00:00"));
    const EventCounter changed(EventWindow::OnChanged);
    const std::string huge = "[" + std::string(1 << 20, '1') + "]";
    // The fourth reply is sound except for its last date. If its fields were applied one by one,
    // the level would become 1 and the time left 1 hour.
    for (const std::string& reply : List<std::string>{"", "[1]", "{}", Reply("13:00:00", "1", "some day"), huge}) {
        window.HandleReply(true, reply);
        const List<std::string> warnings = TakeWarnings();
        ASSERT_EQ(warnings.Count(), 1) << reply.substr(0, 100);
        // The size and a short excerpt, never the whole of a long reply.
        EXPECT_LT(warnings[0].size(), 200u);
    }
    window.HandleReply(false, Reply("13:00:00"));
    EXPECT_EQ(window.GetTimeLeft(), 3 * hour);
    EXPECT_EQ(window.GetLevel(), 3);
    EXPECT_EQ(changed.Count(), 0);
}

TEST_F(EventWindowTest, ShowsOnlyOnlineAndBetweenRefreshes) {
    Application::OverrideReachability(false);
    window.HandleReply(true, Reply("11:00:00"));
    // A refresh while offline must not leave the window loading, or it could not show as soon as
    // the connection returns.
    window.Refresh();
    EXPECT_FALSE(window.CanShow());

    Application::OverrideReachability(true);
    EXPECT_TRUE(window.CanShow());
    window.Refresh();
    EXPECT_TRUE(window.IsLoading());
    EXPECT_FALSE(window.CanShow());
}

}  // namespace
