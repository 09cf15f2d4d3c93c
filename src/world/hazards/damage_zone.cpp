/*
 * Shows a hazard's attack as a single beam, which is switched on with the victim as its target and
 * stretched to it in each LateUpdate.
 */
#include "world/hazards/damage_zone.h"

VELTRANE_COMPONENT(BeamAimer);
VELTRANE_COMPONENT(DamageZone);

void BeamAimer::Describe(Schema& schema) { schema.Field("target", target); }

void BeamAimer::LateUpdate() {
    if (!target) return;
    Transform& own = GetTransform();
    own.LookAt(target->GetPosition());
    Vector3 scale = own.GetLocalScale();
    scale.z = Vector3::Distance(own.GetPosition(), target->GetPosition());
    // The parent's scale multiplies the local one: 6 units under a parent scaled by 2 need a z of
    // 3.
    if (own.GetParent()) scale.z /= own.GetParent()->GetLossyScale().z;
    own.SetLocalScale(scale);
}

void DamageZone::Describe(Schema& schema) {
    HazardZone::Describe(schema);
    schema.Field("beamVisual", beamVisual).Required();
    schema.Method("Disable", &DamageZone::Disable);
}

void DamageZone::ShowAttack(Transform& victim) {
    // Set before the beam is switched on, so that the aimer has its new victim from the start.
    beamVisual->GetComponent<BeamAimer>()->target = victim;
    beamVisual->SetActive(true);
}

void DamageZone::HideAttack() { beamVisual->SetActive(false); }
