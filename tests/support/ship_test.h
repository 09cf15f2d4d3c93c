#pragma once

#include <fmt/format.h>

#include "foundation/input_layer.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"
#include "ship/weapons/levelled_weapon_base.h"
#include "support/game_test.h"
#include "support/hand.h"
#include "world/game_camera.h"
#include "world/pickups/pickup_kinds.h"

/// The real ship under a camera that stands still. A test sets up what the player owns, and then launches.
class ShipTest : public GameTest {
protected:
    static void Own(ItemId item) { PrefsStore::SetScrambledInt(KeyOf(item), 1); }

    /// The ship hovers, as it does behind the menus.
    void Hover(const std::string& yaml = "prefab: ships/ship1") {
        for (const char* manager : {"game", "item_store", "card_manager"}) {
            Spawn(fmt::format("prefab: managers/{}", manager));
        }
        Add<InputLayer>();
        Spawn("prefab: rig/bonus_dropper");
        Spawn("{prefab: rig/game_camera, components: {GameCamera: {enabled: false}}}");
        ship = Spawn<PlayerShipBase>(yaml);
        ship->GetTransform().SetParent(GameCamera::Instance->GetTransform(), Keep::LocalPose);
        RunFrames();
    }

    /// The ship is under control and at rest on the play plane.
    void Launch(const std::string& yaml = "prefab: ships/ship1") {
        Hover(yaml);
        LevelManager::OnLevelStarted.Raise();
        ASSERT_TRUE(RunUntil([this] { return ship->IsUnderControl(); }, 1.2f));
        RunSeconds(2);
    }

    template <class Kind>
    void Collect(const std::string& fields = "") {
        Spawn<Kind>(fmt::format("components: {{SphereCollider: {{}}, {}: {{{}}}}}", NameOfType(typeid(Kind)), fields))
            .Collect(*ship);
    }

    void Hit(float damage, float shieldPass = 0) { ship->TakeDamage(damage, ship->GetPosition(), shieldPass); }
    bool Fires(int key) const { return ship->GetEquipment(key).IsFiringEnabled(); }
    static Vector2 PixelOf(Vector3 point) { return GameCamera::ProjectionCamera->WorldToScreenPoint(point).XY(); }

    Ref<PlayerShipBase> ship;
};
