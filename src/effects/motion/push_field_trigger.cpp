/*
 * The collider is the field's switch: it is off from Awake(), and timers set in Start() turn it on
 * and off. While it is on, OnTriggerStay() pushes the bodies inside and records their objects for
 * the later change of layer.
 */
#include "effects/motion/push_field_trigger.h"

#include "platform/graphics/gizmos.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

VELTRANE_COMPONENT(PushFieldTrigger);

namespace {

// Distances outside these count as them, so that a body at the very centre is still pushed.
constexpr float nearest = 0.5f;
// Also caps the push, which would otherwise keep growing with distance.
constexpr float furthest = 1000;

}  // namespace

void PushFieldTrigger::Describe(Schema& schema) {
    schema.Field("strength", strength);
    schema.Field("enableDelay", enableDelay);
    schema.Field("power", power);
    schema.Field("layerDelay", layerDelay);
    schema.Field("pushedLayer", pushedLayer);
    schema.Field("useCentreOfMass", useCentreOfMass);
    schema.Field("targetOffset", targetOffset);
    schema.Field("activeTime", activeTime);
}

void PushFieldTrigger::Awake() { SetColliderEnabled(false); }

void PushFieldTrigger::Start() {
    if (enableDelay > 0) {
        Invoke(&PushFieldTrigger::SwitchOn, enableDelay);
    } else {
        SwitchOn();
    }
    // Both delays count from Start(), hence the sum: with enableDelay 2 and activeTime 3 the field
    // goes off at 5 seconds.
    if (activeTime > 0) Invoke(&PushFieldTrigger::SwitchOff, activeTime + enableDelay);
    // Runs once, so objects first pushed after that moment keep their layer.
    if (layerDelay > 0) Invoke(&PushFieldTrigger::MovePushedToLayer, layerDelay);
}

void PushFieldTrigger::SwitchOn() { SetColliderEnabled(true); }
void PushFieldTrigger::SwitchOff() { SetColliderEnabled(false); }

void PushFieldTrigger::SetColliderEnabled(bool enabled) {
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(enabled);
}

void PushFieldTrigger::MovePushedToLayer() {
    for (const Ref<GameObject>& object : pushed) {
        if (object) object->SetLayer(pushedLayer);
    }
}

void PushFieldTrigger::OnTriggerStay(Collider& other) {
    const Ref<Rigidbody> body = other.GetAttachedRigidbody();
    // Colliders without a rigidbody are neither pushed nor recorded.
    if (!body) return;
    pushed.push_back(other.GetGameObject());
    const Vector3 centre = GetTransform().GetPosition();
    const Vector3 point = useCentreOfMass ? body->GetWorldCenterOfMass() : other.GetTransform().GetPosition();
    const Vector3 direction = (point + targetOffset - centre).Normalized();
    // With strength 2 and power 3, a body 2 away gets 2 * 8 = 16, and one 0.1 away counts as 0.5
    // and gets 0.25. The offset changes the direction and the point of the push, not this
    // distance.
    const float distance = Mathf::Clamp(Vector3::Distance(point, centre), nearest, furthest);
    // A force applied away from the centre of mass also turns the body.
    body->AddForceAtPosition(direction * (strength * std::pow(distance, power)), point + targetOffset);
}

void PushFieldTrigger::OnDrawGizmos() {
    const Ref<SphereCollider> sphere = GetComponent<SphereCollider>();
    if (!sphere) return;
    Gizmos::DrawWireSphere(GetTransform().GetPosition(), sphere->radius * GetTransform().GetLossyScale().x);
}
