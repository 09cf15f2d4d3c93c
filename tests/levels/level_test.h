#pragma once

#include <fmt/format.h>

#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "levels/spawning/path_spawner.h"
#include "platform/graphics/screen.h"
#include "screens/shop/power_up_shop_screen.h"
#include "ship/player_ship_base.h"
#include "support/game_test.h"
#include "world/game_camera.h"
#include "world/units/unit_base.h"

/// The real level rig in the first stage. The camera moves only when a test flies it, and the ship holds its fire.
class LevelTest : public GameTest {
protected:
    LevelTest() {
        GameState::SetLevel(1);
        WriteAsset("prefabs/drone.yaml", R"(
components:
  Rigidbody: {}
  UnitBase: {speed: 4, startInvulnerability: 0, scorePoints: 10, coinValue: 0}
)");
    }

    /// `children` is a YAML list of objects, which the level manager's `fields` reach as ./Name.
    void Load(const std::string& fields = "", const std::string& children = "[]") {
        for (const char* manager : {"game", "stage_settings", "item_store", "curtain"}) {
            Spawn(fmt::format("prefab: managers/{}", manager));
        }
        Add<InputLayer>();
        level = Spawn<LevelManager>(fmt::format(R"(
prefab: rig/level
components: {{LevelManager: {{{}}}}}
overrides: {{GameCamera: {{components: {{GameCamera: {{baseSpeed: 0, levelStartSpeed: 0}}}}}}}}
children: {}
)",
                                                fields, children));
        RunFrames(2);
        ship = PlayerShipBase::mainShip;
        ship->SetFiringBlocked(true);
    }

    void Play(const std::string& fields = "", const std::string& children = "[]") {
        Load(fields, children);
        PowerUpShopScreen::OnDone.Raise();
    }

    /// A spawner of drones that is named Wave and lies 20 ahead, beside the ship's course.
    static std::string Wave(const std::string& fields) {
        return fmt::format(
            "{{name: Wave, position: [2, 0, 20], components: {{PathSpawner: {{unitPrefab: drone, {}}}}}}}", fields);
    }

    /// Runs one frame.
    static void FlyTo(float depth) {
        GameCamera::Instance->SetPosition({0, 0, depth});
        RunFrames();
    }

    static List<Ref<UnitBase>> GetUnits() { return FindObjectsOfType<UnitBase>(); }

    static void KillAll() {
        for (const Ref<UnitBase>& unit : GetUnits()) unit->Kill(unit->GetPosition());
        RunFrames(4);
    }

    Ref<LevelManager> level;
    Ref<PlayerShipBase> ship;
    EventCounter wins{LevelManager::OnResultsSaved};
    EventCounter losses{LevelManager::OnLevelCompleted};
};
