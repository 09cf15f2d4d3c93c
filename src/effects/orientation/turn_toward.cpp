/*
 * Every frame, points `turner`, if set, at this object's position.
 */
#include "effects/orientation/turn_toward.h"

VELTRANE_COMPONENT(TurnToward);

void TurnToward::Describe(Schema& schema) { schema.Field("turner", turner); }

void TurnToward::Update() {
    if (turner) turner->LookAt(GetTransform().GetPosition());
}
