/*
 * Equips the ship: it mounts the weapons, fits magnet, shield and hull, and sets their levels from
 * the player's progress, items and the active card. MountWeapons fills the `equipment` table that
 * the later lookups by key rely on, so it has to run first. ApplyCardLook ends in SetupWeapons,
 * which works out top speed and weapon levels again, and PrepareForLevel adds the add-ons, the
 * input binding and the start levels.
 */
#include "effects/post/pixel_render_mode.h"
#include "foundation/game_config.h"
#include "foundation/names.h"
#include "online/settings/settings_store.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/collider.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "ship/charge_glow.h"
#include "ship/player_ship_base.h"
#include "ship/weapons/special_weapon.h"
#include "world/addons/health_regenerator.h"
#include "world/addons/hull_addon.h"
#include "world/addons/magnet.h"
#include "world/addons/ship_addon.h"

using namespace EquipmentKeys;

namespace {

constexpr float approachDelay = 1;
constexpr int damageLookCount = 4;
/// Keeps textures sharp while the picture is drawn at a low resolution.
constexpr float pixelModeMipBias = -2;

/// `level`, unless a developer has set another for this kind.
int WithOverride(UpgradeKind kind, int level) {
    const std::string name = SettingNames::UpgradeLevelOverride(static_cast<int>(kind));
    // A setting below 1 counts as not set, so an override can raise or lower a level but can't
    // force it to 0.
    const int forced = SettingsStore::GetInstance().GetValue<int>(name);
    return forced >= 1 ? forced : level;
}

// Weapons take their level as a share of `levelsPerStep`: with 10 levels per step, level 4 becomes
// 0.4. Both sides are cast first, since whole-number division would give 0 here. Nothing is
// clamped, so level 12 would pass on 1.2.
void SetUpgradeLevel(LevelledWeaponBase& weapon, int level) {
    weapon.SetLevelFraction(static_cast<float>(level) / static_cast<float>(GameConfig::GetInstance().levelsPerStep));
}

// The position is reset after parenting because it is measured from the parent; the add-on then
// sits at the ship's origin wherever the ship is.
template <class Addon>
Ref<Addon> Fit(Ref<Addon> prefab, Transform& ship) {
    const Ref<Addon> addon = Instantiate(prefab);
    addon->GetTransform().SetParent(ship);
    addon->GetTransform().SetLocalPosition(Vector3::zero);
    return addon;
}

}  // namespace

void PlayerShipBase::MountWeapons() {
    for (const EquipmentSlot& slot : equipmentSlots) {
        const Ref<LevelledWeaponBase> weapon =
            Instantiate(slot.prefab, slot.mount->GetPosition(), slot.mount->GetRotation());
        const int key = weapon->GetEquipmentKey();
        // A repeated key is only logged. The later weapon takes over the table entry, and the
        // earlier one stays on its mount, inactive and out of reach of lookups by key.
        if (equipment.Contains(key)) Debug::LogError("{} has two weapons with the key {}", GetPath(), key);
        equipment[key] = weapon;
        weapon->SetOwner(this);
        weapon->GetTransform().SetParent(slot.mount);
        // Being visible and being allowed to fire are two separate switches, and both start off.
        // The level setters handle the first, SetFiringEnabled the second.
        weapon->GetGameObject().SetActive(false);
        weapon->SetFiringEnabled(false);
    }
}

// The key must belong to a mounted weapon, as the result is dereferenced unchecked. Use
// FindEquipment for weapons that a ship may lack.
LevelledWeaponBase& PlayerShipBase::GetEquipment(int key) const { return *equipment.At(key); }

Ref<LevelledWeaponBase> PlayerShipBase::FindEquipment(int key) const {
    const Ref<LevelledWeaponBase>* weapon = equipment.Find(key);
    return weapon ? *weapon : nullptr;
}

void PlayerShipBase::PrepareForLevel() {
    // The power-up shop may have lent the ship other levels than the player owns.
    SetUpgradeLevel(*specialWeapon, levelU5);
    // SetEquipmentLevel also shows or hides the blast by its level, and does nothing on a ship
    // without one.
    if (levelU7 != PlayerProgress::GetUpgradeLevel7()) SetEquipmentLevel(blast, UpgradeKind::U7, levelU7);
    SetupAddons();
    // Relative steering is bound later, in BeginApproach, because its touch-down measures an
    // offset from where the ship is at that moment.
    if (GameState::GetControlMode() != ControlMode::Relative) BindTouchInput();
    SetEnabled(true);
    velocity = Vector3::zero;
    Invoke(&PlayerShipBase::BeginApproach, approachDelay);
    ApplyStartLevels();
    // AddUnique keeps a second call from subscribing twice. EndSteering takes the subscription
    // away.
    GameState::OnControlModeChanged.AddUnique(this, &PlayerShipBase::ApplyControlMode);
}

float PlayerShipBase::GetUnboostedSpeed() const { return baseSpeed * GameConfig::GetInstance().speedRange.y; }

// Runs again on each change of card look, so each step here has to bear repetition. As an example,
// a base speed of 10, a range top of 1.5 and an item and card factor of 1.2 give a `maxSpeed` of
// 18.
void PlayerShipBase::SetupWeapons() {
    maxSpeed = GetUnboostedSpeed() * GetSpeedItemFactor();
    SetEquipmentLevel(mainGun, UpgradeKind::U1, PlayerProgress::GetUpgradeLevel1());
    SetEquipmentLevel(secondGun, UpgradeKind::U2, PlayerProgress::GetUpgradeLevel2());
    SetEquipmentLevel(sideWeapon, UpgradeKind::U4, PlayerProgress::GetUpgradeLevel4());
    SetEquipmentLevel(beam, UpgradeKind::U5, levelU5);
    SetEquipmentLevel(blast, UpgradeKind::U7, levelU7);
    if (HasRegenItem()) SetupRegeneration();
}

// A negative level means not owned: the weapon is hidden and keeps its former level. Level 0 is
// owned and gives a fraction of 0. The override is read for owned weapons only, so it can't bring
// out one the player lacks.
void PlayerShipBase::SetEquipmentLevel(int key, UpgradeKind kind, int level) {
    const Ref<LevelledWeaponBase> weapon = FindEquipment(key);
    if (!weapon) return;
    const bool isOwned = level >= 0;
    // The beam shows nothing until it fires, so it stays switched on.
    if (key != beam) weapon->GetGameObject().SetActive(isOwned);
    if (isOwned) SetUpgradeLevel(*weapon, WithOverride(kind, level));
}

// Unlike in SetEquipmentLevel, 0 means off here. Overrides are not consulted, and the weapon must
// be mounted.
void PlayerShipBase::SetFixedEquipmentLevel(int key, int level) {
    GetEquipment(key).GetGameObject().SetActive(level > 0);
    SetUpgradeLevel(GetEquipment(key), level);
}

void PlayerShipBase::SetEquipmentLevelFraction(int key, float fraction) {
    if (const Ref<LevelledWeaponBase> weapon = FindEquipment(key)) weapon->SetLevelFraction(fraction);
}

void PlayerShipBase::ApplyStartLevels() {
    const int powerUps = GetStartWeaponLevel();
    if (powerUps < 1) return;
    for (int key : {secondGun, mainGun}) {
        // Power levels count from 0, so a start level of 3 is passed on as 2.
        if (const Ref<LevelledWeaponBase> gun = FindEquipment(key)) gun->SetPowerLevel(powerUps - 1);
    }
}

void PlayerShipBase::ResetEquipmentLevels() {
    if (!mainShip) return;
    for (int key : {mainGun, sideWeapon}) {
        // This is one below the lowest level that ApplyStartLevels can set, which is 0.
        if (const Ref<LevelledWeaponBase> weapon = mainShip->FindEquipment(key)) weapon->SetPowerLevel(-1);
    }
}

void PlayerShipBase::HideMainGuns() {
    for (int key : {secondGun, mainGun}) {
        if (const Ref<LevelledWeaponBase> gun = FindEquipment(key)) gun->GetGameObject().SetActive(false);
    }
}

void PlayerShipBase::ShowMainGuns() {
    if (const Ref<LevelledWeaponBase> gun = FindEquipment(secondGun)) gun->GetGameObject().SetActive(HasUpgradeA());
    GetEquipment(mainGun).GetGameObject().SetActive(true);
}

void PlayerShipBase::SetupRegeneration() {
    Ref<HealthRegenerator> regenerator = GetComponent<HealthRegenerator>();
    // An existing regenerator is used again; otherwise each pass through SetupWeapons would add
    // another.
    if (!regenerator) regenerator = GetGameObject().AddComponent<HealthRegenerator>();
    regenerator->Init(this, GetRegenRate());
}

void PlayerShipBase::SetupAddons() {
    if (IsMagnetAvailable()) {
        // The sum decides whether there is a magnet, but a missing upgrade doesn't lower its
        // level. With upgrade level -1 and an item value of 2, the sum is 1, so a magnet is
        // fitted, at level 2 rather than 1.
        const int level = std::max(PlayerProgress::GetUpgradeLevel3(), 0) + ItemStore::GetInstance().GetItemValueE();
        InstallMagnet(WithOverride(UpgradeKind::U3, level));
    }
    if (shieldPrefab && (HasUpgradeE() || HasLethalSaveItem())) CreateShield(WithOverride(UpgradeKind::U6, levelU6));
    if (hullPrefab) SetupHull();
}

void PlayerShipBase::InstallMagnet(int level) {
    if (!magnetPrefab) return;
    // The old magnet goes first, so that a repeated call leaves one on the ship.
    if (magnet) Destroy(magnet->GetGameObject());
    magnet = Fit(magnetPrefab, GetTransform());
    magnet->SetLevel(level);
    magnet->Activate();
}

void PlayerShipBase::CreateShield(int level) {
    if (shield) Destroy(shield->GetGameObject());
    shield = Fit(shieldPrefab, GetTransform());
    shield->SetOwner(this);
    shield->Install(level, PlayerProgress::GetStock2());
    // OnShieldLowered puts this radius back after OnShieldRaised has swapped in the shield's own.
    normalHitRadius = hitSphere->radius;
}

void PlayerShipBase::SetupHull() {
    if (!hull) hull = Fit(hullPrefab, GetTransform());
    hull->SetLevel(WithOverride(UpgradeKind::U0, PlayerProgress::GetUpgradeLevel0()));
    // Health is filled to the new maximum, so a call in mid-level would also heal the ship. A hull
    // value of 100 and a card factor of 1.2 give 120.
    health = maxHealth = hull->GetValue() * CardManager::GetInstance().GetActiveCard().GetHealthFactor();
    extraHealth = 0;
    overHealthDecay = 0;
}

void PlayerShipBase::ApplyActiveCardLook() { ApplyCardLook(CardManager::GetInstance().GetActiveCard()); }

// The card must have at least `damageLookCount` materials. The list is emptied first so that looks
// of an earlier card don't pile up. SetupWeapons takes its speed factor from the active card, not
// from `card`, so passing another card changes the look alone.
void PlayerShipBase::ApplyCardLook(const Card& card) {
    damageMaterials.clear();
    for (int i = 0; i < damageLookCount; ++i) damageMaterials.push_back(card.GetMaterials()[i]);
    ApplyDamageLook(0);
    chargeGlow->Rebuild();
    SetupWeapons();
}

void PlayerShipBase::ApplyMipBias() {
    for (const Ref<Renderer>& renderer : renderers) Sharpen(*renderer, PixelRenderMode::IsActive());
}

// The bias is set on the texture of the shared material, so it reaches everything else drawn with
// that texture. Passing false restores 0. Materials without a main texture are skipped.
void PlayerShipBase::Sharpen(const Renderer& renderer, bool isPixelMode) {
    if (const Shared<Texture> texture = renderer.GetSharedMaterial()->GetMainTexture()) {
        texture->mipMapBias = isPixelMode ? pixelModeMipBias : 0;
    }
}
