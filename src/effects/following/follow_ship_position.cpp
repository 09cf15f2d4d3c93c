/*
 * Copies the main ship's position in each update; without a main ship the object stays put.
 */
#include "effects/following/follow_ship_position.h"

#include "ship/player_ship_base.h"

VELTRANE_COMPONENT(FollowShipPosition);

void FollowShipPosition::Update() {
    if (PlayerShipBase::mainShip) GetTransform().SetPosition(PlayerShipBase::mainShip->GetPosition());
}
