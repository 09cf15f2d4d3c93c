/*
 * Runs a real level with an empty field around the ship, in stages a test can take one by one or
 * together. Prepare spawns the managers and the rig and fills in camera, level and ship; Begin
 * starts play; Play does both, waits and silences the ship. The three references are unset until
 * Prepare has run, so the other steps must follow it.
 */
#pragma once

#include <fmt/format.h>

#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "progression/items/item_store.h"
#include "ship/player_ship_base.h"
#include "ship/weapons/levelled_weapon_base.h"
#include "support/game_test.h"
#include "world/game_camera.h"
#include "world/pickups/pickup_base.h"

/// A level with nothing in it but the ship, which holds its fire. The camera stands still unless given a speed.
class FieldTest : public GameTest {
protected:
    static constexpr Vector3 farFromShip{2.5f, 0, 3.5f};

    // Chosen in the constructor, which runs before SetUp, so the level number is in place when the
    // managers spawn.
    FieldTest() { GameState::SetLevel(1); }

    /// The arguments are fields of the GameCamera and the LevelManager.
    void Prepare(const std::string& cameraFields = "{baseSpeed: 0, levelStartSpeed: 0}",
                 const std::string& levelFields = "{scrollRig: .}") {
        for (const char* prefab :
             {"managers/game", "managers/item_store", "managers/card_manager", "managers/stage_settings",
              "rig/bonus_dropper", "rig/object_pool", "rig/sound_bank", "rig/explosion_impulse"}) {
            Spawn(fmt::format("prefab: {}", prefab));
        }
        Add<InputLayer>();
        // The arguments are pasted in as field maps, so they must bring their own braces. Camera
        // and level manager sit on the same object.
        GameObject& rig =
            Spawn(fmt::format("{{prefab: rig/game_camera, components: {{GameCamera: {}, LevelManager: {}}}}}",
                              cameraFields, levelFields));
        camera = rig.GetComponent<GameCamera>();
        level = rig.GetComponent<LevelManager>();
        // The ship is looked up after these frames, once the spawned objects have had time to
        // start.
        RunFrames(2);
        ship = PlayerShipBase::mainShip;
    }

    void Begin() { level->BeginPlay(); }

    template <class... Fields>
    void Play(const Fields&... fields) {
        Prepare(fields...);
        Begin();
        RunSeconds(3);
        // Comes after the three seconds, so that nothing in the start of play turns the firing
        // back on.
        ship->DisableFiring();
    }

    GameObject& Place(const std::string& prefab, Vector3 at) {
        return Spawn(fmt::format("{{prefab: {}, position: [{}, {}, {}]}}", prefab, at.x, at.y, at.z));
    }

    static void Grant(ItemId item) { ItemStore::GetInstance().GrantItem(KeyOf(item), true); }

    static int Count(PickupKind kind) {
        return std::ranges::count(FindObjectsOfType<PickupBase>(), kind,
                                  [](const auto& pickup) { return pickup->kind; });
    }

    Ref<GameCamera> camera;
    Ref<LevelManager> level;
    Ref<PlayerShipBase> ship;
};
