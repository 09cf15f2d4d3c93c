/*
 * Checks upgrade waits, their prices and the shop panel that shows them. Waits are started through
 * UpgradeTimers and run out by frames, by clock advances or by restarts; a finished wait raises
 * the level by one and announces it once. Price and duration curves are tested on small anchor
 * lists or through the values that the waits and the panel show. Panels are built from inline text
 * rather than from a prefab, so each text under test has a child of its own.
 */
#include "levels/level_manager.h"
#include "online/notifications/reminder_scheduler.h"
#include "platform/assets/resources.h"
#include "platform/text/text_mesh.h"
#include "progression/upgrades/upgrade_price_table.h"
#include "progression/upgrades/upgrade_shop_panel.h"
#include "progression_test.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "ui/controls/touch_button.h"

namespace {

class UpgradesTest : public ProgressionTest {
protected:
    static int HullLevel() { return PlayerProgress::GetUpgradeLevel(UpgradeKind::U0); }

    /// A shop panel for the kind, whose prices come from the curve.
    UpgradeShopPanel& SpawnPanel(const std::string& kind, const std::string& curve) {
        // Doubled braces stand for literal ones in the format; {0} is the kind and {1} the curve.
        // Controls whose text no test reads share the child Part.
        return Spawn<UpgradeShopPanel>(Text::Format(R"(
name: {0}
components:
  UpgradePriceTable: {{curve: {1}}}
  UpgradeShopPanel: {{kindName: {0}, priceTable: ., levelBar: ./Part, groupNumberText: ./Group, background: ./Part,
    titleText: ./Part, buyButton: ./Buy, finishNowButton: ./Finish, priceText: ./Price, priceIcon: ./Part,
    saleGroup: ./Sale, regularPriceText: ./Sale, strikeLine: ./Sale, timeLeftText: ./Time,
    pips: [./Part, ./Part, ./Part, ./Part, ./Part, ./Part, ./Part, ./Part, ./Part, ./Part]}}
children:
  - {{name: Part, components: {{TextMesh: {{}}}}}}
  - {{name: Group, components: {{TextMesh: {{}}}}}}
  - {{name: Price, components: {{TextMesh: {{}}}}}}
  - {{name: Sale, components: {{TextMesh: {{}}}}}}
  - {{name: Time, components: {{TextMesh: {{}}}}}}
  - {{name: Buy, components: {{TouchButton: {{}}}}}}
  - {{name: Finish, components: {{TouchButton: {{}}}}}}
)",
                                                    kind, curve));
    }

    static std::string TextOf(const UpgradeShopPanel& panel, const char* part) {
        // The part must name a child that has a TextMesh, as neither lookup is checked.
        return panel.GetTransform().Find(part)->GetComponent<TextMesh>()->GetText();
    }
};

TEST_F(UpgradesTest, CurvesRunBetweenAnchorsThatStandOneLevelEarly) {
    auto& curve = Spawn<LevelCurveComponent>("components: {LevelCurveComponent: {anchors: [100, 200, 400]}}");
    // The anchors stand at levels -1, 9 and 19. Level 0 is a tenth of the way from 100 to 200, so
    // 110; level 14 is halfway from 200 to 400, so 300. Outside the anchors the end values hold.
    for (const auto& [level, value] : {std::pair{-5, 100}, {0, 110}, {9, 200}, {14, 300}, {19, 400}, {99, 400}}) {
        EXPECT_EQ(curve.GetValue(level), value) << level;
    }
    // Part seconds round up, 59.2 to 60.
    EXPECT_EQ(UpgradeTimer::FormatTime(59.2f), "01:00");
    // Whole days drop out, and 3723 seconds are 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(UpgradeTimer::FormatTime(86400 + 3723), "01:02:03");
}

TEST_F(UpgradesTest, AWaitCountsPausesAndRestartsOnce) {
    Timers().StartUpgrade("U0", 9, 30);
    EXPECT_EQ(Timers().GetMinRemainingSeconds(), 105);
    EXPECT_EQ(Timers().GetFinishNowCost("U0"), 18);
    PauseFor(30);
    RestartAfter(30);
    // 105 - 30 - 30 = 45, so the pause and the restart each count once.
    EXPECT_NEAR(Timers().GetRemainingSeconds("U0"), 45, 2);

    const EventCounter done(UpgradeTimers::OnUpgrade0Done);
    RestartAfter(500);
    // A second restart must not find the finished wait again and raise the level twice.
    RestartAfter(500);
    EXPECT_EQ(done.Count(), 1);
    EXPECT_EQ(HullLevel(), 1);
}

TEST_F(UpgradesTest, AWaitCountsTheTimeAwayWhateverTheClockAndTheTimeZone) {
    // Has to match the wait that StartUpgrade gives for level 9.
    constexpr double wait = 105;
    const EventCounter done(UpgradeTimers::OnUpgrade0Done);
    for (const ClockCase& clockCase : clockCases) {
        if (clockCase.aheadAtStart != 0) RestartAfter(0, clockCase.aheadAtStart);
        // A wait left over from the case before is removed, so that only the new one can raise the
        // event.
        Timers().CancelTimer("U0");
        Timers().StartUpgrade("U0", 9, 30);
        const int doneBefore = done.Count();
        RestartAfter(ClockCase::awaySeconds, clockCase.clockShift, clockCase.zoneShift);

        const double expected = ExpectedWait(clockCase, wait);
        EXPECT_EQ(done.Count(), doneBefore + (expected == 0 ? 1 : 0)) << clockCase.name;
        EXPECT_EQ(Timers().GetTimeLeftText("U0"),
                  expected == 0 ? UpgradeTimer::noTimeText : UpgradeTimer::FormatTime(static_cast<float>(expected)))
            << clockCase.name;
        if (expected == 0) continue;
        clock->Advance(expected + 1);
        Timers().TickAll();
        EXPECT_EQ(done.Count(), doneBefore + 1) << clockCase.name;
    }
}

TEST_F(UpgradesTest, FinishingAndCancellingAreSavedAtOnce) {
    Timers().StartUpgrade("U0", 0, 30);
    Timers().StartUpgrade("U1", 0, 40);
    Timers().FinishTimerNow("U0");
    Timers().CancelTimer("U1");
    Timers().FinishTimerNow("nothing");
    clock->Advance(1000);
    // Loading again after 1000 seconds brings back anything not saved: a cancelled wait still in
    // the preferences would have run out by now and raised U1.
    Timers().LoadAll();
    RunFrames();
    EXPECT_EQ(HullLevel(), 1);
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel(UpgradeKind::U1), 0);
    EXPECT_TRUE(Timers().IsTimerFinished("U0"));
}

TEST_F(UpgradesTest, AWaitGoesOnAfterTheShopHasClosed) {
    Timers().SetRunning(true);
    Timers().StartUpgrade("U0", 0, 30);
    Timers().SetRunning(false);
    const EventCounter done(UpgradeTimers::OnUpgrade0Done);
    // The wait at level 0 is 15 seconds, so it runs out although the timers were told to stop
    // running.
    RunSeconds(16);
    EXPECT_EQ(done.Count(), 1);
    EXPECT_EQ(HullLevel(), 1);
}

TEST_F(UpgradesTest, AWaitThatRunsOutBetweenPlayAndTheLevelsEndEndsOnlyWithTheLevel) {
    // A first beam takes 90 seconds and comes with its charges.
    Timers().StartUpgrade("U5", -1, 20);
    const EventCounter done(UpgradeTimers::OnUpgrade5Done);
    UiManager::OnStartPressed.Raise();
    // 100 seconds outlast the wait of 90, but the press of start holds its end back.
    RunSeconds(100);
    EXPECT_EQ(done.Count(), 0);
    // The stage has loaded, without its scene: only the level's manager, flying.
    LevelManager& level = Spawn<LevelManager>("active: false\ncomponents: {LevelManager: {}}");
    LevelManager::Instance = level;
    level.SetPlaying();
    // Returning from a pause counts the time away, and that must not end the wait during the
    // flight either.
    PauseFor(10);
    RunSeconds(10);
    EXPECT_EQ(done.Count(), 0);
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel(UpgradeKind::U5), -1);
    EXPECT_EQ(PlayerProgress::GetStock(0), 0);

    level.StopPlay();
    RunFrames();
    EXPECT_EQ(done.Count(), 1);
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel(UpgradeKind::U5), 0);
    EXPECT_GT(PlayerProgress::GetStock(0), 0);
}

TEST_F(UpgradesTest, OnSaleTheBadgesRoundHalfThePriceWhileTheShopTruncatesItAndNeverHalvesTheFirstPrice) {
    WriteAsset("data/upgrades/odd_prices.yaml", "{baseValue: 51, anchors: [101, 303]}");
    Spawn<ReminderScheduler>("prefab: managers/reminders").SetEnabled(true);
    ASSERT_TRUE(ReminderScheduler::GetInstance().IsUpgradeBelowCap("U1"));
    const UpgradeTimerSlot slot{.kind = UpgradeKind::U1,
                                .prices = Resources::Load<LevelCurveAsset>("upgrades/odd_prices")};
    auto& shop = Spawn<UpgradeShopScreen>("prefab: screens/upgrade_shop");
    auto& panel = SpawnPanel("U1", "upgrades/odd_prices");

    // The level after the last anchor's, and a kind that is not owned yet.
    for (const auto& [level, badgePrice, shopPrice] : {std::tuple{9, 152, 151}, {upgradeNotOwned, 26, 51}}) {
        EXPECT_EQ(slot.GetPrice(level), badgePrice) << level;
        EXPECT_EQ(panel.GetPrice(level), shopPrice) << level;
    }
    panel.Init(9, 40, shop, 9999);
    EXPECT_EQ(TextOf(panel, "Price"), "151");
    EXPECT_EQ(TextOf(panel, "Sale"), "303") << "the price once the sale is over";
}

TEST_F(UpgradesTest, ASpeedFactorNeverLengthensAWait) {
    UpgradeTimer timer("U0", Resources::Load<DurationCurveAsset>("upgrades/hull_seconds"));
    timer.Start(19, 30);
    timer.SetSpeedFactor(0.5f);
    timer.SetSpeedFactor(1);
    EXPECT_EQ(timer.GetRemainingSeconds(), 450);
    // A level that has reached its cap of 30 starts no wait, and the 450 seconds from before do
    // not run on.
    timer.Start(30, 30);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(UpgradesTest, TheBadgeIsForWhatHasNewlyBecomeAffordable) {
    // The first hull upgrade costs 100, so 99 stars are one short.
    PlayerProgress::SetStars(99);
    EXPECT_FALSE(Timers().AnyAffordableUpgrade());
    PlayerProgress::SetStars(100);
    EXPECT_TRUE(Timers().HasAffordableUpgrade());
    // The stored mark says that this upgrade was affordable before, which silences the badge but
    // not the plain question whether anything can be bought.
    PrefsStore::SetInt(PrefKeys::UpgradeAffordable(0), 1);
    EXPECT_FALSE(Timers().HasAffordableUpgrade());
    EXPECT_TRUE(Timers().AnyAffordableUpgrade());
    // A kind whose upgrade is under way no longer counts as affordable.
    Timers().StartUpgrade("U0", 0, 30);
    EXPECT_FALSE(Timers().AnyAffordableUpgrade());
}

TEST_F(UpgradesTest, APanelOffersCountsDownAndEndsAtTheCap) {
    auto& shop = Spawn<UpgradeShopScreen>("prefab: screens/upgrade_shop");
    auto& panel = SpawnPanel("U0", "upgrades/hull_prices");
    const auto text = [&](const char* part) { return TextOf(panel, part); };
    panel.Init(0, 30, shop, 99);
    EXPECT_EQ(text("Price"), "100");
    EXPECT_FALSE(panel.buyButton->IsInteractable());
    // With the price lowered to 99, the 99 stars are just enough; equal is sufficient.
    panel.priceTable->SetOverride(0, 99);
    panel.Refresh(99);
    EXPECT_TRUE(panel.buyButton->IsInteractable());

    Timers().StartUpgrade("U0", 0, 30);
    panel.Refresh(99);
    RunSeconds(5.5f);
    // 15 - 5.5 leaves 9.5 seconds, shown rounded up.
    EXPECT_EQ(text("Time"), "00:10");
    EXPECT_FALSE(panel.CanBuy(9999, 0));
    RunSeconds(10);
    EXPECT_FALSE(panel.finishNowButton->GetGameObject().IsActiveSelf());

    panel.SetLevel(9999, 25);
    // Level 25 lies in the third group, shown as 3 and saved counting from zero as 2.
    EXPECT_EQ(text("Group"), "3");
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::UpgradeGroupReached("U0")), 2);
    // At the cap the button goes away, however many stars there are.
    panel.SetLevel(9999, 30);
    EXPECT_FALSE(panel.buyButton->GetGameObject().IsActiveSelf());
}

}  // namespace
