/*
 * Listens from Awake on for the start of a path unit with triggersActivators set, then
 * unsubscribes and switches the target's object on, so it acts once.
 */
#include "world/units/path_unit_activator.h"

#include "world/units/path_unit.h"

VELTRANE_COMPONENT(PathUnitActivator);

void PathUnitActivator::Describe(Schema& schema) { schema.Field("target", target).Required(); }

void PathUnitActivator::Awake() { PathUnit::OnPathUnitEvent1.Add(this, &PathUnitActivator::HandleUnitAppeared); }

void PathUnitActivator::HandleUnitAppeared(PathUnit& unit) {
    if (!unit.triggersActivators || !target) return;
    PathUnit::OnPathUnitEvent1.RemoveAll(this);
    target->GetGameObject().SetActive(true);
}
