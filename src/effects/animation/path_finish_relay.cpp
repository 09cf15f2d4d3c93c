/*
 * Forwards a call from content to the unit's EndPath, and does nothing without a unit.
 */
#include "effects/animation/path_finish_relay.h"

#include "world/units/unit_base.h"

VELTRANE_COMPONENT(PathFinishRelay);

void PathFinishRelay::Describe(Schema& schema) {
    schema.Field("unit", unit);
    schema.Method("FinishPath", &PathFinishRelay::FinishPath);
}

void PathFinishRelay::FinishPath() {
    if (unit) unit->EndPath();
}
