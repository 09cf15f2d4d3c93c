/*
 * Plays a level's opening and closing through simulated touches and stretches of game time, and
 * checks what is shown, whether the ship can act and how many wins and losses come out. IntroTest
 * and OutroTest build small levels in SetUp; the tests then advance with RunSeconds and look at
 * the flow's state, the shown objects and the event counters. Times add up within a test, so the
 * order of touches, kills and runs decides which stage of a flow an event meets.
 * OutroWithoutResultsTest takes the outro's level through four ways of losing or leaving it before
 * the results.
 */
#include "foundation/statistics_tracker.h"
#include "levels/flow/level_intro_flow.h"
#include "levels/flow/level_outro_flow.h"
#include "levels/level_test.h"
#include "support/hand.h"

namespace {

constexpr Vector2 anywhere{200, 200};

class IntroTest : public LevelTest {
protected:
    void SetUp() override {
        Load("", R"(
  - {name: Panel, active: false}
  - {name: Start, position: [0, 0, 40]}
  - {name: Intro, components: {LevelIntroFlow: {introPanel: ../Panel, startMarker: ../Start}}}
)");
    }
    bool IsPanelShown() const { return level->GetTransform().Find("Panel")->GetGameObject().IsActiveSelf(); }
};

TEST_F(IntroTest, ATouchOnThePanelLeadsIntoTheLevel) {
    // This early touch must not end the intro: the panel still shows six seconds later.
    Hand::Tap(anywhere);
    RunSeconds(6);
    EXPECT_TRUE(IsPanelShown());
    EXPECT_FALSE(InputLayer::IsTouchEnabled());
    EXPECT_FALSE(ship->GetGameObject().IsActiveInHierarchy());

    Hand::Tap(anywhere);
    RunSeconds(2.1f);
    EXPECT_FALSE(IsPanelShown());
    EXPECT_TRUE(InputLayer::IsTouchEnabled());
    EXPECT_TRUE(ship->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(ship->IsDamageSuspended());
    // The camera stops 15 short of the start marker at z 40.
    EXPECT_EQ(GameCamera::Instance->GetPosition().z, 25);
}

TEST_F(IntroTest, EndsByItself) {
    // Untouched, the panel goes between 18.8 and 19.2 seconds.
    RunSeconds(18.8f);
    EXPECT_TRUE(IsPanelShown());
    RunSeconds(0.4f);
    EXPECT_FALSE(IsPanelShown());
}

class OutroTest : public LevelTest {
protected:
    void SetUp() override {
        Play("endMarker: ./End", "[" + Wave("unitCount: 1") + R"(, {name: End, position: [0, 0, 50]},
             {name: Closing, active: false, components: {AudioSource: {loop: true, playOnAwake: true},
              AudioFader: {}, SoundStopGroup: {stopFaders: [.]}}},
             {name: Outro, components: {LevelOutroFlow: {finalSpawner: ../Wave, resultsObject: ../Closing,
              finishAtEnd: true}}}])");
        outro = level->GetComponentInChildren<LevelOutroFlow>();
        RunSeconds(3);
        FlyTo(16);
    }

    bool IsClosingShown() const { return level->GetTransform().Find("Closing")->GetGameObject().IsActiveSelf(); }

    Ref<LevelOutroFlow> outro;
    // Built with the fixture, before SetUp, so a start during SetUp counts too.
    EventCounter started{LevelOutroFlow::OnOutroStarted};
};

TEST_F(OutroTest, ReplacesTheEndMarkerWinsAsItCoversAndIsSkippedByAFullHold) {
    KillAll();
    // KillAll is enough to start the outro, as the next test shows; this call must not raise the
    // event a second time.
    outro->Begin();
    EXPECT_EQ(started.Count(), 1);
    FlyTo(60);
    // Held from before the curtain until the results are up, and that must not skip them.
    Hand::Press(anywhere);
    RunSeconds(4.1f);
    EXPECT_EQ(outro->GetState(), LevelOutroFlow::State::Covering);
    EXPECT_EQ(wins.Count(), 1);
    RunSeconds(6);
    EXPECT_EQ(outro->GetState(), LevelOutroFlow::State::Results);
    Hand::Release();

    const EventCounter finished(LevelOutroFlow::OnOutroFinished);
    // Holds do not add up: two of 1.5 seconds change nothing, and one of 2.1 ends the results.
    for (const float seconds : {1.5f, 1.5f, 2.1f}) {
        EXPECT_EQ(finished.Count(), 0);
        Hand::Press(anywhere);
        RunSeconds(seconds);
        Hand::Release();
    }
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_EQ(wins.Count(), 1);
}

TEST_F(OutroTest, AShipLostAsTheCurtainClosesLeavesTheWinAlone) {
    KillAll();
    RunSeconds(4.1f);
    ASSERT_EQ(wins.Count(), 1);
    // The win is already counted, so losing the ship now must not bring a loss.
    ship->Explode();
    RunSeconds(6);
    ASSERT_EQ(outro->GetState(), LevelOutroFlow::State::Results);
    Hand::Press(anywhere);
    RunSeconds(2.1f);
    Hand::Release();
    RunFrames();

    EXPECT_EQ(wins.Count(), 1);
    EXPECT_EQ(losses.Count(), 0);
    EXPECT_FALSE(level->IsLevelCompleted());
    EXPECT_TRUE(GameState::IsLevelMarkedDone(PlayMode::Campaign, 1));
    EXPECT_EQ(StatisticsTracker::GetLevelCounterS2(), 0);
}

TEST_F(OutroTest, NeitherCoversNorWinsALevelThatIsLeftWhileItWaits) {
    KillAll();
    outro->Begin();
    level->StopPlay();
    // Well past the 4.1 seconds in which the other tests see the win.
    RunSeconds(8);
    EXPECT_EQ(outro->GetState(), LevelOutroFlow::State::Over);
    EXPECT_EQ(wins.Count(), 0);
}

TEST_F(OutroTest, DoesNotStartForALostShip) {
    ship->Explode();
    KillAll();
    EXPECT_EQ(outro->GetState(), LevelOutroFlow::State::Over);
    EXPECT_EQ(started.Count(), 0);
}

// NameNoResults uses the values as indexes, so the names there must keep this order.
enum class NoResults { ShipLostBeforeTheWaveEnds, ShipLostAsTheOutroWaits, LevelLeftInPlay, LevelLeftAsTheOutroWaits };

class OutroWithoutResultsTest : public OutroTest, public testing::WithParamInterface<NoResults> {};

std::string NameNoResults(const testing::TestParamInfo<NoResults>& info) {
    static constexpr std::array names{"ShipLostBeforeTheWaveEnds", "ShipLostAsTheOutroWaits", "LevelLeftInPlay",
                                      "LevelLeftAsTheOutroWaits"};
    return names.at(static_cast<int>(info.param));
}

// The closing scene never woke, so its sounds have no source yet: a hold, or a drag across the map that the level's
// scene shows once it is left, must not reach for them.
TEST_P(OutroWithoutResultsTest, LetsNoHoldSkipResultsThatNeverCame) {
    // These two ways come before the wave is killed, the other two a second after it, before the
    // curtain closes.
    if (GetParam() == NoResults::ShipLostBeforeTheWaveEnds) ship->Explode();
    if (GetParam() == NoResults::LevelLeftInPlay) level->StopPlay();
    KillAll();
    RunSeconds(1);
    if (GetParam() == NoResults::ShipLostAsTheOutroWaits) ship->Explode();
    if (GetParam() == NoResults::LevelLeftAsTheOutroWaits) level->StopPlay();
    RunSeconds(4);
    ASSERT_EQ(outro->GetState(), LevelOutroFlow::State::Over);

    Hand::Press(anywhere);
    // Longer than the 2.1 seconds that end results which did come.
    RunSeconds(2.5f);
    Hand::Release();
    RunSeconds(1);
    EXPECT_FALSE(IsClosingShown());
    EXPECT_EQ(wins.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, OutroWithoutResultsTest,
                         testing::Values(NoResults::ShipLostBeforeTheWaveEnds, NoResults::ShipLostAsTheOutroWaits,
                                         NoResults::LevelLeftInPlay, NoResults::LevelLeftAsTheOutroWaits),
                         NameNoResults);

}  // namespace
