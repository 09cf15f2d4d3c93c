/*
 * Draws the curve through a described list of nodes in a chosen color, unless it is hidden.
 */
#include "tween/splines/spline_gizmo.h"

#include "platform/graphics/gizmos.h"
#include "tween/splines/tween_spline.h"

VELTRANE_COMPONENT(SplineGizmo);

void SplineGizmo::Describe(Schema& schema) {
    schema.Field("pathFileName", pathFileName);
    schema.Field("gizmoColor", gizmoColor);
    schema.Field("nodes", nodes);
    schema.Field("hideGizmo", hideGizmo);
    schema.Field("resolution", resolution);
}

void SplineGizmo::OnDrawGizmos() {
    if (hideGizmo) return;
    Gizmos::color = gizmoColor;
    // The spline is built from a copy of the nodes, which must number at least two.
    TweenSpline::DrawNodeGizmos(nodes, static_cast<float>(resolution));
}
