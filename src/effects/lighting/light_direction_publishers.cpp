/*
 * Two components write their object's backward direction into global shader properties, on being
 * enabled and again each frame, so turning the object is followed at once. Both share the same
 * publishing and gizmo helpers. The values are global: where several components publish the same
 * property, the last one to run wins.
 */
#include "effects/lighting/light_direction_publishers.h"

#include "platform/graphics/gizmos.h"
#include "platform/graphics/shader.h"

VELTRANE_COMPONENT(LightDirectionPublisher);
VELTRANE_COMPONENT(KeywordLightPublisher);

namespace {

void PublishBackward(const Transform& transform, std::string_view property) {
    // Only the rotation is used, so scale does not change the length. An unrotated object gives
    // (0, 0, -1), stored with a fourth component of 0.
    const Vector3 backward = transform.GetRotation() * Vector3::back;
    Shader::GetGlobals().SetVector(property, {backward.x, backward.y, backward.z, 0});
}

/// A small frustum along the way the light travels.
void DrawDirection(const Transform& transform) {
    Gizmos::color = Color::yellow;
    Gizmos::matrix = transform.GetLocalToWorldMatrix();
    Gizmos::DrawFrustum(Vector3::zero, 45, 1, 0, 1);
    // The gizmo matrix is shared state, so it is put back to the default for whatever draws next.
    Gizmos::matrix = Matrix4x4{};
}

}  // namespace

void LightDirectionPublisher::Publish() const { PublishBackward(GetTransform(), property); }

void LightDirectionPublisher::OnDrawGizmos() { DrawDirection(GetTransform()); }

void KeywordLightPublisher::OnDrawGizmos() { DrawDirection(GetTransform()); }

void KeywordLightPublisher::Describe(Schema& schema) { schema.Field("keywordOn", keywordOn); }

void KeywordLightPublisher::Publish() const {
    PublishBackward(GetTransform(), property);
    ShaderProperties& globals = Shader::GetGlobals();
    // The keyword is touched only when its state differs from the flag, though this runs each
    // frame.
    if (keywordOn != globals.IsKeywordEnabled(keyword))
        keywordOn ? globals.EnableKeyword(keyword) : globals.DisableKeyword(keyword);
}
