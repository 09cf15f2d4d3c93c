#include "effects/textures/detached_trail.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(DetachedTrail);

namespace {

/// The trail's shader hides what lies beyond this texture offset.
constexpr const char* cutProperty = "cutPosition";

}  // namespace

void DetachedTrail::Describe(Schema& schema) {
    schema.Field("trailRenderer", trailRenderer).Required();
    schema.Field("scrollSpeed", scrollSpeed);
    schema.Field("cutFactor", cutFactor);
    schema.Field("releaseSpeedFactor", releaseSpeedFactor);
}

void DetachedTrail::Start() {
    GetTransform().SetParent(nullptr);
    GetTransform().SetLocalScale(Vector3::one);
}

void DetachedTrail::Update() {
    Material& material = *trailRenderer->GetMaterial();
    const Vector2 offset = material.GetMainTextureOffset() + Vector2::right * (scrollSpeed * Time::GetDeltaTime());
    material.SetMainTextureOffset(offset);
    if (target || released) return;
    released = true;
    material.SetFloat(cutProperty, offset.x * cutFactor);
    scrollSpeed *= releaseSpeedFactor;
}
