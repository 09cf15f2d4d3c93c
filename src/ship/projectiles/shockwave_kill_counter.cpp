/*
 * Extends the blast with a damage factor and a count of kills, which Expire raises.
 */
#include "ship/projectiles/shockwave_kill_counter.h"

#include "progression/items/item_store.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(ShockwaveKillCounter);

void ShockwaveKillCounter::Describe(Schema& schema) {
    BlastProjectile::Describe(schema);
    schema.Method("Activate", &ShockwaveKillCounter::Activate);
}

void ShockwaveKillCounter::Activate() {
    BlastProjectile::Activate();
    // Has to follow the base's Activate, which resets the damage, or the factor would be lost.
    SetDamage(GetDamage() * ItemStore::GetNeutralFactorB());
}

void ShockwaveKillCounter::Expire() {
    BlastProjectile::Expire();
    OnFinished.Raise(kills);
}

void ShockwaveKillCounter::OnTriggerEnter(Collider& other) {
    const Ref<UnitBase> unit = FindUnit(other);
    if (!unit || !unit->IsOnScreen() || unit->IsDead()) return;
    unit->TakeDamage(GetDamage());
    // The unit was alive before this damage, so its death belongs to this blast.
    if (unit->IsDead()) ++kills;
}
