#include "effects/textures/texture_scrollers.h"

#include "foundation/names.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"

VELTRANE_COMPONENT(DistanceTextureScroller);
VELTRANE_COMPONENT(TiltTextureOffset);
VELTRANE_COMPONENT(TextureFlipper);

namespace {

/// Units: steps this short are jitter, and never scroll.
constexpr float leastMove = 0.001f;

}  // namespace

void DistanceTextureScroller::Describe(Schema& schema) {
    schema.Field("factor", factor);
    schema.Field("propertyNames", propertyNames);
}

void DistanceTextureScroller::Start() {
    renderer = GetComponent<Renderer>();
    lastPosition = GetTransform().GetPosition();
    if (propertyNames.empty()) propertyNames.push_back(ShaderNames::mainTexture);
    if (!renderer->IsVisible()) SetEnabled(false);
}

void DistanceTextureScroller::Update() {
    const Vector3 position = GetTransform().GetPosition();
    const float moved = Vector3::Distance(position, lastPosition);
    lastPosition = position;
    if (moved <= leastMove) return;

    Material& material = *renderer->GetMaterial();
    const Vector2 offset = material.GetMainTextureOffset() + Vector2::up * (moved * factor);
    offsetX = offset.x;
    offsetY = offset.y;
    // Once, however far it went: a long jump is not folded back all the way.
    if (offsetY > 1) {
        offsetY -= 1;
    } else if (offsetY < -1) {
        offsetY += 1;
    }
    for (const std::string& name : propertyNames) material.SetTextureOffset(name, {offsetX, offsetY});
}

void TiltTextureOffset::Describe(Schema& schema) {
    schema.Field("factor", factor);
    schema.Field("smoothTime", smoothTime);
}

void TiltTextureOffset::Start() { renderer = GetComponent<Renderer>(); }

void TiltTextureOffset::Update() {
    Material& material = *renderer->GetSharedMaterial();
    const Vector2 offset = material.GetMainTextureOffset();
    const Vector3 next =
        Vector3::SmoothDamp({offset.x, offset.y, 0}, Input::GetAcceleration() * factor, velocity, smoothTime);
    material.SetMainTextureOffset({next.x, next.y});
}

void TextureFlipper::Describe(Schema& schema) {
    schema.Field("enableOnStart", enableOnStart);
    schema.Field("interval", interval);
    schema.Method("Restart", &TextureFlipper::Restart);
    schema.Method("Stop", &TextureFlipper::Stop);
    schema.Method("StopAndDestroy", &TextureFlipper::StopAndDestroy);
}

void TextureFlipper::Awake() {
    renderer = GetComponent<Renderer>();
    SetEnabled(enableOnStart);
}

void TextureFlipper::Update() {
    timer += Time::GetDeltaTime();
    if (timer < interval) return;
    timer = 0;
    renderer->GetMaterial()->SetMainTextureOffset(std::exchange(flipped, !flipped) ? Vector2{0.5f, 0} : Vector2::zero);
}

void TextureFlipper::Restart() {
    renderer->GetMaterial()->SetMainTextureOffset(Vector2::zero);
    flipped = true;
    timer = 0;
    SetEnabled(true);
}

void TextureFlipper::Stop(bool keepActive) {
    SetEnabled(false);
    GetGameObject().SetActive(keepActive);
}

void TextureFlipper::StopAndDestroy() {
    SetEnabled(false);
    Destroy(GetGameObject());
}
