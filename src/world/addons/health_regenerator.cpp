/*
 * Heals a ship a little each frame and rests while its health is full. Resting means that the
 * component is disabled and listens for health changes instead, until a drop enables it again. An
 * explosion, a completed level or saved results end both states through Halt.
 */
#include "world/addons/health_regenerator.h"

#include "levels/level_manager.h"
#include "ship/player_ship_base.h"

VELTRANE_COMPONENT(HealthRegenerator);

void HealthRegenerator::Awake() {
    PlayerShipBase::OnShipExploded.Add(this, &HealthRegenerator::Halt);
    LevelManager::OnLevelCompleted.Add(this, &HealthRegenerator::Halt);
    LevelManager::OnResultsSaved.Add(this, &HealthRegenerator::Halt);
}

// The ship must exist, because WaitWhileHealthy uses it without a check.
void HealthRegenerator::Init(Ref<PlayerShipBase> patient, float healRate) {
    ship = patient;
    rate = healRate;
    SetEnabled(true);
    WaitWhileHealthy();
}

void HealthRegenerator::Update() {
    if (!ship) return SetEnabled(false);
    // A maximum of 200 and a rate of 0.01 restore 2 points a second at any frame rate.
    ship->SetHealth(ship->GetHealth() + ship->GetMaxHealth() * rate * Time::GetDeltaTime());
    WaitWhileHealthy();
}

void HealthRegenerator::WaitWhileHealthy() {
    if (ship->GetHealthFraction() < 1) return;
    SetEnabled(false);
    PlayerShipBase::OnHealthChanged.AddUnique(this, &HealthRegenerator::OnShipHealthChanged);
}

void HealthRegenerator::OnShipHealthChanged(PlayerShipBase& changed, float fraction) {
    // The event is shared by all ships, so changes to others are ignored, as are those that leave
    // this one full.
    if (&changed != ship.Get() || fraction >= 1) return;
    PlayerShipBase::OnHealthChanged.RemoveAll(this);
    SetEnabled(true);
}

void HealthRegenerator::Halt() {
    SetEnabled(false);
    // Without this, a later health change could enable the healing again.
    PlayerShipBase::OnHealthChanged.RemoveAll(this);
}
