/*
 * Looks up the main ship once, at the start, and faces its offset position every frame; without a
 * ship it does nothing.
 */
#include "effects/orientation/look_at_ship.h"

#include "ship/player_ship_base.h"

VELTRANE_COMPONENT(LookAtShip);

void LookAtShip::Describe(Schema& schema) { schema.Field("offset", offset); }

void LookAtShip::Start() {
    if (PlayerShipBase::mainShip) shipTransform = PlayerShipBase::mainShip->GetTransform();
}

void LookAtShip::Update() {
    if (shipTransform) GetTransform().LookAt(shipTransform->GetPosition() + offset);
}
