/*
 * Compares the camera's z with its own starting z each frame, then switches its objects on
 * directly or through a delayed call. Activate ends the watch by disabling the script.
 */
#include "effects/activation/camera_distance_activator.h"

#include "platform/graphics/gizmos.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(CameraDistanceActivator);

namespace {

/// Across the play plane, as the gizmo shows where the camera sets it off.
constexpr Vector3 gizmoSize{30, 10, 0.01f};

}  // namespace

void CameraDistanceActivator::Describe(Schema& schema) {
    schema.Field("objects", objects);
    schema.Field("maxDelay", maxDelay);
    schema.Field("gizmoColor", gizmoColor);
    schema.Method("Activate", &CameraDistanceActivator::Activate);
    schema.Method("CancelActivation", &CameraDistanceActivator::CancelActivation);
}

void CameraDistanceActivator::Start() {
    // The threshold is fixed here, so moving the object later does not shift it.
    startPosition = GetTransform().GetPosition();
    isArmed = true;
}

void CameraDistanceActivator::Update() {
    if (!isArmed || !GameCamera::Instance || GameCamera::Instance->GetPosition().z < startPosition.z) return;
    if (maxDelay <= Mathf::Epsilon) return Activate();
    // Disarmed before the wait, or every further frame would book another activation. It also
    // means that a cancelled activation is not booked again by Update.
    isArmed = false;
    Invoke(&CameraDistanceActivator::Activate, Random::Value() * maxDelay);
}

void CameraDistanceActivator::Activate() {
    for (const Ref<GameObject>& object : objects) {
        if (object) object->SetActive(true);
    }
    SetEnabled(false);
}

void CameraDistanceActivator::OnDrawGizmos() {
    Gizmos::color = gizmoColor;
    Gizmos::DrawWireCube(GetTransform().GetPosition(), gizmoSize);
}
