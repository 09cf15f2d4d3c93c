/*
 * Runs the shop's wait prompt against simulated time, taps and an upgrade timer. The fixture
 * starts a timer that outlasts the prompt, so IsWaiting turns false only if the button ends the
 * wait. The tests then compare that with the two event counts.
 */
#include "screens/shop/countdown_prompt.h"

#include "platform/text/text_mesh.h"
#include "progression/upgrades/upgrade_timers.h"
#include "support/menu_test.h"

namespace {

constexpr const char* firstKind = "U0";

class CountdownPromptTest : public MenuTest {
protected:
    CountdownPromptTest() {
        for (const char* manager : {"application", "game", "item_store", "progression"})
            Spawn(std::string("prefab: managers/") + manager);
        SpawnMenus("");
        prompt = Spawn<CountdownPrompt>("prefab: screens/upgrade_shop/cards/wait");
        // A wait far longer than the prompt's.
        UpgradeTimers::GetInstance().StartUpgrade(firstKind, 3, 10);
        RunFrames();
    }

    void TapAt(const std::string& path) const {
        const Vector3 place = prompt->GetTransform().Find(path)->GetPosition();
        Hand::Tap(At(place.x, place.y));
    }
    static bool IsWaiting() { return UpgradeTimers::GetInstance().IsTimerRunning(firstKind); }

    Ref<CountdownPrompt> prompt;
    // Both counters are set up before the constructor body spawns the prompt, so an event raised
    // during spawning counts too.
    const EventCounter finished{CountdownPrompt::OnFinished};
    const EventCounter closed{CountdownPrompt::OnClosed};
};

TEST_F(CountdownPromptTest, ShowsWholeSecondsRoundedUpAndRunningOutLeavesTheWaitAlone) {
    RunSeconds(0.8f);
    EXPECT_EQ(prompt->GetTransform().Find("Running/Time")->GetGameObject().GetComponent<TextMesh>()->GetText(),
              "00:15");
    // This tap comes 0.8 seconds in, too early for the button.
    TapAt("FinishFree");
    RunSeconds(1.5f);
    TapAt("Running/Title");
    EXPECT_TRUE(IsWaiting()) << "a tap before the button is there, or beside it";

    // 0.8 + 1.5 + 13 makes 15.3 seconds, just past the countdown that showed 15, and 0.6 more
    // closes the prompt.
    RunSeconds(13);
    EXPECT_TRUE(prompt->GetTransform().Find("Done")->GetGameObject().IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_EQ(finished.Count(), 0);
    EXPECT_TRUE(IsWaiting());
}

TEST_F(CountdownPromptTest, ATapOnItsButtonFinishesTheWait) {
    RunSeconds(2.5f);
    TapAt("FinishFree");
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(finished.Count(), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_FALSE(prompt->IsEnabled());
}

}  // namespace
