/*
 * Deals a flat 1000 damage to a living unit when its tagged collider enters. It goes through
 * TakeDamageAt, at the unit's own position, so the unit's handling of damage still runs.
 */
#include "world/triggers/kill_zone.h"

#include "foundation/names.h"
#include "platform/physics/collider.h"
#include "ship/projectiles/projectile_base.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(KillZone);

namespace {
constexpr float killingDamage = 1000;
}

void KillZone::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(TagNames::airUnit) && !other.CompareTag(TagNames::groundUnit)) return;
    const Ref<UnitBase> unit = ProjectileBase::FindUnit(other);
    if (unit && !unit->IsDead()) unit->TakeDamageAt(killingDamage, unit->GetPosition());
}
