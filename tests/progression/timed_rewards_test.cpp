/*
 * Drives the energy, the free reward, the event window, the achievements and the inbox with a
 * clock and server answers that the tests control. A typical test sets a state, lets time pass by
 * a pause, a restart or a plain advance of the clock, and reads the managers back; after a restart
 * they know only what was saved. Game flow is imitated by raising the events the managers listen
 * to, such as a press of start or saved results, so no level has to be played. The free reward
 * needs an answer from the server after each return, which its tests wait for or give time to
 * arrive.
 */
#include <climits>
#include <limits>

#include "foundation/application_manager.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/utilities/text_util.h"
#include "foundation/web/web_request.h"
#include "levels/level_manager.h"
#include "online/server_protocol.h"
#include "online/settings/settings_store.h"
#include "online/social/social_hub.h"
#include "platform/net/http.h"
#include "platform/services/application.h"
#include "progression/achievement_tracker.h"
#include "progression/cards/card_manager.h"
#include "progression/collection_test.h"
#include "progression/event_window.h"
#include "progression/items/item_id.h"
#include "progression/items/item_store.h"
#include "progression/message_inbox.h"
#include "progression_test.h"
#include "screens/hangar/reward_grant_button.h"
#include "screens/results/results_screen.h"

namespace {

using EnergyTest = ProgressionTest;
using FreeRewardTest = ProgressionTest;
using EnergyIntervalTest = CollectionTest;

// Null means that nothing is on offer in the slot.
Shared<PendingOffer> OfferIn(int slot) { return PendingOfferSlots::GetInstance().GetSlot(slot); }

TEST_F(EnergyTest, RefillsByRealTimeWhetherStoppedPausedOrClosed) {
    const int interval = Energy().ComputeInterval();
    Energy().SetCount(4);
    // A counter full since the start has no interval yet, and once gave the unit back at the first tick.
    ASSERT_EQ(Energy().Tick(), 4);
    // Two whole intervals give 4 + 2 = 6 and leave half an interval over. The pause and the
    // restart add one unit each, which makes 8, and the half must survive both, hence the progress
    // of 0.5 below.
    clock->Advance(2.5 * interval);
    EXPECT_EQ(Energy().Tick(), 6);
    PauseFor(interval);
    RestartAfter(interval);
    EXPECT_EQ(Energy().GetCount(), 8);
    EXPECT_NEAR(Energy().GetProgress01(), 0.5f, 0.05f);
    // A span far longer than a full refill must stop at the capacity.
    RestartAfter(1e9);
    EXPECT_TRUE(Energy().IsFull());
}

TEST_F(EnergyIntervalTest, UpgradesLengthenTheIntervalOnlyWhereTheCapLeavesRoom) {
    PlayerProgress::SetStartedFlag(true);
    EnergyTimer* timer = &Spawn<EnergyTimer>(
        "components: {EnergyTimer: {baseInterval: 100, intervalCap: 100000, levelZeroAmount: 7, levelAmounts: [1, "
        "11]}}");
    // The hull and the main gun are owned at level 0 and add the level-0 amount; the rest add nothing.
    EXPECT_EQ(timer->ComputeInterval(), 114);
    PlayerProgress::RaiseUpgradeLevel0(15);  // Counted up to level 10: 7 + 1 + 2 + ... + 10.
    // The hull now adds 7 + 55 = 62 and the main gun still 7, so 100 + 62 + 7 = 169. Levels 11 to
    // 15 add nothing.
    EXPECT_EQ(timer->ComputeInterval(), 169);
    // Going from not owned to level 0 adds the level-0 amount alone, 169 + 7 = 176.
    PlayerProgress::RaiseUpgradeLevel3(0);
    EXPECT_EQ(timer->ComputeInterval(), 176);
    // Before the player has started, upgrades do not count and the bare base is left.
    PlayerProgress::SetStartedFlag(false);
    EXPECT_EQ(timer->ComputeInterval(), 100);

    PlayerProgress::SetStartedFlag(true);
    DestroyImmediate(timer->GetGameObject());
    timer = &Spawn<EnergyTimer>("components: {EnergyTimer: {levelAmounts: [30]}}");
    EXPECT_EQ(timer->ComputeInterval(), 120) << "the default cap lies below the default base";
    // The factor applies after the cap: 120 * 0.5 = 60. Applied to the larger base before the cap,
    // it would give more than 60.
    timer->SetIntervalFactor(0.5f);
    EXPECT_EQ(timer->ComputeInterval(), 60);
}

TEST_F(EnergyTest, TheRefillCountsTheTimeAwayWhateverTheClockAndTheTimeZone) {
    const int interval = Energy().ComputeInterval();
    for (const ClockCase& clockCase : clockCases) {
        // Some cases begin with a device clock that is already ahead, so the shift is made before
        // the state under test is set.
        if (clockCase.aheadAtStart != 0) RestartAfter(0, clockCase.aheadAtStart);
        // Filling up first drops the part of an interval that the case before left behind, and the
        // tick below then starts a new one at 4.
        Energy().RefillFull();
        Energy().SetCount(4);
        ASSERT_EQ(Energy().Tick(), 4);
        RestartAfter(ClockCase::awaySeconds, clockCase.clockShift, clockCase.zoneShift);

        const bool ended = clockCase.outcome == ClockCase::Outcome::Ends;
        // A case either ends the whole refill or must not yield a single unit; what is left of the
        // first interval is checked next.
        EXPECT_EQ(Energy().GetCount(), ended ? Energy().GetCapacity() : 4) << clockCase.name;
        if (ended) continue;
        const double wait = ExpectedWait(clockCase, interval);
        EXPECT_NEAR(Energy().GetSecondsToNext(), wait, 1) << clockCase.name;
        // One second past the expected wait must bring exactly one unit.
        clock->Advance(wait + 1);
        EXPECT_EQ(Energy().Tick(), 5) << clockCase.name;
    }
}

TEST_F(EnergyTest, ADateThatAnEarlierVersionSavedInLocalTimeCountsAsItDidThen) {
    Energy().SetCount(4);
    ASSERT_EQ(Energy().Tick(), 4);
    clock->SetUtcOffset(9 * ClockCase::hour);
    // The pause comes before the date is planted, so that a save made on pausing cannot overwrite
    // it. RestartAfter then finds the game paused already.
    Engine::SetPaused(true);
    PrefsStore::SetString(PrefKeys::energySavedAt, DateTime::Now().ToString());
    RestartAfter(30);
    // Read as UTC, the planted date would be nine hours off, far outside the tolerance of one
    // second.
    EXPECT_NEAR(Energy().GetSecondsToNext(), Energy().ComputeInterval() - 30, 1);
}

TEST_F(EnergyTest, AServerLimitLetsTheCountOnlyFallAndLeavesTenUnitsOnceLifted) {
    List<TypedValue>& settings = *SettingsStore::GetInstance().currentValues;
    settings.push_back({.name = SettingNames::energyLimit, .intValue = 5});
    LevelManager::OnLevelCompleted.Raise();
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(Energy().GetCapacity(), 5);
    // The count was 20 and is cut down to the new capacity.
    EXPECT_EQ(Energy().GetCount(), 5);

    UiManager::OnStartPressed.Raise();
    LevelManager::OnResultsSaved.Raise();
    clock->Advance(10 * Energy().ComputeInterval());
    // The start took 5 to 4. Under the limit neither the win nor ten intervals give anything back,
    // while the explicit refill below still fills up to 5.
    EXPECT_EQ(Energy().Tick(), 4);
    Energy().RefillAndSave();
    EXPECT_EQ(Energy().GetCount(), 5);
    UiManager::OnStartPressed.Raise();

    // The limit was appended last, so back() is still its entry, and a value of 0 lifts it.
    settings.back().intValue = 0;
    LevelManager::OnLevelCompleted.Raise();
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(Energy().GetCapacity(), 10);
    EXPECT_EQ(Energy().GetCount(), 4);
    // With the limit gone a win gives its unit back again, 4 to 5.
    LevelManager::OnResultsSaved.Raise();
    EXPECT_EQ(Energy().GetCount(), 5);
}

// A win at a limit as high as an int goes gave back a unit past it, which wrapped and emptied the energy.
TEST_F(EnergyTest, AServerLimitAtTheLargestIntIsNeitherPassedNorWrapped) {
    List<TypedValue>& settings = *SettingsStore::GetInstance().currentValues;
    settings.push_back({.name = SettingNames::energyLimit, .intValue = INT_MAX});
    LevelManager::OnLevelCompleted.Raise();
    EXPECT_EQ(TakeErrors().Count(), 1);
    ASSERT_EQ(Energy().GetCapacity(), INT_MAX);
    EXPECT_EQ(Energy().GetCount(), INT_MAX);
    LevelManager::OnResultsSaved.Raise();
    EXPECT_EQ(Energy().GetCount(), INT_MAX);
    UiManager::OnStartPressed.Raise();
    EXPECT_EQ(Energy().GetCount(), INT_MAX - 1);
    // Just one unit is missing, so the time to full is the time to the next unit, rounded to whole
    // seconds. Multiplying by the whole capacity instead would overflow an int.
    EXPECT_EQ(Energy().GetSecondsToFull(), Mathf::RoundToInt(Energy().GetSecondsToNext()));
}

TEST_F(EnergyTest, AStartCostsAUnitThatOnlyAWinGivesBack) {
    const EventCounter spent(EnergyTimer::OnUnitSpent);
    UiManager::OnStartPressed.Raise();
    LevelManager::OnLevelCompleted.Raise();
    UiManager::OnStartPressed.Raise();
    // Two starts take 20 to 18. The completed level between them gives nothing back by itself; the
    // unit returns once the results are saved.
    EXPECT_EQ(Energy().GetCount(), 18);
    EXPECT_EQ(spent.Count(), 2);
    LevelManager::OnResultsSaved.Raise();
    EXPECT_EQ(Energy().GetCount(), 19);
}

// A capacity item that the map's reward reveal granted left the Play button at "20/20" while the pause said "20/23",
// and the refill stood still until the next flight.
TEST_F(EnergyTest, ACapacityThatChangesTellsTheCountAndTheTimeSpentFullNeverCounts) {
    const std::string key = KeyOf(ItemId::EnergyCapacity);
    const int interval = Energy().ComputeInterval();
    Energy().SetCount(19);
    clock->Advance(interval);
    ASSERT_EQ(Energy().Tick(), 20);
    Energy().SetRunning(true);  // The map opens on a full counter, which keeps the timer still.
    ASSERT_FALSE(Energy().IsRunning());
    // Half an interval passes on a full counter. If it counted, the wait after the item is granted
    // would be only half an interval.
    clock->Advance(interval / 2.0);

    const EventCounter changed(EnergyTimer::OnCountChanged);
    ItemStore::GetInstance().GrantItem(key, true);
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(Energy().FormatCount(Energy().GetCount()), "20/23");
    EXPECT_TRUE(Energy().IsRunning());
    EXPECT_NEAR(Energy().GetSecondsToNext(), interval, 1);

    // A merged save without the item takes the capacity back below the count.
    Energy().SetCount(23);
    // The preference is written behind the store's back, so the store has to be told to read it
    // again.
    PrefsStore::SetScrambledInt(key, 0);
    ItemStore::GetInstance().RefreshItemCount(key);
    // The three changes are the grant, SetCount(23) and the cut from 23 to 20.
    EXPECT_EQ(changed.Count(), 3);
    EXPECT_EQ(Energy().FormatCount(Energy().GetCount()), "20/20");
    EXPECT_TRUE(Energy().IsFull());
}

TEST_F(EnergyTest, OnlyAWholeGiftIsOffered) {
    Energy().SetCount(3);
    // The first entry has no text after its key, so it is not whole, and the good entry behind it
    // must not take its place.
    Energy().OnGiftsReply({"energyGift", "energyGift.Only the first is looked at"});
    EXPECT_EQ(OfferIn(PendingOfferSlots::giftSlot), nullptr);
    Energy().OnGiftsReply({"energyGift.J. Doe"});
    // Only the first dot separates the key from the text, so the dot inside the text stays.
    EXPECT_EQ(OfferIn(PendingOfferSlots::giftSlot)->text, "J. Doe");
}

TEST_F(FreeRewardTest, TimeAwayCountsOnceEvenWhenItBeganOffline) {
    Application::OverrideReachability(false);
    Engine::SetPaused(true);
    clock->Advance(1000);
    Application::OverrideReachability(true);
    Engine::SetPaused(false);
    ApplicationManager::OnReachabilityChecked.Raise(true);
    RunSeconds(1);
    // Two requests in a row must not add the same span twice.
    Rewards().RequestServerTime();
    Rewards().RequestServerTime();
    RunSeconds(1);
    RestartAfter(1000);
    // 1000 seconds paused, twice 1 second running and 1000 seconds closed make 2002.
    EXPECT_NEAR(Rewards().GetElapsed(), 2002, 3);
}

TEST_F(FreeRewardTest, OnlyTheServersClockCountsWhicheverWayTheDeviceClockIsSet) {
    constexpr double hour = 3600;
    DateTime serverNow = DateTime::UtcNow();
    // The handler captures serverNow by reference, so each later change to the variable shows in
    // the next answer.
    Http::Serve(ServerPaths::time, [&](const HttpRequest&) { return HttpResponse{.body = serverNow.ToString()}; });
    const float before = Rewards().GetElapsed();

    serverNow = serverNow.AddSeconds(600);
    // The server's clock has moved 600 seconds while the device's was set back five hours; only
    // the 600 may count.
    PauseFor(600, -5 * hour);
    ASSERT_TRUE(RunUntil([] { return Rewards().HasServerTime(); }));
    serverNow = serverNow.AddSeconds(600);
    RestartAfter(600, 9 * hour);
    EXPECT_NEAR(Rewards().GetElapsed() - before, 1200, 3);
    // The handler refers to a local variable, so it is taken out before that variable goes.
    Http::Serve(ServerPaths::time, {});
}

TEST_F(FreeRewardTest, TheWaitCountsTheServersTimeWhateverTheDeviceClockAndTheTimeZone) {
    constexpr double counted = 600;
    const double interval = Rewards().GetInterval();
    for (const ClockCase& clockCase : clockCases) {
        if (clockCase.aheadAtStart != 0) RestartAfter(0, clockCase.aheadAtStart);
        Rewards().SetElapsed(counted);
        RestartAfter(ClockCase::awaySeconds, clockCase.clockShift, clockCase.zoneShift);

        // The interval is 3600 seconds, so with 600 counted the wait before the time away is 3000.
        const double expected = ExpectedWait(clockCase, interval - counted);
        EXPECT_NEAR(Rewards().GetSecondsLeft(), expected, 2) << clockCase.name;
        EXPECT_EQ(Rewards().IsReady(), expected == 0) << clockCase.name;
        if (expected > 0) PauseFor(expected + 1);
        EXPECT_TRUE(RunUntil([] { return Rewards().IsReady(); }, 5)) << clockCase.name;
    }
}

TEST_F(FreeRewardTest, WhatAClockFarAheadLeftHoldsTheRewardBackByOneWaitAtMost) {
    Engine::SetPaused(true);
    // The planted values claim a year of extra waiting and a last count far in the future. Loading
    // them must leave one whole interval to wait, no more.
    PrefsStore::SetScrambledFloat(PrefKeys::rewardElapsed, -ClockCase::year);
    TextUtil::SetPrefDateAlt(PrefKeys::rewardCountedTo, DateTime(2999, 1, 1));
    RestartAfter(0);
    EXPECT_NEAR(Rewards().GetSecondsLeft(), Rewards().GetInterval(), 2);
    RunSeconds(2);
    EXPECT_NEAR(Rewards().GetSecondsLeft(), Rewards().GetInterval() - 2, 1) << "the time shown moves";
    PauseFor(Rewards().GetInterval());
    EXPECT_TRUE(RunUntil([] { return Rewards().IsReady(); }, 5));
}

TEST_F(FreeRewardTest, AServerTimeFarFromTheDevicesAndTheLastIsRefusedAndNeverStored) {
    Rewards().SetElapsed(600);
    const DateTime start = DateTime::UtcNow();
    for (const char* answer : {"2999-01-01 00:00:00", "1999-01-01 00:00:00"}) {
        Http::Serve(ServerPaths::time, [answer](const HttpRequest&) { return HttpResponse{.body = answer}; });
        // Earlier warnings are taken out, so that the first one found below belongs to this
        // answer.
        TakeWarnings();
        PauseFor(ClockCase::awaySeconds);
        RunSeconds(1);
        EXPECT_FALSE(Rewards().HasServerTime()) << answer;
        const List<std::string> warnings = TakeWarnings();
        ASSERT_FALSE(warnings.empty()) << answer;
        EXPECT_TRUE(Text::Contains(warnings[0], answer)) << warnings[0];
        // The refused time must not become the date from which the next span is counted, or a
        // later true time would be measured against it.
        EXPECT_LT(TextUtil::GetPrefDateAlt(PrefKeys::rewardCountedTo).GetYear(), 2100) << answer;
    }
    // Back to a true time, the wait has gone on as it does offline.
    Http::Serve(ServerPaths::time, {});
    ASSERT_TRUE(RunUntil([] { return Rewards().HasServerTime(); }));
    // The refused answers cost nothing: what has passed since the start, by the device's clock,
    // comes off the wait along with the 600 seconds set at first.
    EXPECT_NEAR(Rewards().GetSecondsLeft(), Rewards().GetInterval() - 600 - DateTime::UtcNow().SecondsSince(start), 3);
}

TEST_F(FreeRewardTest, TheTimeLeftIsShownInWholeSecondsRoundedUp) {
    // With 3600 seconds to wait, 3599.8 elapsed leaves 0.2, which shows as one second, and 4000
    // elapsed shows zero rather than a negative time.
    for (const auto& [elapsed, text] : {std::pair{1.0f, "00:59:59"}, {3599.8f, "00:00:01"}, {4000.0f, "00:00:00"}}) {
        Rewards().SetElapsed(elapsed);
        EXPECT_EQ(Rewards().GetTimeLeftText(), text) << elapsed;
    }
}

TEST_F(FreeRewardTest, ATimedDrawThatFindsNothingOffersNothingButStillCounts) {
    DestroyImmediate(ItemStore::GetInstance().GetGameObject());
    Spawn(
        "components: {ItemStore: {definitions: [./Idle]}}\n"
        "children:\n"
        "- {name: Idle, components: {PlainTimedItem: {key: x1, weights: [0, 1, 1, 1]}}}\n");
    // At this index the claim is a draw and not a reward from the schedule.
    Rewards().SetClaimIndex(100);
    Rewards().SetElapsed(Rewards().GetInterval());
    Random::SetSource([] { return 0.99f; });  // The last of the fallbacks, which is a timed item.

    const EventCounter granted(RewardManager::OnRewardGranted);
    Rewards().GrantReward();
    // The grant is still announced and the index still moves on, although the slot stays empty.
    EXPECT_EQ(granted.Count(), 1);
    EXPECT_EQ(OfferIn(PendingOfferSlots::rewardSlot), nullptr);
    EXPECT_EQ(Rewards().GetClaimIndex(), 101);
}

TEST_F(FreeRewardTest, TheClaimsStopAtTheLargestCount) {
    Rewards().SetClaimIndex(std::numeric_limits<int>::max());
    Rewards().SetElapsed(Rewards().GetInterval());
    // One more claim would take the index past the range of an int, which is undefined in C++, so
    // it has to stay where it is.
    Rewards().GrantReward();
    EXPECT_EQ(Rewards().GetClaimIndex(), std::numeric_limits<int>::max());
}

TEST_F(FreeRewardTest, TheTenthStartBringsTheScheduledRewardAndLaterClaimsDraw) {
    const EventCounter granted(RewardManager::OnRewardGranted);
    for (int play = 0; play < 10; ++play) {
        // Each of these calls comes before the tenth start and must grant nothing, which the count
        // of 1 after the loop confirms.
        Rewards().GrantReward();
        UiManager::OnStartPressed.Raise();
    }
    Rewards().GrantReward();
    EXPECT_EQ(granted.Count(), 1);
    EXPECT_EQ(OfferIn(PendingOfferSlots::rewardSlot)->amount, 500);
    // The claim starts the next wait from its full length.
    EXPECT_EQ(Rewards().GetTimeLeftText(), "01:00:00");

    GameState::MarkLevelDone(PlayMode::Campaign, 3);
    Rewards().SetClaimIndex(100);
    // One second more than the interval of 3600 makes the reward ready again.
    RestartAfter(3601);
    Random::SetSource([] { return 0.0f; });
    Rewards().GrantReward();
    EXPECT_EQ(OfferIn(PendingOfferSlots::rewardSlot)->amount, 75 * 4);
}

TEST_F(ProgressionTest, TheStandInServerRunsWeekendEventsAndRefusesTheRest) {
    EventWindow& window = EventWindow::GetInstance();
    clock->SetLocalTime(DateTime(2030, 6, 6, 23));  // A Thursday.
    window.Refresh();
    // Left empty until the callback runs, so the check for false below also fails if no answer
    // comes at all.
    std::optional<bool> succeeded;
    WebRequest::Send(ServerPaths::inbox, "{}", [&](bool ok, const std::string&) { succeeded = ok; });
    RunSeconds(1);
    // At 23:00 an hour is left until midnight.
    EXPECT_NEAR(window.GetTimeLeft(), 3600, 3);
    EXPECT_EQ(succeeded, false);
}

TEST_F(ProgressionTest, AchievementsFollowMissionsAndPendingOnesWaitForTheResults) {
    AchievementTracker& tracker = AchievementTracker::GetInstance();
    GameState::SetLevel(3);
    GameState::SetLevelSetting(2);
    for (int mission = 0; mission < 4; ++mission) {
        // Checked before each mission is marked, so three out of four must not be enough.
        EXPECT_FALSE(tracker.IsDone(23));
        PrefsStore::SetInt(PrefKeys::Mission(PlayMode::Campaign, 3, mission, 2), 1);
        UiManager::OnUiEvent14.Raise();
    }
    EXPECT_TRUE(SocialHub::GetInstance().IsAchievementDone("achievement23"));

    PrefsStore::SetScrambledInt(PrefKeys::AchievementPending(4), 1);
    Spawn("prefab: managers/card_manager");
    tracker.Resubscribe();
    EXPECT_FALSE(tracker.IsDone(6)) << "a new player does not own every card";
    // Subscribing again must not hand out the pending achievement; the results screen has to be
    // shown first.
    EXPECT_FALSE(SocialHub::GetInstance().IsAchievementDone("achievement4"));
    ResultsScreen::OnShown.Raise();
    EXPECT_TRUE(SocialHub::GetInstance().IsAchievementDone("achievement4"));

    for (int level = 1; level <= GameState::stageCount; ++level) {
        // Checked before each win, so the achievement may come only with the last stage.
        EXPECT_FALSE(tracker.IsDone(1));
        GameState::SetLevel(level);
        LevelManager::OnResultsSaved.Raise();
    }
    EXPECT_TRUE(tracker.IsDone(1));
}

TEST_F(ProgressionTest, AnEventRunARewardPressAndEveryItemOwnedAreAchievements) {
    const AchievementTracker& tracker = AchievementTracker::GetInstance();
    const auto grantEveryItem = [] {
        // Item numbers run from 1 to itemCount inclusive.
        for (int number = 1; number <= itemCount; ++number)
            ItemStore::GetInstance().GrantItem(PrefKeys::Item(number), true);
    };
    const auto startAnEvent = [] {
        GameState::SetMode(PlayMode::Event);
        UiManager::OnStartPressed.Raise();
    };
    for (const auto& [number, earn] : List<std::pair<int, std::function<void()>>>{
             {2, startAnEvent}, {3, [] { RewardGrantButton::OnPressed.Raise(); }}, {7, grantEveryItem}}) {
        // Checked before each step, so none of them may earn the achievement of a later one.
        EXPECT_FALSE(tracker.IsDone(number));
        earn();
        EXPECT_TRUE(SocialHub::GetInstance().IsAchievementDone(AchievementTracker::GetAchievementId(number))) << number;
    }
}

TEST_F(ProgressionTest, WinningEveryStageWithCardFourEarnsTheHardestCampaignsAchievement) {
    AchievementTracker& tracker = AchievementTracker::GetInstance();
    CardManager& cards = Spawn<CardManager>("prefab: managers/card_manager");
    cards.GetCardEntryByNumber(4)->CompleteAll();
    // The card has to be active before the wins below, as they are meant to count for it.
    ASSERT_TRUE(cards.SelectActiveCard(4));
    for (int level = 1; level <= GameState::stageCount; ++level) {
        EXPECT_FALSE(tracker.IsDone(10)) << level;
        GameState::SetLevel(level);
        LevelManager::OnResultsSaved.Raise();
    }
    EXPECT_TRUE(SocialHub::GetInstance().IsAchievementDone("achievement10"));
}

TEST_F(ProgressionTest, TheInboxDropsItsFirstReplyAndStepsOverBadMessages) {
    // One entry is not valid JSON, one has a kind that is not accepted, and only the last one is
    // good.
    const std::string reply = R"(["{broken", "{\"sender\":\"a\",\"kind\":7}", "{\"sender\":\"b\",\"kind\":1}"])";
    MessageInbox::Instance->OnMessagesReply(true, reply);
    MessageInbox::Instance->OnMessagesReply(true, reply);
    MessageInbox::Instance->OnMessagesReply(true, "garbage");
    RestartAfter(1);
    EXPECT_EQ(MessageInbox::Instance->TakeRandomMessage().value().sender, "b");
    // One message in all is left: the first reply was dropped whole, the garbage added nothing,
    // and taking a message removes it. That it was there after the restart shows it had been
    // saved.
    EXPECT_FALSE(MessageInbox::Instance->TakeRandomMessage());
}

}  // namespace
