/*
 * Kills a unit on a timer that the camera's progress sets off. The level start fixes the unit's
 * step and clears armedDone, Update waits for the camera and books DestructUnit once, and
 * DestructUnit deals the fatal damage. OnUnitKilled handles a death from another cause.
 */
#include "effects/destruction/timed_unit_destruct.h"

#include "levels/level_manager.h"
#include "world/game_camera.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(TimedUnitDestruct);

namespace {

/// More than any unit can take.
constexpr float fatalDamage = 1000;

}  // namespace

void TimedUnitDestruct::Describe(Schema& schema) {
    schema.Field("destructUnit", destructUnit).Required();
    schema.Field("delayMin", delayMin);
    schema.Field("delayMax", delayMax);
    schema.Field("attachedObjects", attachedObjects);
    schema.Method(destructMethod, &TimedUnitDestruct::DestructUnit);
}

void TimedUnitDestruct::OnEnable() {
    LevelManager::OnLevelStarted.Add(this, &TimedUnitDestruct::OnLevelStarted);
    if (destructUnit) destructUnit->OnKilled.Add(this, &TimedUnitDestruct::OnUnitKilled);
}

void TimedUnitDestruct::OnDisable() {
    LevelManager::OnLevelStarted.Remove(this, &TimedUnitDestruct::OnLevelStarted);
    if (destructUnit) destructUnit->OnKilled.Remove(this, &TimedUnitDestruct::OnUnitKilled);
}

void TimedUnitDestruct::OnLevelStarted() {
    unitStep = GameCamera::Instance->ScaleToPixels(destructUnit->GetPosition().z);
    armedDone = false;
}

void TimedUnitDestruct::Update() {
    // A unit at step 100 is armed when the camera reaches step 91.
    if (armedDone || unitStep - GameCamera::Instance->distanceStep > armingSteps) return;
    armedDone = true;
    Invoke(&TimedUnitDestruct::DestructUnit, Random::Range(delayMin, delayMax));
}

void TimedUnitDestruct::DestructUnit() {
    // The unit may have died while the timer ran.
    if (!destructUnit) return;
    // Unsubscribing must come before the damage, or this kill would also destroy the attached
    // objects.
    destructUnit->OnKilled.Remove(this, &TimedUnitDestruct::OnUnitKilled);
    // Cleared before the damage, so that it already holds when the unit dies.
    destructUnit->hasDrop = false;
    destructUnit->TakeDamage(fatalDamage);
}

void TimedUnitDestruct::OnUnitKilled(UnitBase&) {
    for (const Ref<GameObject>& object : attachedObjects) {
        if (object) Destroy(object);
    }
}
