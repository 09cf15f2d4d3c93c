/*
 * Registers the concrete pickups and defines the two that need more than their templates give: the
 * coin, which may start with its collider off, and the health pickup, which chooses between
 * healing and points.
 */
#include "world/pickups/pickup_kinds.h"

#include "levels/level_manager.h"
#include "ship/player_ship_base.h"
#include "world/pickups/bonus_dropper.h"

VELTRANE_COMPONENT(ItemPickup);
VELTRANE_COMPONENT(CardPickup);
VELTRANE_COMPONENT(PlainPickup);
VELTRANE_COMPONENT(AddonPickup);
VELTRANE_COMPONENT(PowerPickupA);
VELTRANE_COMPONENT(PowerPickupB);
VELTRANE_COMPONENT(ScorePickup);
VELTRANE_COMPONENT(MagnetPickup);
VELTRANE_COMPONENT(ShipPickupA);
VELTRANE_COMPONENT(ShipPickupB);
VELTRANE_COMPONENT(ShipPickupC);
VELTRANE_COMPONENT(HealthPickup);

void ShipPickupC::Awake() {
    // A coin that appears on the ship is held off until its first frame, or until its launch ends.
    constexpr float nearShipSquared = 0.5f;
    // Must come first: PickupBase::Awake finds the collider, and without it SetColliderEnabled
    // does nothing.
    SilentPickup::Awake();
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (ship && (ship->GetPosition() - GetPosition()).SqrMagnitude() < nearShipSquared) SetColliderEnabled(false);
}

void HealthPickup::Describe(Schema& schema) {
    PickupBase::Describe(schema);
    schema.Field("fullHealthScore", fullHealthScore);
    schema.Field("fullHealthSound", fullHealthSound);
    schema.Field("healSound", healSound);
}

void HealthPickup::Collect(PlayerShipBase& ship) {
    const bool isFull = ship.IsHealthFull();
    // Must be set before PickupBase::Collect, which plays it.
    collectSound = isFull ? fullHealthSound : healSound;
    if (isFull) {
        LevelManager::Instance->SetScore(LevelManager::Instance->GetScore() + fullHealthScore);
        BonusDropper::Instance->ShowScoreLabel(fullHealthScore, GetPosition());
    }
    PickupBase::Collect(ship);
    // Raised for a full ship too, and after PickupBase has announced the pickup and despawned it.
    OnCollected.Raise(*this, ship);
}
