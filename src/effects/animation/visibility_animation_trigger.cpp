/*
 * Tests the box against the main camera's frustum in each update until it passes once, then plays
 * a clip and does no more.
 */
#include "effects/animation/visibility_animation_trigger.h"

#include "platform/animation/animation.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/gizmos.h"

VELTRANE_COMPONENT(VisibilityAnimationTrigger);

void VisibilityAnimationTrigger::Describe(Schema& schema) {
    schema.Field("animation", animation).Required();
    schema.Field("clipNames", clipNames);
    schema.Field("center", center);
    schema.Field("size", size);
}

// Keeps a clip that is already running from going on before the box is in view.
void VisibilityAnimationTrigger::Start() { animation->Stop(); }

void VisibilityAnimationTrigger::Update() {
    if (played) return;
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera) return;
    played = GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*camera), GetWorldBounds());
    if (!played) return;
    // An empty name, whether drawn or due to an empty list, selects the default clip.
    const std::string name = clipNames.empty() ? "" : clipNames[Random::Range(0, clipNames.Count())];
    name.empty() ? animation->Play() : animation->Play(name);
}

void VisibilityAnimationTrigger::OnDrawGizmos() {
    Gizmos::color = Color::red;
    Gizmos::DrawWireCube(GetWorldBounds().center, size);
}
