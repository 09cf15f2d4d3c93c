/*
 * Keeps the line's points in the object's own space, with the first fixed at the origin. Each
 * update passes the points one place down the line and adds a step made of drift and reversed
 * movement.
 */
#include "effects/meshes/line_trail.h"

#include "platform/graphics/line_renderer.h"

VELTRANE_COMPONENT(LineTrail);

void LineTrail::Describe(Schema& schema) {
    schema.Field("pointCount", pointCount);
    schema.Field("drift", drift);
    schema.Field("followFactor", followFactor);
}

void LineTrail::OnEnable() {
    // At least three points, whatever the field says.
    points.assign(std::max(pointCount, 3), Vector3::zero);
    lineRenderer = GetComponent<LineRenderer>();
    lineRenderer->useWorldSpace = false;
    lineRenderer->SetPositions(points);
    previousPosition = GetTransform().GetPosition();
}

// A spawner may have moved the object since it was enabled.
void LineTrail::Start() { previousPosition = GetTransform().GetPosition(); }

void LineTrail::Update() {
    const Vector3 position = GetTransform().GetPosition();
    // Moving by 1 along x with a factor of 1 pushes the points by -1, so they trail behind.
    const Vector3 step = drift + Vector3::Scale(previousPosition - position, followFactor);
    previousPosition = position;
    // Runs from the end, so that each point takes its neighbour's value from the previous frame.
    for (int i = points.Count() - 1; i > 0; --i) points[i] = points[i - 1] + step;
    lineRenderer->SetPositions(points);
}
