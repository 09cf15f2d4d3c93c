#include "foundation/application_manager.h"
#include "foundation/web/web_request.h"
#include "levels/level_manager.h"
#include "online/server_protocol.h"
#include "online/social/social_hub.h"
#include "platform/services/application.h"
#include "progression/achievement_tracker.h"
#include "progression/event_window.h"
#include "progression/message_inbox.h"
#include "progression_test.h"
#include "screens/results/results_screen.h"

namespace {

using EnergyTest = ProgressionTest;
using FreeRewardTest = ProgressionTest;

Shared<PendingOffer> OfferIn(int slot) { return PendingOfferSlots::GetInstance().GetSlot(slot); }

TEST_F(EnergyTest, RefillsByRealTimeWhetherStoppedPausedOrClosed) {
    const int interval = Energy().ComputeInterval();
    Energy().SetCount(4);
    ASSERT_EQ(Energy().Tick(), 5);  // A counter that started full has no interval yet.
    clock->Advance(2.5 * interval);
    EXPECT_EQ(Energy().Tick(), 7);
    PauseFor(interval);
    RestartAfter(interval);
    EXPECT_EQ(Energy().GetCount(), 9);
    EXPECT_NEAR(Energy().GetProgress01(), 0.5f, 0.05f);
    RestartAfter(1e9);
    EXPECT_TRUE(Energy().IsFull());
}

TEST_F(EnergyTest, AStartCostsAUnitThatOnlyAWinGivesBack) {
    UiManager::OnStartPressed.Raise();
    LevelManager::OnLevelCompleted.Raise();
    UiManager::OnStartPressed.Raise();
    EXPECT_EQ(Energy().GetCount(), 18);
    LevelManager::OnResultsSaved.Raise();
    EXPECT_EQ(Energy().GetCount(), 19);
}

TEST_F(EnergyTest, OnlyAWholeGiftIsOffered) {
    Energy().SetCount(3);
    Energy().OnGiftsReply({"energyGift"});
    EXPECT_EQ(OfferIn(PendingOfferSlots::giftSlot), nullptr);
    Energy().OnGiftsReply({"energyGift.J. Doe"});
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
    Rewards().RequestServerTime();
    Rewards().RequestServerTime();
    RunSeconds(1);
    RestartAfter(1000);
    EXPECT_NEAR(Rewards().GetElapsed(), 2002, 3);
}

TEST_F(FreeRewardTest, TheTenthStartBringsTheScheduledRewardAndLaterClaimsDraw) {
    const EventCounter granted(RewardManager::OnRewardGranted);
    for (int play = 0; play < 10; ++play) {
        Rewards().GrantReward();
        UiManager::OnStartPressed.Raise();
    }
    Rewards().GrantReward();
    EXPECT_EQ(granted.Count(), 1);
    EXPECT_EQ(OfferIn(PendingOfferSlots::rewardSlot)->amount, 500);
    EXPECT_EQ(Rewards().GetTimeLeftText(), "01:00:00");

    GameState::MarkLevelDone(PlayMode::Campaign, 3);
    Rewards().SetClaimIndex(100);
    RestartAfter(3601);
    Random::SetSource([] { return 0.0f; });
    Rewards().GrantReward();
    EXPECT_EQ(OfferIn(PendingOfferSlots::rewardSlot)->amount, 75 * 4);
}

TEST_F(ProgressionTest, TheStandInServerRunsWeekendEventsAndRefusesTheRest) {
    auto& window = Add<EventWindow>();
    clock->SetLocalTime(DateTime(2030, 6, 6, 23));  // A Thursday.
    window.Refresh();
    std::optional<bool> succeeded;
    WebRequest::Send(ServerPaths::inbox, "{}", [&](bool ok, const std::string&) { succeeded = ok; });
    RunSeconds(1);
    EXPECT_NEAR(window.GetTimeLeft(), 3600, 3);
    EXPECT_EQ(succeeded, false);
}

TEST_F(ProgressionTest, AchievementsFollowMissionsAndPendingOnesWaitForTheResults) {
    AchievementTracker& tracker = AchievementTracker::GetInstance();
    GameState::SetLevel(3);
    GameState::SetLevelSetting(2);
    for (int mission = 0; mission < 4; ++mission) {
        EXPECT_FALSE(tracker.IsDone(23));
        PrefsStore::SetInt(PrefKeys::Mission(PlayMode::Campaign, 3, mission, 2), 1);
        UiManager::OnUiEvent14.Raise();
    }
    EXPECT_TRUE(SocialHub::GetInstance().IsAchievementDone("achievement23"));

    PrefsStore::SetScrambledInt(PrefKeys::AchievementPending(4), 1);
    Spawn("prefab: managers/card_manager");
    tracker.Resubscribe();
    EXPECT_FALSE(tracker.IsDone(6)) << "a new player does not own every card";
    EXPECT_FALSE(SocialHub::GetInstance().IsAchievementDone("achievement4"));
    ResultsScreen::OnShown.Raise();
    EXPECT_TRUE(SocialHub::GetInstance().IsAchievementDone("achievement4"));

    for (int level = 1; level <= GameState::stageCount; ++level) {
        EXPECT_FALSE(tracker.IsDone(1));
        GameState::SetLevel(level);
        LevelManager::OnResultsSaved.Raise();
    }
    EXPECT_TRUE(tracker.IsDone(1));
}

TEST_F(ProgressionTest, TheInboxDropsItsFirstReplyAndStepsOverBadMessages) {
    const std::string reply = R"(["{broken", "{\"sender\":\"a\",\"kind\":7}", "{\"sender\":\"b\",\"kind\":1}"])";
    MessageInbox::Instance->OnMessagesReply(true, reply);
    MessageInbox::Instance->OnMessagesReply(true, reply);
    MessageInbox::Instance->OnMessagesReply(true, "garbage");
    RestartAfter(1);
    EXPECT_EQ(MessageInbox::Instance->TakeRandomMessage().value().sender, "b");
    EXPECT_FALSE(MessageInbox::Instance->TakeRandomMessage());
}

}  // namespace
