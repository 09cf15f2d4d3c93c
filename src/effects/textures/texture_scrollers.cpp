/*
 * Four ways to move a texture: by distance travelled, by the device's tilt, by flipping between
 * halves, and at a steady speed. They find their renderer on their own object at the start, and
 * then change offsets in Update. All but the flipper read the present offset back and add to or
 * smooth from it, so the material or mesh itself holds the state between frames.
 */
#include "effects/textures/texture_scrollers.h"

#include "foundation/names.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"

VELTRANE_COMPONENT(DistanceTextureScroller);
VELTRANE_COMPONENT(TiltTextureOffset);
VELTRANE_COMPONENT(TextureFlipper);
VELTRANE_COMPONENT(TextureScroller);

namespace {

/// Units: steps this short are jitter, and never scroll.
constexpr float leastMove = 0.001f;

}  // namespace

void DistanceTextureScroller::Describe(Schema& schema) {
    schema.Field("factor", factor);
    schema.Field("propertyNames", propertyNames);
    schema.Field("evenUnseen", evenUnseen);
}

void DistanceTextureScroller::Start() {
    renderer = GetComponent<Renderer>();
    lastPosition = GetTransform().GetPosition();
    if (propertyNames.empty()) propertyNames.push_back(ShaderNames::mainTexture);
    // An object that starts out of view sleeps until OnBecameVisible enables it.
    if (!evenUnseen && !renderer->IsVisible()) SetEnabled(false);
}

void DistanceTextureScroller::Update() {
    const Vector3 position = GetTransform().GetPosition();
    const float moved = Vector3::Distance(position, lastPosition);
    // Taken before the length test, so short steps are dropped and do not add up to a longer one.
    lastPosition = position;
    if (moved <= leastMove) return;

    Material& material = *renderer->GetMaterial();
    // The distance has no sign, so moving backwards scrolls the same way as moving forwards. The
    // main texture's offset is the base for all the named textures. With a factor of 0.5, a move
    // of 0.2 takes 0.95 to 1.05, which folds to 0.05.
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
    // The offset read back is the smoothing's present value and the scaled acceleration its
    // target, with the speed carried between frames in velocity.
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
    // With enableOnStart off, the flipper waits for Restart.
    SetEnabled(enableOnStart);
}

void TextureFlipper::Update() {
    timer += Time::GetDeltaTime();
    if (timer < interval) return;
    // Set to 0 rather than reduced by the interval, so a long frame causes one flip and not
    // several in a row.
    timer = 0;
    // The exchange yields the old value and stores its opposite: true shows the second half now
    // and leaves false, which shows the first half next time.
    renderer->GetMaterial()->SetMainTextureOffset(std::exchange(flipped, !flipped) ? Vector2{0.5f, 0} : Vector2::zero);
}

void TextureFlipper::Restart() {
    renderer->GetMaterial()->SetMainTextureOffset(Vector2::zero);
    // The first half is already showing, so the next flip must go to the second.
    flipped = true;
    timer = 0;
    SetEnabled(true);
}

void TextureFlipper::Stop(bool keepActive) {
    SetEnabled(false);
    // Passing false switches off the whole object, with its other components.
    GetGameObject().SetActive(keepActive);
}

void TextureFlipper::StopAndDestroy() {
    SetEnabled(false);
    Destroy(GetGameObject());
}

void ScrollEntry::Describe(Schema& schema) {
    schema.Field("target", target);
    schema.Field("propertyName", propertyName);
    schema.Field("speed", speed);
    schema.Field("materialIndex", materialIndex);
    schema.Field("materialSource", materialSource);
    schema.Field("uvChannel", uvChannel);
}

void TextureScroller::Describe(Schema& schema) { schema.Field("entries", entries); }

void TextureScroller::Start() {
    targetRenderer = GetComponent<Renderer>();
    meshRenderer = GetComponent<MeshRenderer>();
    // Without a renderer the entries keep no material and the mesh stays null, so Update passes
    // over them all.
    if (!targetRenderer) return;
    for (ScrollEntry& entry : entries) {
        if (entry.target == ScrollEntry::Target::Mesh) {
            // One mesh is kept for the whole scroller, so several mesh entries add their steps to
            // the same coordinates.
            if (meshRenderer) mesh = meshRenderer->GetMesh();
        } else {
            const List<Shared<Material>> materials = entry.materialSource == ScrollEntry::Source::Shared
                                                         ? targetRenderer->GetSharedMaterials()
                                                         : targetRenderer->GetMaterials();
            // The index must lie within the renderer's list of materials. The entry keeps the
            // material, so a material swapped in later is not scrolled.
            entry.material = materials[entry.materialIndex];
        }
    }
}

void TextureScroller::Update() {
    for (const ScrollEntry& entry : entries) {
        const Vector2 step = entry.speed * Time::GetDeltaTime();
        if (entry.target == ScrollEntry::Target::Mesh) {
            ScrollMesh(entry, step);
        } else if (entry.material) {
            // Two entries for the same texture of one material add their speeds, since each starts
            // from the offset the other left.
            Vector2 offset = entry.material->GetTextureOffset(entry.propertyName) + step;
            // The fold keeps the sign and the fraction: 1.02 becomes 0.02 and -1.02 becomes -0.02,
            // which looks the same on a repeating texture.
            if (std::abs(offset.x) > 1 || std::abs(offset.y) > 1)
                offset = {std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f)};
            entry.material->SetTextureOffset(entry.propertyName, offset);
        }
    }
}

void TextureScroller::ScrollMesh(const ScrollEntry& entry, Vector2 step) {
    if (!mesh) return;
    List<Vector2> uv = entry.uvChannel == 0 ? mesh->GetUv() : mesh->GetUv2();
    // Every vertex gets the same step, so the mapping slides without stretching. The changed list
    // must be set on the mesh again to take effect.
    for (Vector2& point : uv) point += step;
    if (entry.uvChannel == 0) {
        mesh->SetUv(uv);
    } else {
        mesh->SetUv2(uv);
    }
}
