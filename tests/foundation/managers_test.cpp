/*
 * Checks the managers that live beside the game's scenes: which of them survive a scene change,
 * how they react to pauses, connections and screen turns, and which totals, offers and settings
 * they keep. Several tests destroy a manager and add a new one to show that its state is stored
 * outside the object. Events are raised and the clock is moved by hand, so no test depends on real
 * time. A few small helpers for sprite sheets and enumerations are covered at the end.
 */
#include "effects/animation/animation_cue_relay.h"
#include "effects/animation/sprite_sheet_animation.h"
#include "foundation/application_manager.h"
#include "foundation/game_state.h"
#include "foundation/pending_offer_slots.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/statistics_tracker.h"
#include "foundation/utilities/enum_helpers.h"
#include "foundation/utilities/random_frame_interval.h"
#include "foundation/vibration_setting.h"
#include "foundation/web/version_checker.h"
#include "online/analytics/analytics_service.h"
#include "online/friends/friend_score_store.h"
#include "online/social/facebook_service_device.h"
#include "online/social/game_center_hub.h"
#include "online/social/social_identity.h"
#include "platform/graphics/screen.h"
#include "platform/services/application.h"
#include "progression/achievement_tracker.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/reward_manager.h"
#include "progression/upgrades/upgrade_timers.h"
#include "screens/hangar/drawer_buttons.h"
#include "screens/hangar/upgrade_badge_button.h"
#include "support/fake_plugins.h"
#include "support/game_test.h"

using namespace testing;

namespace {

// Takes the place of the analytics service and keeps only the action names, in the order in which
// they were logged.
class RecordingAnalytics : public AnalyticsService {
public:
    void LogEvent(const std::string&, const std::string& action, bool) override { actions.push_back(action); }

    List<std::string> actions;
};

using ManagersTest = GameTest;

TEST_F(ManagersTest, TheRunsManagersOutlastASceneAndTheCardManagerDoesNot) {
    // The next scene brings its own card manager, so loading it twice must give two different
    // ones.
    WriteAsset("scenes/next.yaml", "children: [{prefab: managers/card_manager}]");
    LoadScene("boot");
    RunFrames();
    // Object ids are compared because a manager that was destroyed and created again would look
    // the same but have a new id.
    const auto identities = [] {
        return std::vector{ItemStore::GetInstance().GetId(),         UpgradeTimers::GetInstance().GetId(),
                           RewardManager::GetInstance().GetId(),     AchievementTracker::GetInstance().GetId(),
                           PendingOfferSlots::GetInstance().GetId(), VersionChecker::GetInstance().GetId()};
    };
    const auto before = identities();
    LoadScene("next");
    RunFrames();
    EXPECT_EQ(identities(), before);
    const ObjectId cards = CardManager::GetInstance().GetId();
    LoadScene("next");
    RunFrames();
    EXPECT_NE(CardManager::GetInstance().GetId(), cards);
}

TEST_F(ManagersTest, OsVersionsCompareNumberByNumber) {
    // The digits after the first point are read together, so 9.3.1 reaches 9.31 but not 9.4.
    // Version 10.0 beats 9.5, which a comparison of text would get wrong. The last case has its
    // version as the second word instead of the third and fails even a minimum of 1.
    const std::tuple<const char*, float, bool> cases[] = {{"Some OS 9.3.1", 9.31f, true},
                                                          {"Some OS 9.3.1", 9.4f, false},
                                                          {"Some OS 8.10", 9, false},
                                                          {"Some OS 10.0", 9.5f, true},
                                                          {"OS 9.3", 1, false}};
    for (const auto& [system, minimum, expected] : cases) {
        SystemInfo::Edit().operatingSystem = system;
        EXPECT_EQ(ApplicationManager::ParseOsVersion(minimum), expected) << system << ' ' << minimum;
    }
    // A part that is not a number answers false and logs a single error.
    SystemInfo::Edit().operatingSystem = "Some OS 9.beta";
    EXPECT_FALSE(ApplicationManager::ParseOsVersion(1));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(ManagersTest, TheSocialServicesStandWithTheApplicationAndAreNeverMadeOnFirstUse) {
    // Added bare, without the prefab, the manager has none of the services. One error lists all
    // four.
    Add<ApplicationManager>();
    RunFrames();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("holds no SocialIdentity, FacebookService, SocialHub, FriendScoreStore")));
    // Asking for a missing service throws instead of creating it. Exists is the way to ask without
    // an exception.
    EXPECT_THROW(SocialHub::GetInstance(), std::logic_error);
    EXPECT_THROW(FriendScoreStore::GetInstance(), std::logic_error);
    EXPECT_FALSE(SocialHub::Exists());

    // The desktop's variants: the hub on the game services, and a Facebook login that goes through the plug-in.
    Spawn("prefab: managers/application");
    RunFrames();
    // The cast gives null for any other class, so this checks which variant the prefab holds and
    // not just that one is there.
    EXPECT_NE(dynamic_cast<GameCenterHub*>(&SocialHub::GetInstance()), nullptr);
    EXPECT_NE(dynamic_cast<FacebookServiceDevice*>(&FacebookService::GetInstance()), nullptr);
    EXPECT_TRUE(SocialIdentity::Exists() && FriendScoreStore::Exists());
}

TEST_F(ManagersTest, AResumeWaitsThreeSecondsForAConnection) {
    ApplicationManager& manager = Spawn<ApplicationManager>("prefab: managers/application");
    List<bool> results;
    ApplicationManager::OnReachabilityChecked.Add(&manager, [&](bool reachable) { results.push_back(reachable); });
    // Passing false means that the application resumes. The answer false comes only after the
    // three seconds are over: nothing at 2.9, one result at 3.3.
    manager.OnApplicationPause(false);
    RunSeconds(2.9f);
    EXPECT_THAT(results, IsEmpty());
    RunSeconds(0.4f);
    EXPECT_THAT(results, ElementsAre(false));

    // Two resumes in a row must share one check, so only one more result may arrive.
    manager.OnApplicationPause(false);
    manager.OnApplicationPause(false);
    // The connection appears after the check has begun and is noticed within 0.4 seconds, without
    // waiting out the three.
    Application::OverrideReachability(true);
    RunSeconds(0.4f);
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(ManagersTest, ATurnOfTheScreenIsAnnouncedOnce) {
    Screen::SetDisplay(600, 800, 96);
    const ApplicationManager& manager = Spawn<ApplicationManager>("prefab: managers/application");
    const EventCounter turns(ApplicationManager::OnOrientationChanged);
    // The manager first gets frames in the upright format, so the turn that follows is a change
    // and not its first reading.
    RunFrames(2);
    Screen::SetDisplay(800, 600, 96);
    RunFrames(2);
    EXPECT_EQ(turns.Count(), 1);
    EXPECT_TRUE(manager.IsLandscape());
}

TEST_F(ManagersTest, TotalsOutlastTheTrackerAndLeaveOutTimeInTheBackground) {
    StatisticsTracker& tracker = Add<StatisticsTracker>();
    Add<RecordingAnalytics>();
    // Before the prologue is finished the total is not recorded, so it still reads 0.
    StatisticsTracker::SetCoinTotal(5);
    EXPECT_EQ(StatisticsTracker::GetCoinTotal(), 0);
    tracker.OnPrologueFinished();
    clock->Advance(10);
    tracker.OnApplicationPause(true);
    // These 60 seconds are spent in the background. Quitting while paused must not add them, so
    // only 10 + 5 = 15 seconds count.
    clock->Advance(60);
    tracker.OnApplicationQuit();
    tracker.OnApplicationPause(false);
    clock->Advance(5);
    StatisticsTracker::SetCoinTotal(7);

    // The new tracker can know the totals only from what the old one has stored.
    DestroyImmediate(tracker.GetGameObject());
    Add<StatisticsTracker>();
    EXPECT_NEAR(StatisticsTracker::GetPlayTime(), 15, 0.01);
    EXPECT_EQ(StatisticsTracker::GetCoinTotal(), 7);
}

TEST_F(ManagersTest, MilestonesAreReportedOnceAndRunsAreCountedPerDifficulty) {
    const RecordingAnalytics& analytics = Add<RecordingAnalytics>();
    // Each round stands for one session with a new tracker. The cue comes in both, but the
    // milestone is logged once, so that fact must outlast the tracker.
    for (int session = 0; session < 2; ++session) {
        StatisticsTracker& tracker = Add<StatisticsTracker>();
        AnimationCueRelay::OnCue1.Raise();
        DestroyImmediate(tracker.GetGameObject());
    }
    EXPECT_THAT(analytics.actions, ElementsAre("prologueStarted"));

    Add<StatisticsTracker>();
    UpgradeBadgeButton::OnPressed.Raise();
    MenuDrawerButton::OnPressed.Raise();
    EXPECT_THAT(analytics.actions, ElementsAre("prologueStarted", "shop", "drawer"));

    StatisticsTracker::SetLevelCounterS1(3);
    EXPECT_EQ(StatisticsTracker::GetLevelCounterS1(), 3);
    EXPECT_EQ(StatisticsTracker::GetLevelCounterS2(), 0);
    // The counter belongs to the level setting, so under another setting it reads 0 instead of 3.
    GameState::SetLevelSetting(1);
    EXPECT_EQ(StatisticsTracker::GetLevelCounterS1(), 0);
}

TEST_F(ManagersTest, StarsGiveWayToACardButACardToNothing) {
    PendingOfferSlots& slots = Add<PendingOfferSlots>();
    const EventCounter placed(PendingOfferSlots::OnChanged);
    slots.OfferKind3(2, "notice");
    // Slot 1 receives stars, which the card then replaces. The later stars and the item are
    // refused, so with the notice in slot 2 three offers were placed.
    slots.OfferKind2(1, 500, "stars");
    slots.OfferKind0(1, "card3", 4, "card");
    slots.OfferKind2(1, 900, "more stars");
    slots.OfferKind1(1, "item2", "item");
    EXPECT_EQ(placed.Count(), 3);
    EXPECT_EQ(slots.FirstFilled()->object, "card3");
    // The slots are filled, but HasAny stays false until enough plays are counted. FirstFilled
    // does not wait for that.
    EXPECT_FALSE(slots.HasAny());
    PrefsStore::SetInt(PrefKeys::playCount, 10);
    EXPECT_TRUE(slots.HasAny());
    slots.ClearSlot(1);
    EXPECT_EQ(slots.FirstFilled()->text, "notice");
    // Slot 3 does not exist, and the offer throws instead of being dropped.
    EXPECT_THROW(slots.OfferKind3(3, "nowhere"), std::out_of_range);
}

TEST_F(ManagersTest, VibrationIsOnUntilSwitchedOff) {
    const FakeDevice& device = InstallFake<FakeDevice>();
    VibrationSetting::Vibrate();
    // An empty pattern logs a warning and does not vibrate.
    VibrationSetting::VibratePattern({});
    VibrationSetting::SetEnabled(false);
    VibrationSetting::VibratePattern({100});
    // While vibration is off the pattern is not even looked at, so this empty one adds no second
    // warning.
    VibrationSetting::VibratePattern({});
    EXPECT_EQ(device.vibrationCount, 1);
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
}

TEST_F(ManagersTest, ASpriteSheetGetsItsFrameTimeBeforeItStarts) {
    // Equal bounds make the random interval certain to be 0.25. Only the first clip takes it; the
    // second keeps its 1.
    const SpriteSheetAnimation& sheet = Spawn<SpriteSheetAnimation>(R"(
components:
  MeshRenderer: {mesh: quad, material: {shader: sprite}}
  RandomFrameInterval: {minimum: 0.25, maximum: 0.25}
  SpriteSheetAnimation: {clips: [{frames: [0, 1], frameTime: 1}, {frames: [2], frameTime: 1}]})");
    EXPECT_EQ(sheet.GetClips()[0].frameTime, 0.25f);
    EXPECT_EQ(sheet.GetClips()[1].frameTime, 1);
    // Frame 1 appears after 0.3 seconds only if the new time was in place before the animation
    // started; with the old time of 1 it would still show frame 0.
    RunSeconds(0.3f);
    EXPECT_EQ(sheet.GetFrame(), 1);
    // Without a sprite sheet beside it the component must still spawn without failing.
    Spawn("components: {RandomFrameInterval: {minimum: 1, maximum: 2}}");
}

// The gaps between the values would expose a draw that picks a number between the smallest and the
// largest.
enum class Sparse { One = 1, Five = 5, Forty = 40 };

TEST(EnumHelpersTest, DrawsEveryEnumeratorAndNothingBetween) {
    std::set<Sparse> drawn;
    // With three equally likely values, a hundred draws practically cannot miss one. The set drops
    // repeats and sorts, so the order of the draws does not matter.
    for (int draw = 0; draw < 100; ++draw) drawn.insert(EnumHelpers::RandomValue<Sparse>());
    EXPECT_THAT(drawn, ElementsAre(Sparse::One, Sparse::Five, Sparse::Forty));
}

}  // namespace
