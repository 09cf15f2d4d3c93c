/*
 * Plays one short stage from its opening through the power-up shop, a pause and its last wave to
 * the closing and its results, with the real rig and menus. The fixture writes the stage's scene
 * and the settings it needs before loading, and the single test then goes through it in one run.
 * Each stretch starts from what the last one left, including a finger that stays down from the
 * steering until the results are up.
 */
#include "foundation/input_layer.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/flow/level_intro_flow.h"
#include "levels/flow/level_outro_flow.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_listener.h"
#include "progression/player_progress.h"
#include "screens/results/results_screen.h"
#include "ship/player_ship_base.h"
#include "support/menu_test.h"
#include "ui/missions/save_keys.h"
#include "world/game_camera.h"
#include "world/units/unit_base.h"

namespace {

/// A short stage on the real rig of level and menus, with an opening before it and a closing after its last wave.
class LevelRoadTest : public MenuTest {
protected:
    // The flags, the level and the scene file must be in place before the scenes are loaded at the
    // end.
    LevelRoadTest() {
        PlayerProgress::SetStartedFlag(true);
        PrefsStore::SetInt(PrefKeys::showMap, 0);
        GameState::SetLevel(2);
        WriteAsset("scenes/stage2.yaml", R"(
prefab: rig/stage
overrides:
  Level:
    components:
      LevelManager: {requiredSpawners: [/Last], endMarker: /End}
children:
  - {name: IntroPanel, active: false}
  - {name: Start, position: [0, 0, 15]}
  - {name: Intro, components: {LevelIntroFlow: {introPanel: /IntroPanel, startMarker: /Start}}}
  - name: Last
    position: [0, 0, 12]
    components: {PathSpawner: {unitPrefab: units/dart, pathFile: paths/hover.json, unitCount: 2}}
  - {name: End, position: [0, 0, 40]}
  - {name: OutroResults, active: false}
  - {name: Outro, components: {LevelOutroFlow: {finalSpawner: /Last, resultsObject: /OutroResults, finishAtEnd: true}}}
)");
        LoadScene(SceneNames::boot);
        LoadScene("stage2");
    }

    // Looks among inactive objects too, since both panels start inactive, and reads the object's
    // own switch, not its parents'. An unknown name throws, so a slip in a name is not taken for a
    // hidden object.
    static bool IsUp(const std::string& name) {
        for (const Ref<Transform>& object : FindObjectsOfType<Transform>(Search::IncludeInactive)) {
            if (object->GetName() == name) return object->GetGameObject().IsActiveSelf();
        }
        throw std::runtime_error("no " + name);
    }
    static ScreenBase& Screen(const char* name) { return ScreenManager::GetInstance().GetScreenByName(name); }
    // The path starts below the screen's View: Top/Pause taps View/Top/Pause. The quarter second
    // gives the screen time to react.
    static void Tap(const char* screen, const std::string& path) {
        const Vector3 place = Screen(screen).GetTransform().Find("View/" + path)->GetPosition();
        Hand::Tap(At(place.x, place.y));
        RunSeconds(0.25f);
    }
    static float GetDepth() { return GameCamera::Instance->GetPosition().z; }

    EventCounter wins{LevelManager::OnResultsSaved};
};

TEST_F(LevelRoadTest, RunsFromItsIntroThroughAPauseToItsOutro) {
    RunSeconds(3);
    EXPECT_TRUE(IsUp("IntroPanel"));
    EXPECT_FALSE(PlayerShipBase::mainShip->GetGameObject().IsActiveSelf());
    Hand::Tap(At(0, 0));
    ASSERT_TRUE(RunUntil([] { return Screen(ScreenNames::powerUpShop).IsShown() && InputLayer::IsTouchEnabled(); }));
    EXPECT_FALSE(IsUp("IntroPanel"));
    // The start marker is at z 15, and the camera stops 15 short of it.
    EXPECT_EQ(GetDepth(), 0);

    Tap(ScreenNames::powerUpShop, "Done");
    ASSERT_TRUE(RunUntil([] { return PlayerShipBase::mainShip->IsUnderControl(); }));
    // Keeps hits from ending the run before the outro.
    PlayerShipBase::mainShip->SuspendDamage();
    RunSeconds(0.5f);
    Tap(ScreenNames::hud, "Top/Pause");
    RunSeconds(1);
    const float pausedAt = GetDepth();
    RunSeconds(2);
    EXPECT_EQ(GetDepth(), pausedAt);
    Tap(ScreenNames::pause, "Continue");
    // A finger that steers keeps play at full speed.
    Hand::Press(At(0, -50));
    RunSeconds(1);
    EXPECT_GT(GetDepth(), pausedAt + 0.5f);

    const Ref<LevelOutroFlow> outro = FindObjectOfType<LevelOutroFlow>();
    ASSERT_TRUE(RunUntil([&] {
        // Kills on each check, since the wave's two units need not be there at once.
        for (const Ref<UnitBase>& unit : FindObjectsOfType<UnitBase>()) unit->Kill(unit->GetPosition());
        return outro->GetState() == LevelOutroFlow::State::Results;
    }));
    EXPECT_TRUE(IsUp("OutroResults"));
    EXPECT_FALSE(Screen(ScreenNames::hud).IsVisible());
    // The run was won as the curtain closed, so the missions it achieved count in the results it shows.
    EXPECT_EQ(wins.Count(), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::StageState(PlayMode::Campaign, 2)), 2);
    const int achieved = SaveKeys::GetInstance().CountAchieved();
    // With no mission achieved, the multiplier would be the base alone and the score check would
    // prove little. With a base of 1, say, and 2 achieved, a subtotal of 500 gives 1500.
    EXPECT_GT(achieved, 0);
    const RunResult& result = Screen(ScreenNames::results).GetComponent<ResultsScreen>()->GetResult();
    EXPECT_EQ(result.finalScore, result.subtotal * (ResultsScreen::GetBaseMultiplier() + achieved));

    // The steering finger is still down, so it is lifted before the hold that ends the results.
    Hand::Release();
    RunSeconds(1);
    // The results count up over the closing scene, which no backdrop hides.
    const ScreenBase& results = Screen(ScreenNames::results);
    EXPECT_TRUE(results.IsVisible());
    EXPECT_FALSE(results.GetTransform().Find("View/Backdrop")->GetComponent<Renderer>()->IsEnabled());
    const EventCounter finished(LevelOutroFlow::OnOutroFinished);
    Hand::Press(At(0, 0));
    RunSeconds(2.1f);
    Hand::Release();
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_EQ(wins.Count(), 1);
    // The pause and the closing must leave no slowed time or lowered volume behind.
    EXPECT_EQ(Time::GetTimeScale(), 1);
    EXPECT_EQ(AudioListener::GetVolume(), 1);
}

}  // namespace
