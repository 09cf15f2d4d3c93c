/*
 * Drains the ship for as long as it stays in a trigger volume. OnTriggerEnter notes the victim,
 * starts the effects and enables the component. Update then deals the damage, and Stop ends it all
 * on exit, on the loss of the victim or on one of the level's events. Subclasses draw the attack
 * through ShowAttack and HideAttack.
 */
#include "world/hazards/hazard_zone.h"

#include "foundation/names.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "world/object_pool.h"

void HazardZone::Describe(Schema& schema) {
    schema.Field("hitParticles", hitParticles);
    schema.Field("loopSource", loopSource).Required();
    schema.Field("damagePerSecond", damagePerSecond);
    schema.Field("hitEffectIndex", hitEffectIndex);
    schema.Method("Stop", &HazardZone::Stop);
}

void HazardZone::Start() {
    // Trigger callbacks must reach the disabled component, as OnTriggerEnter is what enables it.
    SetEnabled(false);
    LevelManager::OnLevelCompleted.Add(this, &HazardZone::Stop);
    LevelManager::OnResultsSaved.Add(this, &HazardZone::Stop);
    LevelManager::OnPlayStopped.Add(this, &HazardZone::Stop);
}

void HazardZone::OnTriggerEnter(Collider& other) {
    if (zoneDisabled || !other.CompareTag(TagNames::player)) return;
    target = other.GetTransform();
    ShowAttack(*target);
    if (hitParticles) hitParticles->Play();
    loopSource->Play();
    if (const auto camera = Camera::GetMain()) camera->GetGameObject().SendMessage("OnHazardEntered");
    SetEnabled(true);
}

void HazardZone::OnTriggerExit(Collider& other) {
    if (other.CompareTag(TagNames::player)) Stop();
}

void HazardZone::Update() {
    // A victim that is destroyed sends no exit.
    if (!target) return Stop();
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    // The zone stays on while there is no main ship; only the loss of the victim ends it here.
    if (!ship) return;
    const Vector3 position = ship->GetPosition();
    // Scaled by the frame time: 20 per second over a 0.05 s frame is 1 point.
    ship->TakeDamage(damagePerSecond * Time::GetDeltaTime(), position);
    if (hitEffectIndex >= 0) ObjectPool::SpawnAt(hitEffectIndex, position);
}

void HazardZone::Stop() {
    HideAttack();
    if (hitParticles) hitParticles->Stop();
    loopSource->Stop();
    SetEnabled(false);
}

void HazardZone::StopForGood() {
    Stop();
    // OnTriggerEnter tests this, so later entries are ignored.
    zoneDisabled = true;
}
