/*
 * Physics contacts only set a flag, and Update turns it into one frame's worth of damage to the
 * main ship, however many physics steps or colliders reported the contact.
 */
#include "effects/damage/damage_trigger.h"

#include "foundation/names.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "world/object_pool.h"

VELTRANE_COMPONENT(DamageTrigger);

void DamageTrigger::Describe(Schema& schema) {
    schema.Field("damagePerSecond", damagePerSecond);
    schema.Field("shieldPass", shieldPass);
    schema.Field("hitEffectEntry", hitEffectEntry);
}

void DamageTrigger::OnTriggerStay(Collider& other) {
    if (other.CompareTag(TagNames::player)) touching = true;
}

void DamageTrigger::Update() {
    if (!touching) return;
    // Cleared on use, so damage goes on only if a later physics step reports the contact again.
    touching = false;
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (!ship) return;
    ship->TakeDamage(damagePerSecond * Time::GetDeltaTime(), ship->GetPosition(), shieldPass);
    if (hitEffectEntry >= 0) ObjectPool::SpawnAt(hitEffectEntry, ship->GetPosition());
}
