/*
 * The first collider with the activator tag switches the listed objects on; the component then
 * destroys itself, but not its game object, so the reveal is not repeated.
 */
#include "world/triggers/trigger_activator.h"

#include "foundation/names.h"
#include "foundation/utilities/activate_all.h"
#include "platform/physics/collider.h"

VELTRANE_COMPONENT(TriggerActivator);

void TriggerActivator::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(TagNames::activator)) return;
    ActivateAll(revealedObjects);
    Destroy(this);
}
