/*
 * Draws a skeleton below this object in the editor: a sphere at each joint and a line to its
 * parent, inactive objects included.
 */
#include "effects/debug/bone_gizmo.h"

#include "platform/graphics/gizmos.h"

VELTRANE_COMPONENT(BoneGizmo);

namespace {

/// An end bone's tail, in radii.
constexpr float tailLength = 5;

}  // namespace

void BoneGizmo::Describe(Schema& schema) {
    schema.Field("colour", colour);
    schema.Field("radius", radius);
}

void BoneGizmo::OnDrawGizmos() {
    Gizmos::color = colour;
    const Transform& root = GetTransform();
    GetGameObject().Visit(Search::IncludeInactive, [&](GameObject& object) {
        const Transform& bone = object.GetTransform();
        // The root may have no parent to draw to; the objects below it do.
        if (&bone == &root) return;
        const Vector3 joint = bone.GetPosition();
        Gizmos::DrawWireSphere(joint, radius);
        Gizmos::DrawLine(joint, bone.GetParent()->GetPosition());
        // A bone without children gets a stub against its right axis, 0.1 long for a radius of
        // 0.02.
        if (bone.GetChildCount() == 0) Gizmos::DrawLine(joint, joint - bone.GetRight() * (radius * tailLength));
    });
}
