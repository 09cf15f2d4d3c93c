/*
 * Counts up to the interval, then has the owning weapon spawn one shot, scales it and raises
 * OnFired.
 */
#include "ship/weapons/charge_emitter.h"

#include "levels/level_manager.h"
#include "ship/projectiles/projectile_base.h"
#include "ship/weapons/charge_weapon.h"

VELTRANE_COMPONENT(ChargeEmitter);

void ChargeEmitter::Update() {
    timer += Time::GetDeltaTime();
    if (timer < interval) return;
    // Keeps the overshoot, so the rhythm does not drift: 0.53 against an interval of 0.5 leaves
    // 0.03.
    timer -= interval;
    Fire();
}

void ChargeEmitter::Fire() {
    if (LevelManager::Instance) ++LevelManager::Instance->volleysFired;
    ChargeWeapon::ScaleShot(owner->SpawnProjectile(prefab, GetTransform().GetPosition(), velocity, damage), scale);
    OnFired.Raise();
}
