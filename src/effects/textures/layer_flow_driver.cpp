/*
 * Keeps a running offset for both layers and passes them to the surface every frame. Update shows
 * the offsets of the frame before, then advances them by the flow and the object's movement, and
 * last eases the push toward its target.
 */
#include "effects/textures/layer_flow_driver.h"

#include "effects/textures/layer_surface.h"

VELTRANE_COMPONENT(LayerFlowDriver);

void LayerFlowDriver::Describe(Schema& schema) {
    schema.Field("surface", surface);
    schema.Field("flowDirection", flowDirection);
    schema.Field("speedA", speedA);
    schema.Field("speedB", speedB);
    schema.Field("scaleA", scaleA);
    schema.Field("scaleB", scaleB);
    schema.Field("offsetA", offsetA);
    schema.Field("offsetB", offsetB);
    schema.Field("followMotion", followMotion);
    schema.Field("motionFactor", motionFactor);
    schema.Field("pushSmoothTime", pushSmoothTime);
    schema.Method("SetPush", &LayerFlowDriver::SetPush);
}

void LayerFlowDriver::SetPush(const List<float>& values) {
    if (values.Count() < 3) return;
    pushTarget = {values[0], 0, values[1]};
    pushSmoothTime = values[2];
}

void LayerFlowDriver::Update() {
    if (surface) surface->SetLayers(-offsetA, scaleA, -offsetB, scaleB);
    const Vector3 position = GetTransform().GetPosition();
    const Vector3 carried = followMotion ? (position - lastPosition) * motionFactor : Vector3::zero;
    // Recorded even when followMotion is off, so that turning it on does not add all the distance
    // covered before.
    lastPosition = position;
    offsetA = Advance(offsetA, speedA, scaleA, carried);
    offsetB = Advance(offsetB, speedB, scaleB, carried);
    push = Vector3::SmoothDamp(push, pushTarget, pushVelocity, pushSmoothTime);
}

Vector2 LayerFlowDriver::Advance(Vector2 offset, float speed, Vector2 scale, Vector3 carried) const {
    const Vector3 direction = flowDirection.WithY(0).Normalized();
    // The push is added to the speed before the direction applies, so it does nothing along an
    // axis where the direction is 0.
    const Vector2 velocity = Vector2(direction.x * (push.x + speed), direction.z * (push.z + speed)) / 1000;
    // The flow is multiplied by the layer's tiling, while the carried movement is added as it is.
    offset += Vector2::Scale(scale, velocity * Time::GetDeltaTime()) + Vector2(carried.x, carried.z);
    // Folds into -0.5 to 0.5, so 0.6 becomes -0.4, the same place in a repeating texture, and the
    // offset never grows large.
    return {std::remainder(offset.x, 1.0f), std::remainder(offset.y, 1.0f)};
}
