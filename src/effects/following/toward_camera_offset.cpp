/*
 * Steps from the target towards the viewing camera by the set distance in each update. While no
 * camera is found, the object keeps its last position.
 */
#include "effects/following/toward_camera_offset.h"

#include "effects/orientation/camera_facing_billboard.h"

VELTRANE_COMPONENT(TowardCameraOffset);

void TowardCameraOffset::Describe(Schema& schema) {
    schema.Field("target", target).Required();
    schema.Field("distance", distance);
}

void TowardCameraOffset::Update() {
    const Ref<Transform> camera = CameraFacingBillboard::FindViewingCamera();
    if (!camera) return;
    const Vector3 from = target->GetPosition();
    GetTransform().SetPosition(from + (camera->GetPosition() - from).Normalized() * distance);
}
