/*
 * Flies the camera through small levels and watches what the spawners release, score and put back.
 * The path tests place one wave 20 ahead and read its effects through the level's score, chain and
 * cleared waves. The endless tests run a repeating section whose spawner also changes shared
 * tuning, so they check that the values return to 1 however the run ends. The reminder test needs
 * no level and uses a bare scene with a clock it can advance.
 */
#include "foundation/game_config.h"
#include "levels/level_test.h"
#include "levels/spawning/endless_wave_spawner.h"
#include "levels/stage_settings.h"
#include "online/notifications/reminder_scheduler.h"
#include "screens/rankings/friend_ranking_screen.h"
#include "screens/results/results_screen.h"
#include "support/fake_plugins.h"
#include "world/pickups/pickup_base.h"

namespace {

class PathSpawnerTest : public LevelTest {
protected:
    void PlayWave(const std::string& fields) {
        Play("", "[" + Wave(fields) + "]");
        spawner = level->GetComponentInChildren<PathSpawner>();
    }

    Ref<PathSpawner> spawner;
};

TEST_F(PathSpawnerTest, ReleasesItsWaveInRangeAndPaysOnceWhenAllAreDestroyed) {
    PlayWave("pathFile: paths/straight.json, unitCount: 3, spawnInterval: 0.5, hasBonusDrop: true, dropKind: Shield");
    const EventCounter finished(spawner->OnWaveFinished);
    FlyTo(15);
    // The wave at depth 20 is released when it is less than 5 ahead: at 15 it still waits, at 15.1
    // it starts.
    EXPECT_EQ(GetUnits().Count(), 0);
    FlyTo(15.1f);
    ASSERT_EQ(GetUnits().Count(), 1);
    EXPECT_THAT(GetUnits()[0]->GetPosition(), IsNear(Vector3(2, 0, 22.5f), 0.2f));
    EXPECT_THAT(GetUnits()[0]->GetTransform().GetForward(), IsNear(Vector3::back));

    // The second unit follows after 0.5 s and the third after 1 s, so this kills two for 2 x 10
    // points while the wave is still incomplete.
    RunSeconds(0.6f);
    KillAll();
    EXPECT_EQ(level->GetScore(), 20);
    EXPECT_FALSE(spawner->IsWaveCleared());
    RunSeconds(1);
    KillAll();
    // Three units give 30 points, and the other 100 are paid for the cleared wave.
    EXPECT_EQ(level->GetScore(), 130);
    EXPECT_EQ(level->GetChainCount(), 3);
    EXPECT_EQ(level->GetWavesCleared(), 1);
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_EQ(FindObjectOfType<PickupBase>()->kind, PickupKind::Shield);
}

TEST_F(PathSpawnerTest, OnlyTheFirstEscapeBreaksTheChainAndTheWaveIsNeverCleared) {
    PlayWave("pathFile: paths/straight.json, unitCount: 2, spawnInterval: 1");
    level->AddChainKills(5);
    FlyTo(16);
    ASSERT_TRUE(RunUntil([this] { return level->GetChainCount() == 0; }));
    // The chain is built up again so that a second break would show as a drop from 5.
    level->AddChainKills(5);
    ASSERT_TRUE(RunUntil([] { return GetUnits().empty(); }));
    EXPECT_EQ(level->GetChainCount(), 5);
    EXPECT_FALSE(spawner->IsWaveCleared());

    // A restarted wave keeps the escape it has reported.
    spawner->Restart();
    // Right after the restart there are no units yet, so waiting for none at once would pass
    // before the wave had flown.
    ASSERT_TRUE(RunUntil([] { return !GetUnits().empty(); }));
    ASSERT_TRUE(RunUntil([] { return GetUnits().empty(); }));
    EXPECT_EQ(level->GetChainCount(), 5);
}

TEST_F(PathSpawnerTest, AUnitWithoutAPathKeepsItsOwnRotation) {
    // This replaces the drone that the fixture's constructor wrote, so it must come before the
    // wave is loaded. A turn of 90 degrees about y makes forward point right.
    WriteAsset("prefabs/drone.yaml", "{rotation: [0, 90, 0], components: {UnitBase: {}}}");
    PlayWave("unitCount: 1");
    FlyTo(16);
    ASSERT_TRUE(RunUntil([] { return !GetUnits().empty(); }));
    EXPECT_THAT(GetUnits()[0]->GetTransform().GetForward(), IsNear(Vector3::right));
}

TEST_F(PathSpawnerTest, AWaveTravelsWithTheCameraAfterAHoldThatDependsOnTheScreen) {
    // On this screen the hold comes out at 2 s, midway between the 1 s for tall and the 3 s for
    // short screens, which is why the checks stand at 1.9 s and 2.1 s.
    Screen::SetDisplay(900, 1395, 160);
    PlayWave("unitCount: 1, holdTimeTall: 1, holdTimeShort: 3");
    FlyTo(16);
    RunSeconds(1.9f);
    FlyTo(17);
    EXPECT_EQ(spawner->GetScrollOffset(), 0);
    RunSeconds(0.2f);
    FlyTo(19);
    // The camera's move from 16 to 17 fell within the hold and does not count, which leaves 19 -
    // 17 = 2.
    EXPECT_FLOAT_EQ(spawner->GetScrollOffset(), 2);
}

using ReminderEventSpawnerTest = GameTest;

TEST_F(ReminderEventSpawnerTest, PlacesItsPrefabAtOneOfItsPointsInTheLevelThatTheReminderNames) {
    InstallFake<FakeNotifications>();
    auto& scheduler = Spawn<ReminderScheduler>("prefab: managers/reminders");
    scheduler.OnApplicationPause(true);
    clock->Advance(27 * 60 * 60);
    scheduler.OnApplicationPause(false);
    ASSERT_EQ(scheduler.GetActiveReminderVariant(), 1);

    WriteAsset("prefabs/crate.yaml", "{}");
    // Both scenes stay alive, so the single crate found at the end shows that level 2 placed none.
    for (const int level : {2, 1}) {
        GameState::SetLevel(level);
        Spawn(R"(
components: {ReminderEventSpawner: {prefab: crate}}
children: [{name: A, position: [3, 0, 1]}, {name: B, position: [3, 0, 1]}]
)");
        RunFrames();
    }
    List<Vector3> crates;
    for (const Ref<Transform>& object : FindObjectsOfType<Transform>()) {
        if (object->GetName() == "crate(Clone)") crates.push_back(object->GetPosition());
    }
    // The two points share one position, so the result does not depend on which is picked.
    EXPECT_THAT(crates, testing::ElementsAre(IsNear(Vector3(3, 0, 1))));
}

class EndlessTest : public LevelTest {
protected:
    // First at 0 and Last at 40 make the section 40 long, the distance at which it repeats. The
    // zero cameraSpeedStep keeps rising difficulty from moving the camera, so depths change only
    // through FlyTo.
    void SetUp() override {
        Play("relayFlag: true", R"(
  - name: Endless
    components:
      ScenerySections: {cameraTransform: ../GameCamera, sections: [./First], loopSections: [./Last]}
      EndlessWaveSpawner: {segment: ., reference: ../GameCamera, cameraSpeedStep: 0, survivalPoints: true, pointsPerSecond: 7}
    children:
      - {name: First}
      - {name: Last, position: [0, 0, 40]}
      - {prefab: drone, position: [2, 0, 10], components: {EndlessContentB: {}}}
      - name: Wave
        position: [2, 0, 20]
        components: {EndlessRecyclePoint: {}, PathSpawner: {unitPrefab: drone, unitCount: 1}}
)");
    }

    static List<float> GetUnitDepths() {
        List<float> depths;
        for (const Ref<UnitBase>& unit : GetUnits()) depths.push_back(unit->GetPosition().z);
        return depths;
    }
    static DifficultyRecord& GetRecord() { return GameConfig::GetInstance().GetReferenceByIndex(0); }
};

TEST_F(EndlessTest, LaysCopiesAheadAndRecyclesWhatFallsBehind) {
    RunSeconds(3.5f);
    // The placed drone at 10 has copies at 10 + 40 and 10 + 80. Points come in whole seconds: 3.5
    // s pay 3 x 7 = 21.
    EXPECT_THAT(GetUnitDepths(), testing::UnorderedElementsAre(10, 50, 90));
    EXPECT_EQ(level->GetScore(), 21);

    const Transform& wave = level->GetComponentInChildren<PathSpawner>()->GetTransform();
    FlyTo(39.9f);
    level->InvokeStateEvent();
    EXPECT_EQ(wave.GetPosition().z, 20);
    FlyTo(40.1f);
    level->InvokeStateEvent();
    RunFrames();
    // Past depth 40 the wave moves on by one section, from 20 to 60, and the drone at 10 is gone.
    EXPECT_EQ(wave.GetPosition().z, 60);
    EXPECT_THAT(GetUnitDepths(), testing::UnorderedElementsAre(50, 90));
    FlyTo(56);
    // At 56 the moved wave is 4 ahead, within release range again, and its one unit hangs below it
    // as a child.
    EXPECT_EQ(wave.GetChildCount(), 1);
}

TEST_F(EndlessTest, GrowsHarderAndPutsTheTuningBackAtTheResults) {
    RunSeconds(23.5f);
    EXPECT_EQ(EndlessWaveSpawner::Difficulty, 1);
    EXPECT_EQ(StageSettings::GetInstance().GetDifficultyFactor(), 13);
    // The record belongs to the shared GameConfig and not to the level, so a factor left at 13
    // would outlast the run.
    EXPECT_EQ(GetRecord().coinFactor, 13);

    ResultsScreen::OnShown.Raise();
    RunSeconds(3);
    EXPECT_EQ(StageSettings::GetInstance().GetDifficultyFactor(), 1);
    EXPECT_EQ(GetRecord().coinFactor, 1);
}

TEST_F(EndlessTest, StopsWhenTheFriendsRankingIsRevealed) {
    RunSeconds(3.5f);
    FriendRankingScreen::OnRevealed.Raise();
    RunSeconds(4);
    // The search must include inactive objects, or it could miss the very spawner that has been
    // switched off.
    EXPECT_FALSE(level->GetComponentInChildren<EndlessWaveSpawner>(Search::IncludeInactive)->IsActiveAndEnabled());
    EXPECT_EQ(StageSettings::GetInstance().GetDifficultyFactor(), 1);
    EXPECT_FLOAT_EQ(EndlessWaveSpawner::Difficulty, 0.2f);
}

TEST_F(EndlessTest, PutsTheTuningBackWhenItsSceneGoes) {
    RunSeconds(2);
    // The endless section is a child of the level, so it is destroyed too, with no results screen
    // or ranking to announce the end.
    DestroyImmediate(level->GetGameObject());
    EXPECT_EQ(StageSettings::GetInstance().GetWeaponFactor(), 1);
    EXPECT_EQ(GetRecord().damageFactor, 1);
}

}  // namespace
