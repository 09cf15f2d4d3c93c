/*
 * Plays small levels built from inline scene text and checks when a run is won, lost or merely
 * left, and what it leaves in score, coins, counters and saved values. Most tests call Play, move
 * the ship or clear enemies by hand, and run time on until the win or loss counters can be read.
 * The prologue and the stage settings are built from their own objects instead, without Play.
 */
#include <limits>

#include "effects/animation/animation_cue_relay.h"
#include "foundation/game_config.h"
#include "foundation/statistics_tracker.h"
#include "levels/hud/pause_screen.h"
#include "levels/level_test.h"
#include "levels/scripted_level_manager.h"
#include "levels/stage_settings.h"
#include "online/analytics/flurry_analytics_service.h"
#include "platform/graphics/camera.h"
#include "progression/player_progress.h"
#include "support/fake_plugins.h"
#include "world/pickups/pickup_base.h"

namespace {

using LevelManagerTest = LevelTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Stands 50 units ahead, which fixes the length of the run and so the points for distance.
const std::string endMarker = "{name: End, position: [0, 0, 50]}";

TEST_F(LevelManagerTest, IsWonPastTheEndMarkerOnlyOnceTheRequiredWaveIsDestroyed) {
    GameState::SetLevelSetting(1);
    Play("endMarker: ./End, requiredSpawners: [./Wave]", "[" + endMarker + ", " + Wave("unitCount: 1") + "]");
    // Reaches the marker with the required wave still alive, so position alone must not end the
    // level.
    FlyTo(50);
    RunSeconds(1);
    EXPECT_FALSE(level->IsLevelEnding());

    KillAll();
    EXPECT_TRUE(level->IsLevelEnding());
    // Changed in memory only. The saved value checked below proves that the win itself writes the
    // balance.
    PlayerProgress::SetStarsNoSave(77);
    // The ending takes time: after 4.5 seconds the win is still open, and it must come within the
    // next 10.
    RunSeconds(4.5f);
    EXPECT_EQ(wins.Count(), 0);
    RunSeconds(10);

    EXPECT_EQ(wins.Count(), 1);
    EXPECT_EQ(losses.Count(), 0);
    // 5000 of it is the distance, 50 units at 100 points each.
    EXPECT_EQ(level->GetScore(), 5000 + 10 + 100);
    EXPECT_TRUE(GameState::IsLevelMarkedDone(PlayMode::Campaign, 1));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::DifficultyWon(PlayMode::Campaign, 1, 1)), 1);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::stars), 77);
    EXPECT_EQ(StatisticsTracker::GetLevelCounterS1(), 1);
}

TEST_F(LevelManagerTest, ReportsItsViewOnlyWhereThereIsAnAnalyticsService) {
    Load();
    EXPECT_FALSE(AnalyticsService::Exists());

    const FakeAnalytics& analytics = InstallFake<FakeAnalytics>();
    Add<FlurryAnalyticsService>();
    // The stage and this setting make up the reported name, hence the 2 at its end.
    GameState::SetLevelSetting(2);
    Spawn("prefab: rig/level");
    RunFrames();
    EXPECT_THAT(analytics.events, testing::Contains(testing::Field(&FakeAnalytics::Logged::name, "view.stage1_2")));
}

TEST_F(LevelManagerTest, TheLastPickupShortensTheEnding) {
    Play();
    // Lies in view ahead of the ship, and it is the one pickup that the ending could wait for.
    const Ref<PickupBase> coin = Spawn<PickupBase>("{prefab: pickups/coin, position: [2, 0, 3]}");
    level->EndLevel(5);
    RunFrames();
    EXPECT_TRUE(level->IsPickupKindInView(PickupKind::Coin));
    EXPECT_FALSE(level->IsPickupKindInView(PickupKind::Health));

    coin->Collect(*ship);
    // Asks for a far longer ending, yet with the coin collected the win has to come within 1.6
    // seconds.
    level->EndLevel(30);
    RunSeconds(1.6f);
    EXPECT_EQ(wins.Count(), 1);
    EXPECT_EQ(level->GetCoinsCollected(), 1);
}

TEST_F(LevelManagerTest, AWaveOfPathUnitsCountsTheBudgetAndPartsOfEachUnit) {
    WriteAsset("prefabs/escorted.yaml", R"(
components:
  Rigidbody: {}
  PathUnit: {fixedCoins: 4, coinValue: 1, parts: [{partObject: ./Escort}]}
children:
  - {name: Escort, prefab: drone, components: {UnitBase: {coinValue: 2}}}
)");
    Play("", "[{position: [2, 0, 20], components: {PathSpawner: {unitPrefab: escorted, unitCount: 3}}}]");
    // The coins set per unit are scaled by the difficulty and rounded before they are multiplied.
    // With a factor of 1 the budget is 4, and three units of 4 + 1 + 2 give 21.
    const int budget = Mathf::RoundToInt(4 * GameConfig::GetInstance().GetKindFloat(GameState::GetLevelSetting()));
    EXPECT_EQ(level->GetMaximumStars(), 3 * (budget + 1 + 2));
}

TEST_F(LevelManagerTest, LosingTheShipDuringTheEndingLosesTheRunAndKeepsTheStars) {
    Play();
    RunSeconds(3);
    PlayerProgress::SetStarsNoSave(12);
    level->EndLevel(1);
    // The ending has already begun, but a ship lost before it is over turns the win into a loss.
    ship->Explode();
    RunSeconds(3);

    EXPECT_EQ(wins.Count(), 0);
    EXPECT_EQ(losses.Count(), 1);
    EXPECT_TRUE(level->IsLevelCompleted());
    EXPECT_FALSE(GameState::IsLevelMarkedDone(PlayMode::Campaign, 1));
    // A lost run writes the balance to the save as well.
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::stars), 12);
    EXPECT_EQ(StatisticsTracker::GetLevelCounterS2(), 1);
}

// A save edited by hand may hold the largest count already, which one more run once wrapped to the smallest.
TEST_F(LevelManagerTest, TheRunsWonStopAtTheLargestCount) {
    constexpr int largest = std::numeric_limits<int>::max();
    StatisticsTracker::SetLevelCounterS1(largest);
    Play();
    level->EndLevel(1);
    // Long enough for the whole ending, since the counter is touched when the win is declared.
    RunSeconds(15);
    ASSERT_EQ(wins.Count(), 1);
    EXPECT_EQ(StatisticsTracker::GetLevelCounterS1(), largest);
}

TEST_F(LevelManagerTest, TheRunsLostStopAtTheLargestCount) {
    StatisticsTracker::SetLevelCounterS2(std::numeric_limits<int>::max());
    Play();
    // Begins the ending first, so the loss is counted on the path where a win was already under
    // way.
    level->EndLevel(1);
    ship->Explode();
    RunSeconds(3);
    ASSERT_EQ(losses.Count(), 1);
    EXPECT_EQ(StatisticsTracker::GetLevelCounterS2(), std::numeric_limits<int>::max());
}

TEST_F(LevelManagerTest, ALevelThatIsLeftDuringItsEndingIsNotWonButKeepsItsCoins) {
    Play();
    PlayerProgress::SetStarsNoSave(31);
    level->EndLevel(1);
    // Raises the pause screen's event directly, in place of tapping through the screen.
    PauseScreen::OnLeaveCovered.Raise();
    RunSeconds(2);
    EXPECT_EQ(wins.Count(), 0);
    // The balance shows them, so a restart must not take them away.
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::stars), 31);
}

TEST_F(LevelManagerTest, AnArenaCountsItsTotalsAndEndsAtTheKillGoal) {
    GameState::SetLevelSetting(2);
    Play("killGoalLevel: true", "[" + Wave("unitCount: 2") + R"(,
      {prefab: drone, position: [2, 0, 3], components: {EndlessContentB: {}, UnitBase: {coinValue: 3}}},
      {prefab: drone, position: [2, 0, 4], components: {EndlessContentB: {}, UnitBase: {neutral: true}}},
      {position: [0, 0, 90], components: {CoinCache: {coinValue: 10}}}])");
    // The two units of the wave and the first drone make 3; the neutral drone doesn't count
    // towards the goal.
    EXPECT_EQ(level->GetKillGoal(), 3);
    EXPECT_EQ(level->GetMaximumStars(), 26);
    EXPECT_EQ(level->GetPathSpawnerCount(), 1);
    const int balance = PlayerProgress::GetStarsForRun();
    // Adds to what can be earned, 26 + 4 = 30, and leaves the player's own balance alone.
    level->AddStars(4);
    EXPECT_EQ(level->GetMaximumStars(), 30);
    EXPECT_EQ(PlayerProgress::GetStarsForRun(), balance);

    // The wave has not appeared yet, so of the two drones killed here just the one that isn't
    // neutral counts.
    KillAll();
    EXPECT_EQ(level->GetKills(), 1);
    EXPECT_FALSE(level->IsLevelEnding());
    // Flying on brings in the wave, whose two units take the kills from 1 to the goal of 3.
    FlyTo(18);
    RunFrames(3);
    KillAll();
    EXPECT_TRUE(level->IsLevelEnding());
}

TEST_F(LevelManagerTest, AnArenaWhoseTimeRunsOutIsWonAsItStands) {
    // When the 2 seconds are up the timer switches on TimeUp, whose action sends EndNow to the
    // level two steps above it.
    Play("killGoalLevel: true", "[" + Wave("unitCount: 2") + R"(,
      {name: Timer, prefab: hud/level_timer, components: {HudTimer: {totalTime: 2, endObject: ./TimeUp}}, children: [
        {name: TimeUp, active: false, components: {ActionList: {items: [
          {kind: SendMessageToTarget, target: ../.., methodName: EndNow}]}}}]}])");
    RunSeconds(1.5f);
    EXPECT_FALSE(level->IsLevelEnding());
    RunSeconds(1);
    EXPECT_EQ(wins.Count(), 1);
    EXPECT_EQ(level->GetKills(), 0);
}

TEST_F(LevelManagerTest, DistanceIsPaidInChunksExceptForTheLast) {
    Play("endMarker: ./End", "[" + endMarker + "]");
    // Whole units pay 100 each, so 1.5 still gives 100. In the last unit the fraction counts too:
    // 49.5 gives 4950. Past the marker the sum stops at 5000.
    for (const auto& [depth, score] : {std::pair{0.9f, 0}, {1.0f, 100}, {1.5f, 100}, {49.5f, 4950}, {55.0f, 5000}}) {
        FlyTo(depth);
        EXPECT_EQ(level->GetScore(), score) << depth;
    }
}

TEST_F(LevelManagerTest, ChainTiersWaitUntilProcessedAndABreakForfeitsThem) {
    Play();
    std::array<int, 4> shown{};
    LevelManager::OnChainChanged.Add(&*level, [&](int from, int count, int to, int tier) {
        shown = {from, count, to, tier};
    });

    // Enough for more than one tier, but the first notice stops at 10 of 10 and nothing is paid
    // until the tier is processed.
    level->AddChainKills(65);
    EXPECT_THAT(shown, ElementsAre(0, 10, 10, 0));
    level->ProcessChainTier();
    EXPECT_THAT(shown, ElementsAre(10, 65, 30, 1));
    level->ProcessChainTier();
    EXPECT_EQ(level->GetScore(), 600);

    // Two tiers have been paid by now. The break drops what is still waiting, so the next call
    // adds nothing to the 600.
    level->ResetChain(true);
    level->ProcessChainTier();
    EXPECT_THAT(shown, ElementsAre(0, 0, 10, 0));
    EXPECT_EQ(level->GetChainBonusTotal(), 600);
}

TEST_F(LevelManagerTest, EveryTierHasACaptionAndAnEffectThatGoesAway) {
    Play();
    // Lets effects from the start of the level run out, so the child count is a steady base.
    RunSeconds(3);
    const int childCount = GameCamera::Instance->GetTransform().GetChildCount();
    // Enough kills to fill the highest tier, so the loop can go through all of them without a new
    // kill.
    level->AddChainKills(2500);
    for (int tier = 1; tier <= LevelManager::chainTierCount; ++tier) {
        level->ProcessChainTier();
        EXPECT_FALSE(level->GetChainCaption(tier).empty());
        // An effect hangs on the camera for each tier processed, and three seconds later they have
        // to be gone.
        EXPECT_EQ(GameCamera::Instance->GetTransform().GetChildCount(), childCount + tier);
    }
    // One call more than there are tiers, made before the total is checked.
    level->ProcessChainTier();
    EXPECT_EQ(level->GetScore(), 318'600);
    RunSeconds(3);
    EXPECT_EQ(GameCamera::Instance->GetTransform().GetChildCount(), childCount);
}

TEST_F(LevelManagerTest, ThePrologueIsLeftOnlyAfterTheShipIsLost) {
    GameState::SetLevel(0);
    PrefsStore::SetInt(PrefKeys::showMap, 0);
    // An empty scene takes the place of the first stage, so leaving the prologue has somewhere to
    // go without starting a real level.
    WriteAsset("scenes/stage1.yaml", "children: []");
    for (const char* prefab :
         {"managers/game", "managers/stage_settings", "managers/item_store", "managers/card_manager",
          "managers/curtain", "managers/scene_loader", "rig/game_camera", "rig/sound_bank"}) {
        Spawn(fmt::format("prefab: {}", prefab));
    }
    // Added after the managers and the camera rig, so that they are there when it starts.
    level = Add<ScriptedLevelManager>();
    RunFrames(2);
    ship = PlayerShipBase::mainShip;

    AnimationCueRelay::OnCue1.Raise();
    EXPECT_FALSE(ship->GetGameObject().IsActiveSelf());
    AnimationCueRelay::OnCue2.Raise();
    AnimationCueRelay::OnCueEnd.Raise();
    // Kills made during the prologue must not build a chain, as the count of 0 below shows.
    level->AddChainKills(10);
    RunSeconds(8);
    EXPECT_TRUE(level->IsLevelRunning());
    EXPECT_EQ(level->GetChainCount(), 0);

    ship->Explode();
    // Just before the prologue is left: the map flag must still be unset here and change only with
    // the departure.
    RunSeconds(4.8f);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::showMap), 0);
    // The reference turns empty once the level is destroyed with its scene.
    EXPECT_TRUE(RunUntil([this] { return !level; }));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::showMap), 1);
    EXPECT_EQ(GameState::GetLevel(), 1);
}

TEST_F(LevelManagerTest, StageSettingsKeepTheirSelectionUnlessAnotherStageIsFound) {
    auto& stages = Spawn<StageSettings>(R"(
components:
  StageSettings:
    definitions:
      - {sceneName: stage2, mapValue: 4, difficultyFactors: [2, 3, 4, 5], distanceBudget: 700}
      - {sceneName: stage2, mapValue: 9}
)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("twice")));
    // The first of the two definitions counts, so the value is 4 and not 9; a mode without a value
    // gives 0.
    EXPECT_EQ(stages.GetMapValue(2, PlayMode::Campaign), 4);
    EXPECT_EQ(stages.GetMapValue(2, PlayMode::Arena), 0);

    // The second argument picks the factor by index: 3 takes the last of 2, 3, 4, 5.
    stages.SelectStage("stage2", 3);
    EXPECT_EQ(stages.GetDifficultyFactor(), 5);
    stages.SetDifficultyFactor(8);
    // Choosing the same stage and index again keeps the 8 set by hand, and so does a name that
    // isn't found, apart from its error.
    stages.SelectStage("stage2", 3);
    stages.SelectStage("nowhere", 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere")));
    EXPECT_EQ(stages.GetDifficultyFactor(), 8);
    EXPECT_EQ(stages.GetDistanceBudget(), 700);
    // An index beyond the four factors falls back to the first, 2.
    stages.SelectStage("stage2", 7);
    EXPECT_EQ(stages.GetDifficultyFactor(), 2);
}

TEST_F(LevelManagerTest, TheSceneHangsTheStageBackdropJustShortOfTheCamerasFarPlane) {
    // Written before Load, so the level starts with a stage definition that names this backdrop.
    WriteAsset("prefabs/managers/stage_settings.yaml", R"(
components:
  StageSettings:
    definitions: [{sceneName: stage1, difficultyFactors: [1, 1, 1, 1], backdropName: deep}]
)");
    WriteAsset("prefabs/backdrops/deep.yaml", "{}");
    Load();
    // Loading alone must not create it; the message sent below does.
    EXPECT_FALSE(GameObject::Find("deep(Clone)"));

    level->GetGameObject().SendMessage("SpawnStageBackdrop");
    const Ref<GameObject> backdrop = GameObject::Find("deep(Clone)");
    ASSERT_TRUE(backdrop);
    const Camera& camera = *GameCamera::Instance->GetTargetObject();
    const Transform& eye = camera.GetTransform();
    EXPECT_EQ(backdrop->GetTransform().GetParent(), &eye);
    // One unit nearer than the far plane, since anything beyond that plane is clipped: with a
    // plane at 100 it hangs at 99.
    EXPECT_EQ(backdrop->GetTransform().GetPosition(), eye.GetPosition() + eye.GetForward() * (camera.farClipPlane - 1));
}

}  // namespace
