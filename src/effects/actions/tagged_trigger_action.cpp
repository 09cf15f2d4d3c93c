/*
 * Answers each contact with the player's collider by firing a weapon under a cooldown or by
 * playing an action list.
 */
#include "effects/actions/tagged_trigger_action.h"

#include "effects/actions/action_list.h"
#include "foundation/names.h"
#include "platform/physics/collider.h"
#include "ship/weapons/weapon_trigger_relay.h"

VELTRANE_COMPONENT(TaggedTriggerAction);

void TaggedTriggerAction::Describe(Schema& schema) {
    schema.Field("mode", mode);
    schema.Field("cooldown", cooldown);
    schema.Field("weapon", weapon);
    schema.Field("actions", actions);
}

void TaggedTriggerAction::OnTriggerStay(Collider& other) {
    if (!other.CompareTag(TagNames::player)) return;
    // Time outside the trigger does not count. With a cooldown of 0.05 and steps of 0.02, one
    // contact fires, three count down and the fifth fires.
    if (cooldownLeft > 0) {
        // The contact comes at each physics step, which is when the cooldown runs.
        cooldownLeft -= Time::GetDeltaTime();
    } else if (mode == Mode::Weapon) {
        if (weapon) weapon->Trigger();
        cooldownLeft = cooldown;
    } else if (actions) {
        actions->Play();
    }
}
