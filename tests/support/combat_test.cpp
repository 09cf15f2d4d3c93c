/*
 * Builds the still field for combat tests and supplies units, ships and shots on request. SetUp
 * spawns the managers before the rig and the level, then clears away the ship that came with them,
 * so a test starts with no ship until it calls AddShip. The helpers that add a unit or a ship run
 * frames before returning, so game time moves on with each call.
 */
#include "support/combat_test.h"

#include "levels/level_manager.h"
#include "platform/assets/resources.h"
#include "progression/cards/card_manager.h"

void CombatTest::SetUp() {
    for (const char* manager : {"game", "stage_settings", "item_store"}) {
        Spawn(std::string("prefab: managers/") + manager);
    }
    Spawn(R"(
children:
  - {prefab: managers/card_manager, name: Cards}
  - {prefab: rig/game_camera, components: {GameCamera: {baseSpeed: 0}}}
  - {prefab: rig/bonus_dropper}
  - {prefab: rig/object_pool}
  - {prefab: rig/sound_bank}
  - {name: SpawnRoot, components: {SpawnRoot: {}}}
  - {name: Level, components: {LevelManager: {}}}
)");
    RunFrames();
    DestroyImmediate(PlayerShipBase::mainShip->GetGameObject());
    // A static that outlives a single test, so it is set again here.
    ProjectileBase::speedFactor = 1;
}

void CombatTest::UseCard(const std::string& fields) {
    // The old manager goes at once, so that it and its replacement do not exist side by side.
    DestroyImmediate(CardManager::GetInstance().GetGameObject());
    Spawn("{prefab: managers/card_manager, overrides: {Petrel: {components: {Card: {" + fields + "}}}}}");
}

UnitBase& CombatTest::AddUnit(Vector3 position, float health, const std::string& fields) {
    // `fields` is spliced in last, as raw text. When it is empty the map ends in ", }", which YAML
    // allows.
    UnitBase& unit = Spawn<UnitBase>(Text::Format("position: [{0}, {1}, {2}]", position.x, position.y, position.z) + R"(
layer: Enemies
tag: AirUnit
components:
  Rigidbody: {}
  SphereCollider: {radius: 0.3}
  UnitBase: {hitCenter: ., startInvulnerability: 0, health: )" +
                                     std::to_string(health) + ", " + fields + "}");
    RunFrames();
    return unit;
}

PlayerShipBase& CombatTest::AddShip(Vector3 position) {
    PlayerShipBase& ship = Spawn<PlayerShipBase>("prefab: ships/ship1");
    RunFrames();
    // The state is forced after the first frame, so that the ship's own start does not overwrite
    // it.
    ship.SetStateRaw(ShipState::Idle);
    ship.GetTransform().SetPosition(position);
    RunFrames();
    return ship;
}

Ref<ProjectileBase> CombatTest::FirePlayerShot(const std::string& name, Vector3 from, Vector3 velocity, float damage) {
    return ProjectileBase::Spawn(Resources::Load<ProjectileBase>("shots/" + name), from, velocity, damage,
                                 {.isPlayer = true});
}

Ref<ProjectileBase> CombatTest::FireEnemyShot(const std::string& name, Vector3 from, Vector3 velocity, float damage) {
    return ProjectileBase::Spawn(Resources::Load<ProjectileBase>("shots/" + name), from, velocity, damage, {});
}

float CombatTest::GetHeading(Ref<ProjectileBase> shot) {
    return std::atan2(shot->GetVelocity().x, shot->GetVelocity().z) * Mathf::Rad2Deg;
}
