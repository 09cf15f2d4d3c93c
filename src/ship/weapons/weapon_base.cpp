/*
 * Holds what the weapons share: the fire sound, the spawning of shots and the shutdown at the end
 * of a level. A kind's Fire can call this one for the sound and then FireProjectile or
 * SpawnProjectile for its shots. Awake finds the sound and subscribes to the end of the level, so
 * a kind that overrides it has to call it.
 */
#include "ship/weapons/weapon_base.h"

#include "effects/actions/action_list.h"
#include "effects/audio/sound_emitter.h"
#include "levels/level_manager.h"
#include "ship/projectiles/projectile_base.h"

VELTRANE_COMPONENT(WeaponBase);

void WeaponBase::Describe(Schema& schema) {
    schema.Field("useOwnRotation", useOwnRotation);
    schema.Field("worldSpaceShots", worldSpaceShots);
    schema.Field("pitchRange", pitchRange);
    schema.Field("volumeRange", volumeRange);
    schema.Field("projectilePrefab", projectilePrefab);
    schema.Field("fireInterval", fireInterval);
    schema.Field("fireTimer", fireTimer);
    schema.Field("factor", factor);
    schema.Field("shotTopMargin", shotTopMargin);
    schema.Field("actionList", actionList);
    schema.Method("Fire", &WeaponBase::Fire);
}

void WeaponBase::Awake() {
    fireSound = GetComponent<SoundEmitter>();
    // The handlers are virtual, so a kind that overrides one gets its own called without
    // subscribing again.
    LevelManager::OnLevelCompleted.Add(this, &WeaponBase::HandleLevelCompleted);
    LevelManager::OnResultsSaved.Add(this, &WeaponBase::HandleLevelWon);
}

void WeaponBase::SetBurst(int count, float pause) {
    burstCount = burstLeft = count;
    burstPause = pause;
}

void WeaponBase::Fire() {
    // A weapon without a SoundEmitter fires silently.
    if (!fireSound) return;
    const float pitch = Random::Range(pitchRange.x, pitchRange.y);
    fireSound->Play(nullptr, Random::Range(volumeRange.x, volumeRange.y), pitch);
}

Ref<ProjectileBase> WeaponBase::FireProjectile(Vector3 position, Vector3 velocity) {
    // GetDamage is virtual and gives 0 in the base, so a kind has to override it for these shots
    // to carry damage.
    return SpawnProjectile(projectilePrefab, position, velocity, GetDamage());
}

Ref<ProjectileBase> WeaponBase::SpawnProjectile(Ref<ProjectileBase> prefab, Vector3 position, Vector3 velocity,
                                                float damage) {
    return ProjectileBase::Spawn(
        prefab, position, velocity, damage,
        {.isPlayer = IsPlayerWeapon(), .worldSpace = worldSpaceShots, .topMargin = shotTopMargin});
}

void WeaponBase::HandleLevelCompleted() { SwitchOff(); }
void WeaponBase::HandleLevelWon() { SwitchOff(); }

void WeaponBase::SwitchOff() {
    SetEnabled(false);
    if (actionList) actionList->Stop();
}
