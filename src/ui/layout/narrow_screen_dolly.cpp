/*
 * Places the object anew each frame from the position recorded in Awake, so the pull-back never
 * accumulates.
 */
#include "ui/layout/narrow_screen_dolly.h"

#include "platform/graphics/camera.h"

VELTRANE_COMPONENT(NarrowScreenDolly);

void NarrowScreenDolly::Describe(Schema& schema) {
    schema.Field("camera", camera);
    schema.Field("framedAspect", framedAspect);
    schema.Field("distance", distance);
}

void NarrowScreenDolly::Awake() {
    if (!camera) camera = GetComponent<Camera>();
    home = GetTransform().GetLocalPosition();
}

void NarrowScreenDolly::LateUpdate() {
    const float aspect = camera->GetAspect();
    // With framedAspect 0.75 and an aspect of 0.5, stretch is 1.5, so a distance of 10 moves the
    // object back 5 units.
    const float stretch = aspect > 0 ? std::max(1.0f, framedAspect / aspect) : 1;
    const Vector3 back = GetTransform().GetLocalRotation() * Vector3::back;
    GetTransform().SetLocalPosition(home + back * (distance * (stretch - 1)));
}
