#include "world/units/escorted_unit.h"

VELTRANE_COMPONENT(EscortedUnit);

namespace {

constexpr float brakingSeconds = 0.5f;

}  // namespace

void EscortedUnit::Describe(Schema& schema) {
    UnitBase::Describe(schema);
    schema.Field("escortRefs", escortRefs);
}

void EscortedUnit::Start() {
    UnitBase::Start();
    targetSpeed = speed;
    for (const Ref<Transform>& reference : escortRefs) {
        const Ref<UnitBase> escort = reference ? reference->GetComponent<UnitBase>() : nullptr;
        if (!escort) continue;
        escort->neutral = true;
        escorts.push_back(escort);
    }
    // A carrier that sails alone would otherwise wait for some other unit's death to be exposed.
    SetHittable(escorts.empty());
    OnUnitKilled.Add(this, &EscortedUnit::OnEscortKilled);
}

void EscortedUnit::Update() {
    UnitBase::Update();
    speed = Mathf::SmoothDamp(speed, targetSpeed, speedVelocity, brakingSeconds);
}

void EscortedUnit::OnEscortKilled(UnitBase& unit) {
    // One that vanished without being killed must not shield the carrier for ever.
    escorts.RemoveIf([&](const Ref<UnitBase>& escort) { return !escort || escort.Get() == &unit; });
    if (!escorts.empty()) return;
    SetHittable(true);
    targetSpeed = 0;
}

void EscortedUnit::OnDrawGizmos() {
    UnitBase::OnDrawGizmos();
    for (const Ref<Transform>& reference : escortRefs) {
        if (reference) DrawMarker(*reference, 0.1f);
    }
}
