/*
 * Runs the beams on energy that is paid in advance, one tick at a time. Fire pays for the first
 * tick and opens the beams; CountDownTick then pays for each further one, or stops the beams once
 * the button is up or the energy is gone. `isFiring` and `tickTimer` together say whether the
 * beams run, and StoreEnergy keeps the saved stock in step with what is spent. A pickup refills
 * the store or, when it is full, lengthens or starts the fire.
 */
#include "ship/weapons/special_weapon.h"

#include "effects/audio/sound_bank.h"
#include "levels/hud/hud_controller.h"
#include "levels/level_manager.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/beam_projectile.h"
#include "world/collectibles/beam_collectible.h"
#include "world/pickups/pickup_kinds.h"

VELTRANE_COMPONENT(SpecialWeapon);

namespace {
constexpr int topLevel = 20;
/// What a pickup adds to the running beams when the store is full.
constexpr float overflowSeconds = 1;
}  // namespace

void SpecialBeamPattern::Describe(Schema& schema) {
    ShotPattern::Describe(schema);
    schema.Field("sidePrefab", sidePrefab);
}

void SpecialWeapon::Describe(Schema& schema) {
    LevelledWeaponBase::Describe(schema);
    schema.Field("emptyClip", emptyClip);
    schema.Field("tiers", tiers).Required();
    schema.Field("maxEnergy", maxEnergy);
    schema.Field("sideAngle", sideAngle);
    schema.Field("sweepLimit", sweepLimit);
    schema.Field("sweepRate", sweepRate);
    schema.Field("tickInterval", tickInterval);
}

void SpecialWeapon::Awake() {
    LevelledWeaponBase::Awake();
    SetLevel(0);
    PowerPickupA::OnCollected.Add(this, &SpecialWeapon::OnPickupCollected);
    BeamCollectible::OnBeamEventB.Add(this, &SpecialWeapon::FireForMainShip);
}

/// Without the base's Start: this weapon counts no pending drops.
void SpecialWeapon::Start() {
    if (PlayerProgress::GetStock0() > 0) energy = PlayerProgress::GetStock0();
    RefreshBeams();
    HudController::OnPowerUpAStarted.Add(this, &SpecialWeapon::OnButtonPressed);
    HudController::OnPowerUpAEnded.Add(this, &SpecialWeapon::OnButtonReleased);
}

void SpecialWeapon::SetLevel(int upgradeLevel) {
    ApplyTiers(tiers, upgradeLevel, topLevel);
    // The beams are built from the prefabs of the new tier, so this has to follow ApplyTiers.
    RefreshBeams();
}

void SpecialWeapon::Update() {
    if (IsActive()) CountDownTick();
    MoveBeams();
}

void SpecialWeapon::CountDownTick() {
    tickTimer -= Time::GetDeltaTime();
    if (tickTimer > 0) return;
    if (!isFiring || !HasEnergy()) return Stop();
    // Adding keeps the overshoot: with an interval of 1, a timer at -0.02 goes to 0.98, so late
    // frames do not stretch the ticks.
    tickTimer += tickInterval;
    StoreEnergy(energy - tickInterval);
    OnAnyTick.Raise(*this);
}

void SpecialWeapon::Fire() {
    // Pressed again before the paid tick has run out, the beams carry on at no new cost and with
    // no second start event.
    if (tickTimer > 0) isFiring = true;
    if (isFiring) return;
    if (!HasEnergy()) {
        SoundBank::GetInstance().PlayClip(emptyClip);
        return;
    }
    LevelledWeaponBase::Fire();
    isFiring = true;
    OpenBeams();
    tickTimer = tickInterval;
    StoreEnergy(energy - tickInterval);
    OnStarted.Raise();
    OnAnyStarted.Raise(*this);
}

void SpecialWeapon::Stop() {
    isFiring = false;
    tickTimer = 0;
    CloseBeams();
    OnStopped.Raise();
    OnAnyStopped.Raise(*this);
}

void SpecialWeapon::StoreEnergy(float value) {
    energy = Mathf::Clamp(value, 0, maxEnergy);
    PlayerProgress::SetStock0(Mathf::RoundToInt(energy));
}

void SpecialWeapon::FireForMainShip() { OnButtonPressed(0, PlayerShipBase::mainShip); }

void SpecialWeapon::OnButtonPressed(int /*touchId*/, Ref<PlayerShipBase> ship) {
    if (ship != owner) return;
    Fire();
    OnFired();
}

void SpecialWeapon::OnButtonReleased(Ref<PlayerShipBase> ship) {
    // The current tick is already paid for, so the beams run on until CountDownTick finds the
    // button up.
    if (ship == owner) isFiring = false;
}

void SpecialWeapon::OnPickupCollected() {
    if (!PlayerProgress::IsUpgradeOwned(UpgradeKind::U5)) return;
    // With 2 units left, 0.4 seconds still to run and room for 3, progress is 0.8 and a tick of 1
    // refills the energy to 3.
    if (GetProgress() < 1) {
        StoreEnergy(energy + tickInterval);
    } else if (IsActive()) {
        tickTimer += overflowSeconds;
        StoreEnergy(energy);
    } else {
        // What does not fit is fired at once.
        Fire();
        // Fire has paid for one tick. Clearing this at once ends the beams after that tick, and
        // the store is then filled up again.
        isFiring = false;
        StoreEnergy(maxEnergy);
    }
}

// The base is not called, so the weapon stays enabled. A tick that runs on after the button's
// release may finish here, whereas HandleLevelWon cuts it off.
void SpecialWeapon::HandleLevelCompleted() {
    IgnoreButton();
    if (isFiring) Stop();
}

void SpecialWeapon::HandleLevelWon() {
    IgnoreButton();
    if (IsActive()) Stop();
}

void SpecialWeapon::IgnoreButton() {
    HudController::OnPowerUpAStarted.RemoveAll(this);
    HudController::OnPowerUpAEnded.RemoveAll(this);
}
