/*
 * Turns pickups into stars, health, weapon levels and shields, and answers what the player's
 * upgrades, items and active card grant. Those answers are read afresh on each call and feed the
 * weapon and add-on setup. The two shield handlers work as a pair, swapping the radius of the hit
 * sphere and putting it back.
 */
#include "foundation/game_config.h"
#include "foundation/prefs_store.h"
#include "foundation/statistics_tracker.h"
#include "platform/physics/collider.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"
#include "ship/weapons/levelled_weapon_base.h"
#include "world/addons/ship_addon.h"
#include "world/pickups/pickup_kinds.h"

using namespace EquipmentKeys;

namespace {

constexpr float starsPerCoin = 2;

float CoinsIn(PickupKind kind) { return kind == PickupKind::FiveCoins ? 5 : kind == PickupKind::Coin ? 1 : 0; }

}  // namespace

void PlayerShipBase::OnCoinPickup(PickupBase& pickup) {
    // Fractions are carried over to the next pickup instead of being lost. With a factor of 1.25,
    // a single coin is worth 2.5: it pays 2 and keeps 0.5, and the next one brings the carry to 3
    // and pays 3.
    coinCarry += CoinsIn(pickup.kind) * starsPerCoin * ItemStore::GetNeutralFactor();
    const int gained = Mathf::FloorToInt(coinCarry);
    if (gained > 0) {
        coinCarry -= static_cast<float>(gained);
        PlayerProgress::SetStarsNoSave(PrefsStore::AddToCount(PlayerProgress::GetStars(), gained));
        StatisticsTracker::SetCoinTotal(PrefsStore::AddToCount(StatisticsTracker::GetCoinTotal(), gained));
    }
    // Raised even when nothing whole was gained, so listeners have to expect a gain of 0.
    OnPickupCollected.Raise(pickup, gained, PlayerProgress::GetStars());
}

void PlayerShipBase::OnHealthPickup(HealthPickup& pickup, Ref<PlayerShipBase> collector) {
    // Pickups taken by another ship are ignored.
    if (collector.Get() == this) SetHealth(health + static_cast<float>(pickup.amount));
}

// The event comes after the change, so listeners can read the new level. It names the main gun
// alone, though a second gun rises with it.
void PlayerShipBase::UpgradeEquipment() {
    LevelUpMainWeapons();
    OnWeaponLevelUp.Raise(mainGun);
}

void PlayerShipBase::UpgradeSideWeapon() {
    LevelUpWeapon5();
    OnWeaponLevelUp.Raise(sideWeapon);
}

void PlayerShipBase::LevelUpMainWeapons() {
    if (const Ref<LevelledWeaponBase> gun = FindEquipment(secondGun)) gun->IncrementLevel();
    GetEquipment(mainGun).IncrementLevel();
}

void PlayerShipBase::LevelUpWeapon5() {
    LevelledWeaponBase& weapon = GetEquipment(sideWeapon);
    // A side weapon that isn't switched on gains nothing, but UpgradeSideWeapon raises its event
    // regardless.
    if (weapon.GetGameObject().IsActiveSelf()) weapon.IncrementLevel();
}

int PlayerShipBase::GetMainGunLevel() const {
    // Counted from 1 for the outside. Where there is a second gun its level speaks for both, even
    // while it is hidden.
    return GetEquipment(equipment.Contains(secondGun) ? secondGun : mainGun).GetLevel() + 1;
}

int PlayerShipBase::GetSideWeaponLevel() const { return GetEquipment(sideWeapon).GetLevel() + 1; }

void PlayerShipBase::OnShipPickupC() {
    if (!shieldPrefab) return;
    if (!shield) return CreateShield(levelU6);
    // A shield in place is installed again rather than rebuilt: CreateShield would store the
    // current hit radius as the normal one, and with the shield up that is the shield's.
    shield->Install(levelU6, PlayerProgress::GetStock2());
}

void PlayerShipBase::OnShieldRaised(Ref<PlayerShipBase> ship) {
    if (ship.Get() != this) return;
    isShieldUp = true;
    hitSphere->radius = shield->GetRadius();
}

void PlayerShipBase::OnShieldLowered() {
    hitSphere->radius = normalHitRadius;
    isShieldUp = false;
}

// Going by the kinds in SetupWeapons, A stands for the second gun, B for the beam, C for the side
// weapon and D for the main gun.
bool PlayerShipBase::HasUpgradeA() { return PlayerProgress::IsUpgradeOwned(UpgradeKind::U2); }
bool PlayerShipBase::HasUpgradeB() { return PlayerProgress::IsUpgradeOwned(UpgradeKind::U5); }
bool PlayerShipBase::HasUpgradeC() { return PlayerProgress::IsUpgradeOwned(UpgradeKind::U4); }
bool PlayerShipBase::HasUpgradeD() { return PlayerProgress::IsUpgradeOwned(UpgradeKind::U1); }

bool PlayerShipBase::IsMagnetAvailable() {
    // A missing upgrade counts as -1, so an item value of 1 is enough for a magnet.
    return PlayerProgress::GetUpgradeLevel3() + ItemStore::GetInstance().GetItemValueE() >= 0;
}

bool PlayerShipBase::HasLethalSaveItem() { return ItemStore::GetInstance().HasItemK(); }
float PlayerShipBase::GetLethalSaveChance() { return ItemStore::GetInstance().GetItemValueK(); }
float PlayerShipBase::GetLethalSaveShieldTime() { return ItemStore::GetInstance().GetRescueShieldTime(); }
bool PlayerShipBase::HasRegenItem() { return ItemStore::GetInstance().HasItemU(); }
float PlayerShipBase::GetRegenRate() { return ItemStore::GetInstance().GetItemValueU(); }

// A change of card reaches `maxSpeed` only when SetupWeapons runs again.
float PlayerShipBase::GetSpeedItemFactor() {
    return ItemStore::GetInstance().GetItemFactorY() * CardManager::GetInstance().GetActiveCard().GetSpeedFactor();
}

int PlayerShipBase::GetStartWeaponLevel() {
    const ItemStore& items = ItemStore::GetInstance();
    const CardManager& cards = CardManager::GetInstance();
    // Effect C replaces the other item sum rather than adding to it. The card bonus isn't added
    // either; the larger of the two counts. With 3 from items, 5 from the card and 8 levels per
    // step, the result is 5, or 4 on a card with half steps.
    const int fromItems = items.HasItemEffectC() ? items.GetItemRoundedC() : items.GetItemSumB();
    const int level = std::max(fromItems, cards.GetActiveCardBonus10());
    return cards.HasHalfLevelSteps() ? std::min(level, GameConfig::GetInstance().levelsPerStep / 2) : level;
}
