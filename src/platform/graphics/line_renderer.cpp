/*
 * Turns a list of points into a strip of quads, built for the camera that is passed in. Bounds and
 * geometry both take their points through GetWorldPosition, so `useWorldSpace` decides for both
 * alike.
 */
#include "platform/graphics/line_renderer.h"

#include "platform/graphics/camera.h"

VELTRANE_COMPONENT(LineRenderer);

void LineRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("positions", positions);
    schema.Field("startColor", startColor);
    schema.Field("endColor", endColor);
    schema.Field("startWidth", startWidth);
    schema.Field("endWidth", endWidth);
    schema.Field("useWorldSpace", useWorldSpace);
}

Vector3 LineRenderer::GetWorldPosition(int index) const {
    return useWorldSpace ? positions[index] : GetTransform().TransformPoint(positions[index]);
}

Bounds LineRenderer::GetBounds() const {
    if (positions.empty()) return {GetTransform().GetPosition(), Vector3::zero};
    Bounds bounds(GetWorldPosition(0), Vector3::zero);
    for (int i = 1; i < positions.Count(); ++i) bounds.Encapsulate(GetWorldPosition(i));
    // The ribbon reaches half its width to either side of a point, so the wider end sets the
    // margin: widths 1 and 3 grow the extents by 1.5.
    bounds.extents += Vector3::one * std::max(startWidth, endWidth) / 2;
    return bounds;
}

void LineRenderer::BuildGeometry(const Camera& camera, Geometry& geometry) {
    const int last = positions.Count() - 1;
    if (last < 1) return;
    const Transform& eye = camera.GetTransform();
    // The camera's forward is worked out up its hierarchy at each call, so once for the whole line.
    const Vector3 eyeForward = eye.GetForward();
    Vertex previousLeft, previousRight;
    for (int i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / last;
        const Vector3 point = GetWorldPosition(i);
        // An inner point takes its direction from the neighbours on both sides, so the two quads
        // that meet there share one edge. At the ends the clamped index leaves just the one
        // segment.
        const Vector3 along = GetWorldPosition(std::min(i + 1, last)) - GetWorldPosition(std::max(i - 1, 0));
        const Vector3 view = camera.orthographic ? eyeForward : point - eye.GetPosition();
        const Vector3 side = Vector3::Cross(view, along).Normalized() * Mathf::Lerp(startWidth, endWidth, t) / 2;
        const Color color = Color::Lerp(startColor, endColor, t);
        const Vertex left{point + side, {t, 1}, color}, right{point - side, {t, 0}, color};
        if (i > 0) geometry.AddQuad(previousRight, previousLeft, left, right);
        previousLeft = left;
        previousRight = right;
    }
}
