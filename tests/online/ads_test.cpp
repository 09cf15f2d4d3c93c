/*
 * Runs the ad mediation against fake networks, a clock set by hand and served HTTP answers, and
 * checks which ads show, how they end and what outlives a restart. The fixture turns the
 * mediation's two events into strings in `heard`; a test launches a mediation, asks for a
 * placement, closes the ad through its fake and compares the list. A second Launch plays a
 * restart, because preferences and stored configuration stay in place. The last two tests turn to
 * analytics events and their timing.
 */
#include "foundation/names.h"
#include "online/ads/ad_adapters.h"
#include "online/ads/ad_config.h"
#include "online/ads/ad_mediation.h"
#include "online/analytics/timed_event_tracker.h"
#include "platform/core/excerpt.h"
#include "platform/net/http.h"
#include "platform/services/application.h"
#include "platform/services/system_info.h"
#include "platform/storage/player_prefs.h"
#include "support/fake_plugins.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

class AdsTest : public GameTest {
protected:
    // The fakes below are member initializers, so they are installed before this body runs. A
    // fixed local noon keeps the day and interval sums repeatable.
    AdsTest() {
        Application::OverrideReachability(true);
        clock->SetLocalTime(DateTime(2031, 4, 9, 12));
        AdMediation::OnAdSkipped.Add(this, [this] { heard.push_back("over"); });
        // A rewarded ad leaves its result and then "over", an interstitial just "over", so
        // comparing the whole list catches a missing, doubled or misordered report.
        AdMediation::OnAdFinished.Add(this, [this](const std::string& name, bool completed) {
            heard.push_back(name + (completed ? " completed" : " abandoned"));
        });
    }

    /// Starts the game's own mediation, or one with these placements, in place of any earlier one.
    void Launch(const std::string& placements = "") {
        // The old mediation has to be gone at once, so that two of them do not exist while the
        // next one starts.
        if (AdMediation::Exists()) DestroyImmediate(AdMediation::GetInstance().GetGameObject());
        Spawn(placements.empty() ? "prefab: managers/ads"
                                 : "components: {AdMediation: {placements: [" + placements + "]}}");
        RunFrames(3);
    }

    static AdPlacement* Placement(const std::string& name) { return AdMediation::GetInstance().FindPlacement(name); }

    /// Asks for an ad, and sees it to its end if one comes.
    bool Watch(const std::string& name) {
        // Looks at these two fakes alone: an ad showing on a network that a test installs itself
        // would count as none. Reward 1 lets a rewarded ad count as completed.
        AdMediation::ShowPlacement(name);
        for (FakeAdNetwork* network : {&adMob, &chartboost}) {
            if (!network->showing) continue;
            network->Close(AdOutcome::Finished, 1);
            RunFrames(3);
            return true;
        }
        return false;
    }

    FakeAdNetwork& adMob = InstallFake<FakeAdNetwork>(AdNetworkNames::adMob);
    FakeAdNetwork& chartboost = InstallFake<FakeAdNetwork>(AdNetworkNames::chartboost);
    List<std::string> heard;
};

TEST_F(AdsTest, EveryRewardedNetworkEndsItsAdExactlyOnce) {
    FakeAdNetwork& videoAds = InstallFake<FakeAdNetwork>(AdNetworkNames::videoAds);
    FakeAdNetwork& vungle = InstallFake<FakeAdNetwork>(AdNetworkNames::vungle);
    struct Case {
        std::string kind;
        FakeAdNetwork& network;
        AdOutcome outcome;
        // Empty when the network reports no amount, which differs from a small one: VideoAds
        // completes on Finished without an amount, while AdMobRewarded with 0.05 counts as
        // abandoned.
        std::optional<float> reward;
        bool isCompleted;
    };
    using enum AdOutcome;
    for (const Case& c :
         {Case{"AdMobRewarded", adMob, Finished, 1, true}, Case{"AdMobRewarded", adMob, Finished, 0.05f, false},
          Case{"AdMobRewarded", adMob, Skipped, {}, false}, Case{"ChartboostRewarded", chartboost, Finished, 1, true},
          Case{"ChartboostRewarded", chartboost, Skipped, 0, false}, Case{"VideoAds", videoAds, Finished, {}, true},
          Case{"VideoAds", videoAds, Skipped, {}, false}, Case{"Vungle", vungle, Skipped, {}, true},
          Case{"Vungle", vungle, Failed, {}, false}}) {
        SCOPED_TRACE(c.kind);
        Launch("{name: gift, prepareOnDemand: true, defaultNetworks: [{kind: " + c.kind + ", data: unit}]}");
        AdMediation::EnableAds(true);
        AdMediation::PreparePlacement("gift");
        c.network.Load(AdFormat::RewardedVideo, "unit");
        RunFrames(2);
        // Drops whatever the launch and the loading reported, so that the list below holds this
        // one showing.
        heard.clear();

        AdMediation::ShowPlacement("gift");
        ASSERT_TRUE(c.network.showing);
        c.network.Close(c.outcome, c.reward);
        RunFrames(3);
        EXPECT_THAT(heard, ElementsAre(c.isCompleted ? "gift completed" : "gift abandoned", "over"));
        // These two have another ad ready after the close without a new PreparePlacement; with the
        // others the placement cannot be shown again yet.
        const bool reloads = &c.network == &adMob || &c.network == &chartboost;
        EXPECT_EQ(AdMediation::CanShowPlacement("gift"), reloads);
    }
    // Two of the nine launches used Chartboost, yet its plugin may be started only once.
    EXPECT_EQ(chartboost.starts.Count(), 1);
}

TEST_F(AdsTest, InterstitialsWaitForTheSwitchTheQuietStartSkipsAndTheInterval) {
    Launch();
    // The 31 seconds outlast the quiet start, which leaves the missing switch as the reason for
    // the refusal.
    clock->Advance(31);
    EXPECT_FALSE(Watch(AdPlacementNames::results));
    AdMediation::EnableAds(true);

    // The switch outlives this restart, as no later line sets it again, but the quiet start begins
    // anew and refuses the first request.
    Launch();
    EXPECT_FALSE(Watch(AdPlacementNames::results));
    clock->Advance(31);
    // A skip count of 1 uses up one request: the next Watch is refused and the one after it shows
    // an ad.
    AdMediation::SetSkipCount(AdPlacementNames::results, 1);
    EXPECT_FALSE(Watch(AdPlacementNames::results));
    EXPECT_TRUE(Watch(AdPlacementNames::results));
    // The interval runs from the ad just shown: 170 seconds are too few, and 170 + 11 = 181 are
    // enough.
    clock->Advance(170);
    EXPECT_FALSE(Watch(AdPlacementNames::results));
    clock->Advance(11);
    EXPECT_TRUE(Watch(AdPlacementNames::results));
    // Six requests, two of them shown, give six entries: a refused request also reports "over", so
    // a caller waiting for the event can go on.
    EXPECT_EQ(heard, List<std::string>(6, "over"));
}

TEST_F(AdsTest, ComingBackToTheGameEndsAnInterstitial) {
    SystemInfo::Edit().name = "An ad-test phone";
    Launch();
    AdMediation::EnableAds(true);
    // An unknown name must report nothing, or the list below would hold two entries.
    AdMediation::ShowPlacementNow("unknown");
    clock->Advance(31);
    AdMediation::ShowPlacementNow(AdPlacementNames::pause);
    ASSERT_EQ(adMob.showing, FakeAdNetwork::Ad(AdFormat::Interstitial, "test"));
    // Pausing and resuming stands for leaving the game and coming back. The resume itself ends the
    // ad, before the network has said anything.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_THAT(heard, ElementsAre("over"));
    // The network's late answer belongs to an ad that has already ended and must not be reported
    // again.
    adMob.Close(AdOutcome::Clicked);
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("over"));
}

TEST_F(AdsTest, TheCapOutlastsARestartUntilItsWindowHasPassed) {
    const auto canShowAfterRestart = [&] {
        Launch();
        AdMediation::PreparePlacement(AdPlacementNames::freeReward);
        return AdMediation::CanShowPlacement(AdPlacementNames::freeReward);
    };
    ASSERT_TRUE(canShowAfterRestart());
    // The third view reaches the cap. EnableAds is not called in this test, so the free reward
    // does not wait for the switch as interstitials do.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Watch(AdPlacementNames::freeReward));
    EXPECT_TRUE(AdMediation::IsCapReached(AdPlacementNames::freeReward));
    clock->Advance(23.9 * 3600);
    EXPECT_FALSE(canShowAfterRestart());
    // 23.9 + 0.2 = 24.1 hours after the views, the saved cap no longer holds.
    clock->Advance(0.2 * 3600);
    EXPECT_TRUE(canShowAfterRestart());
}

// The day's cap once ended early for a player who flew east or saw the new year in, and lasted longer to the west.
TEST_F(AdsTest, TheCapsWindowIsADayWhateverTheTimeZoneOrTheYear) {
    constexpr double hour = 3600;
    const auto canShowAfterRestart = [&] {
        Launch();
        AdMediation::PreparePlacement(AdPlacementNames::freeReward);
        return AdMediation::CanShowPlacement(AdPlacementNames::freeReward);
    };
    struct Case {
        const char* name;
        DateTime capReached;
        // In seconds, added to the UTC offset once the cap has been reached.
        double zoneShift;
    };
    for (const Case& move : {Case{"Los Angeles to Tokyo", DateTime(2031, 4, 9, 12), 17 * hour},
                             Case{"Tokyo to Los Angeles", DateTime(2031, 4, 9, 12), -17 * hour},
                             Case{"summer time ends", DateTime(2031, 10, 26, 1), -hour},
                             Case{"the new year", DateTime(2031, 12, 31, 23), 0}}) {
        // Undoes the previous case: its offset would distort the local time set next, and its
        // saved cap would block the first view.
        clock->SetUtcOffset(0);
        clock->SetLocalTime(move.capReached);
        PlayerPrefs::DeleteAll();
        ASSERT_TRUE(canShowAfterRestart()) << move.name;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Watch(AdPlacementNames::freeReward)) << move.name;
        // The local clock jumps while little real time passes. For Tokyo, noon plus 17 and 2 hours
        // reads 07:00 the next day, though only 2 hours have gone by. The checks therefore fall at
        // 2, 23.9 and 24.1 elapsed hours, whatever the calendar says.
        clock->SetUtcOffset(move.zoneShift);
        clock->Advance(2 * hour);
        EXPECT_FALSE(canShowAfterRestart()) << move.name;
        clock->Advance(21.9 * hour);
        EXPECT_FALSE(canShowAfterRestart()) << move.name;
        clock->Advance(0.2 * hour);
        EXPECT_TRUE(canShowAfterRestart()) << move.name;
    }
}

TEST_F(AdsTest, DrawsFollowTheWeightsAndFallBackOnANetworkThatIsReady) {
    Launch(
        "{name: a, defaultNetworks: [{kind: AdMobInterstitial, data: x, weight: 1}, "
        "{kind: ChartboostInterstitial, data: y, weight: 3}]}");
    AdMediation::EnableAds(true);
    const auto countAdMobDraws = [] {
        int count = 0;
        for (int i = 0; i < 1000; ++i) count += Placement("a")->ChooseWeighted().data == "x";
        return count;
    };
    // Weight 1 of 1 + 3 gives 250 of 1000 draws. The standard deviation is about 14, so a margin
    // of 50 rarely fails by chance.
    EXPECT_NEAR(countAdMobDraws(), 250, 50);
    // Emptying `ready` is not enough, since a new load could fill it again; the load error keeps
    // Chartboost out for all the draws.
    chartboost.ready.clear();
    chartboost.loadError = "no fill";
    EXPECT_EQ(countAdMobDraws(), 1000);
}

TEST_F(AdsTest, ADownloadedConfigurationHoldsFromTheNextStart) {
    setenv("VELTRANE_AD_CONFIG_ADDRESS", "http://ads.test/config", 1);
    Http::Serve("http://ads.test/", [](const HttpRequest&) {
        return HttpResponse{.body = R"({"placements": [
            {"name": "a", "interval": 7, "cap": 2, "onDemand": true, "networks": [
                {"name": "Vungle", "weight": 1}, {"name": "Nobody"}, {"name": "AdMobRewarded", "weight": 2.5},
                {"name": "Regional", "data": "DE;FR"}, {"name": "Regional", "data": "DE;US"}]},
            {"name": "a", "interval": 9, "networks": []},
            {"name": "empty", "weighted": 1, "networks": [{"name": "Nobody"}]}]})"};
    });
    Launch();
    RunSeconds(1);
    // The download has arrived by now, but the running mediation keeps the placements it started
    // with.
    EXPECT_FALSE(Placement("a"));

    Launch();
    // Of the two placements named "a" the first is kept, with interval 7 rather than 9, and the
    // second is only warned about.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("second placement")));
    EXPECT_FALSE(Placement(AdPlacementNames::results));
    const AdPlacement& placement = *Placement("a");
    EXPECT_EQ(placement.interval, 7);
    EXPECT_EQ(placement.showCap, 2);
    EXPECT_TRUE(placement.prepareOnDemand);
    // Three of the five listed networks remain. The first is AdMobRewarded, third in the answer,
    // and the last is the second Regional entry.
    ASSERT_EQ(placement.networks.Count(), 3);
    EXPECT_EQ(placement.networks[0].kind, AdNetworkKind::AdMobRewarded);
    EXPECT_EQ(placement.networks[2].data, "DE;US");
    EXPECT_FALSE(AdMediation::CanShowPlacement("empty"));
    // A placement left without a usable network still reports its end when asked to show.
    AdMediation::ShowPlacement("empty");
    EXPECT_THAT(heard, ElementsAre("over"));
}

TEST_F(AdsTest, AMalformedConfigurationBringsBackTheBuiltInPlacements) {
    // More placements than the start would restore from a saved count.
    std::string crowded = R"({"placements": [)";
    // The `<=` makes one placement more than the maximum, the smallest number that must be
    // refused.
    for (int placement = 0; placement <= AdConfig::maxPlacements; ++placement)
        crowded += Text::Format(R"({}{{"name": "p{}", "networks": []}})", placement ? ", " : "", placement);
    crowded += "]}";
    for (const std::string& text :
         {std::string("<html>"), std::string("[]"), std::string(R"({"placements": [{"name": "a"}]})"),
          std::string(R"({"placements": [3]})"),
          std::string(R"({"placements": [{"cap": 99999999999, "networks": []}]})"), crowded}) {
        // A good configuration goes in first, so an empty result shows that the bad text displaced
        // it and not that nothing was ever stored.
        AdConfig::Store(R"({"placements": [{"name": "a", "networks": []}]})");
        ASSERT_EQ(AdConfig::Restore().Count(), 1);
        AdConfig::Store(text);
        EXPECT_TRUE(AdConfig::Restore().empty()) << Text::Excerpt(text);
    }
}

TEST_F(AdsTest, TheNetworksStartWithTheConfiguredKeys) {
    setenv("VELTRANE_CHARTBOOST_APP_ID", "app", 1);
    setenv("VELTRANE_CHARTBOOST_SIGNATURE", "signed", 1);
    setenv("VELTRANE_VIDEO_ADS_GAME_ID", "game", 1);
    const FakeAdNetwork& videoAds = InstallFake<FakeAdNetwork>(AdNetworkNames::videoAds);
    // The placement names VideoAds alone, yet Chartboost is expected to start as well. The keys
    // are in the environment before the launch, when the networks read them.
    Launch("{name: a, defaultNetworks: [{kind: VideoAds}]}");

    ASSERT_EQ(chartboost.starts.Count(), 1);
    EXPECT_EQ(chartboost.starts[0].applicationId, "app");
    EXPECT_EQ(chartboost.starts[0].signature, "signed");
    ASSERT_EQ(videoAds.starts.Count(), 1);
    EXPECT_EQ(videoAds.starts[0].applicationId, "game");
}

TEST_F(AdsTest, AnalyticsSendActionsAndViewsUnderTheConfiguredKey) {
    setenv("VELTRANE_ANALYTICS_KEY", "key", 1);
    const FakeAnalytics& plugin = InstallFake<FakeAnalytics>();
    Launch();
    AnalyticsService::GetInstance().LogEvent("category", "action", true);
    AnalyticsService::GetInstance().LogPrefixedEvent("map");
    EXPECT_EQ(plugin.applicationKey, "key");
    ASSERT_EQ(plugin.events.Count(), 2);
    EXPECT_EQ(plugin.events[0].name, "action");
    EXPECT_TRUE(plugin.events[0].isTimed);
    EXPECT_EQ(plugin.events[1].name, "view.map");
}

TEST_F(AdsTest, TheTrackerKeepsOneEntryForEachTimedEvent) {
    auto& tracker = Add<TimedEventTracker>();
    tracker.LogEvent("run", "untimed", false);
    tracker.LogEventWithParameters("run", "boss", {{"value", "4"}}, true);
    RunSeconds(1);
    // Logging the same timed event again reuses its entry: the start time moves to now, while the
    // 4 parsed from the first call's "4" stays.
    tracker.LogEvent("run", "boss", true);
    tracker.EndTimedEvent("run", "untimed");
    ASSERT_EQ(tracker.GetEntries().Count(), 1);
    EXPECT_EQ(tracker.GetEntries()[0].value, 4);
    EXPECT_EQ(tracker.GetEntries()[0].startTime, Time::GetTime());
    EXPECT_EQ(TakeWarnings().Count(), 1);
}

}  // namespace
