/*
 * Fires a weapon on request, searching this object and its children when the field holds none.
 */
#include "ship/weapons/weapon_trigger_relay.h"

#include "ship/weapons/weapon_base.h"

VELTRANE_COMPONENT(WeaponTriggerRelay);

void WeaponTriggerRelay::Describe(Schema& schema) {
    schema.Field("weapon", weapon);
    schema.Method("Trigger", &WeaponTriggerRelay::Trigger);
}

void WeaponTriggerRelay::Trigger() {
    if (!weapon) weapon = GetComponentInChildren<WeaponBase>();
    if (weapon) weapon->Fire();
}
