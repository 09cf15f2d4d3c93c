/*
 * Turns stored charges into blasts. A button tap reaches Use, which takes a charge from the stock
 * in PlayerProgress and spawns a projectile with the values that SetLevel last blended from the
 * tier table. Pickups and the delayed signal both end in OnPickupCollected, which adds a charge
 * and, at a full stock, fires one first. The button is heard from Awake until the level ends.
 */
#include "ship/weapons/pickup_power_weapon.h"

#include "effects/activation/delayed_signal.h"
#include "effects/audio/sound_bank.h"
#include "foundation/game_config.h"
#include "foundation/prefs_store.h"
#include "levels/hud/hud_controller.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/blast_projectile.h"
#include "world/pickups/pickup_kinds.h"

VELTRANE_COMPONENT(PickupPowerWeapon);

namespace {
constexpr int topLevel = 20;
}

void BlastPattern::Describe(Schema& schema) {
    ShotPattern::Describe(schema);
    schema.Field("growthRate", growthRate);
}

void PickupPowerWeapon::Describe(Schema& schema) {
    LevelledWeaponBase::Describe(schema);
    schema.Field("tiers", tiers);
    schema.Field("emptyClip", emptyClip);
}

void PickupPowerWeapon::Awake() {
    LevelledWeaponBase::Awake();
    // Charges carry over between runs and come with pickups, so the ship may hold some before the blast is bought; then
    // they set off the first tier, and the ship sets the level it owns over this.
    SetLevel(0);
    PowerPickupB::OnCollected.Add(this, &PickupPowerWeapon::OnPickupCollected);
    HudController::OnPowerUpBTriggered.Add(this, &PickupPowerWeapon::Use);
}

void PickupPowerWeapon::OnEnable() {
    LevelledWeaponBase::OnEnable();
    DelayedSignal::OnElapsed.AddWhileEnabled(this, &PickupPowerWeapon::OnPickupCollected);
}

void PickupPowerWeapon::SetLevel(int upgradeLevel) {
    // ApplyTiers indexes the table, so an empty one has to leave here.
    if (tiers.empty()) return;
    ApplyTiers(tiers, upgradeLevel, topLevel);
    // Blend reads the tier position that ApplyTiers has just set, so this has to come second.
    growthRate = Blend(tiers, &BlastPattern::growthRate);
}

void PickupPowerWeapon::Use(int /*touchId*/, Ref<PlayerShipBase> ship) {
    if (ship != owner) return;
    if (PlayerProgress::GetStock1() <= 0) {
        SoundBank::GetInstance().PlayClip(emptyClip);
        return;
    }
    Fire();
    OnFired();
    PlayerProgress::SetStock1(PlayerProgress::GetStock1() - 1);
    SetOffBlast();
    OnPowered.Raise(PlayerProgress::GetStock1());
}

void PickupPowerWeapon::SetOffBlast() {
    BlastProjectile& blast = *Instantiate(projectilePrefab.As<BlastProjectile>());
    blast.growthRate = growthRate;
    blast.SetPosition(owner->GetPosition());
    blast.Activate();
    blast.SetDamage(GetDamage());
    blast.SetGrowth(pattern.interval);
}

void PickupPowerWeapon::OnPickupCollected() {
    // With a maximum of 3 and 3 in stock, Use brings the count to 2 before the pickup adds its
    // charge. Passing `owner` gets the call past the ship check in Use.
    if (PlayerProgress::GetStock1() >= GameConfig::GetInstance().maxStock1) Use(0, owner);
    PlayerProgress::SetStock1(PrefsStore::AddToCount(PlayerProgress::GetStock1()));
}

void PickupPowerWeapon::HandleLevelCompleted() {
    HudController::OnPowerUpBTriggered.RemoveAll(this);
    LevelledWeaponBase::HandleLevelCompleted();
}

void PickupPowerWeapon::HandleLevelWon() { HandleLevelCompleted(); }
