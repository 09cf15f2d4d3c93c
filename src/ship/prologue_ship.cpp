/*
 * Runs a ship on fixed health and equipment levels, and opens the player's progress when it is
 * lost. An animation cue binds and enables touch input, then starts the approach after a short
 * delay. PrepareForLevel, SetupAddons and SetupWeapons replace the base versions without calling
 * them, so a setup step added to the base does not reach this ship.
 */
#include "ship/prologue_ship.h"

#include "effects/animation/animation_cue_relay.h"
#include "foundation/input_layer.h"
#include "online/sync/cloud_sync_controller.h"
#include "progression/player_progress.h"
#include "ship/weapons/levelled_weapon_base.h"

VELTRANE_COMPONENT(PrologueShip);

namespace {

constexpr float prologueHealth = 3000;
constexpr float approachDelay = 0.5f;

}  // namespace

void PrologueShip::Describe(Schema& schema) {
    PlayerShipBase::Describe(schema);
    schema.Field("introGunLevel", introGunLevel);
    schema.Field("introSecondGunLevel", introSecondGunLevel);
    schema.Field("introSideWeaponLevel", introSideWeaponLevel);
    schema.Field("introMagnetLevel", introMagnetLevel);
    schema.Field("introFourthWeaponLevel", introFourthWeaponLevel);
}

void PrologueShip::Awake() {
    PlayerShipBase::Awake();
    AnimationCueRelay::OnCue2.Add(this, &PrologueShip::OnControlCue);
    hoverOffset.z = 0;
}

void PrologueShip::OnControlCue() {
    Debug::Log("The prologue hands the ship to the player");
    BindTouchInput();
    InputLayer::SetTouchEnabled(true);
    Invoke(&PrologueShip::BeginApproach, approachDelay);
}

void PrologueShip::PrepareForLevel() {
    shieldPrefab = nullptr;
    SetupAddons();
    SetEnabled(true);
    velocity = Vector3::zero;
}

void PrologueShip::SetupAddons() {
    // Both are set together, so the ship begins at full health.
    health = maxHealth = prologueHealth;
    InstallMagnet(introMagnetLevel);
}

void PrologueShip::SetupWeapons() {
    maxSpeed = GetUnboostedSpeed();
    SetFixedEquipmentLevel(EquipmentKeys::sideWeapon, introSideWeaponLevel);
    SetFixedEquipmentLevel(EquipmentKeys::mainGun, introGunLevel);
    SetFixedEquipmentLevel(EquipmentKeys::secondGun, introSecondGunLevel);
    // This weapon has no fixed level to set: its object is simply shown above 0 and hidden
    // otherwise, as with the default of 0.
    GetEquipment(EquipmentKeys::blast).GetGameObject().SetActive(introFourthWeaponLevel > 0);
}

// The started flag, stored ship, level and equipment are all written before cloud sync is enabled
// and before the base class shuts the ship down.
void PrologueShip::Deactivate() {
    PlayerProgress::SetStartedFlag(true);
    GameState::SetStoredIndex(GameState::playerShipIndex);
    GameState::SetLevel(1);
    ResetEquipmentLevels();
    if (CloudSyncController::Exists()) CloudSyncController::GetInstance().Enable();
    PlayerShipBase::Deactivate();
}
