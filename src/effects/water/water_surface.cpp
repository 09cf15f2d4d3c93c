/*
 * Keeps a water surface ahead of the camera, drives its waves and draws what lies below it into a
 * texture for its shader. Update applies the quality level, then moves the surface and its trigger
 * and writes the wave vectors to the material. RenderRefraction and ChooseSampling work for the
 * camera being drawn and return when there is none; the second reads the wave scales that Update
 * wrote. Hide and Show switch renderer, component and trigger together, and disabling frees the
 * refraction texture and cameras, which the next RenderRefraction makes again.
 */
#include "effects/water/water_surface.h"

#include "effects/water/surface_sampling.h"
#include "foundation/display/quality_manager.h"
#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/full_size_sampling.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/screen.h"
#include "platform/physics/collider.h"

VELTRANE_COMPONENT(WaterSurface);

namespace {

/// The surface lies this far ahead of the camera, and the trigger this much further.
constexpr float surfaceAhead = 2;
constexpr float triggerLead = 50;
// Far behind, so that the first update with a camera beyond -950 brings the trigger forward.
constexpr float triggerStartDepth = -1000;
// With a height of 1 the box reaches from 0.95 below the trigger's origin to 0.05 above it.
constexpr Vector3 triggerCentre{0, -0.45f, 0};
constexpr Vector3 triggerSize{20, 1, 200};
/// How much of the camera's progress the waves follow.
constexpr float waveDrift = 0.2f;
constexpr int smallestTexture = 8;
constexpr int largestTexture = 2048;
/// Shaders spend this much less detail below the surface.
constexpr int refractionLodCut = 100;
// Stands in when there is no quality preset; the refraction is then drawn at 900.
constexpr int defaultMaximumLod = 1000;
/// Never seen below the surface: the water's own layer.
constexpr int waterLayer = 4;
/// After the solid things that stand in the water, and before anything blended.
constexpr int surfaceQueue = RenderQueue::alphaTest - 50;

}  // namespace

void WaterSurface::Describe(Schema& schema) {
    schema.Field("mode", mode);
    schema.Field("textureSize", textureSize);
    schema.Field("clipPlaneOffset", clipPlaneOffset);
    schema.Field("alternateRenderer", alternateRenderer);
    schema.Field("isStatic", isStatic);
    schema.Field("refractionLayers", refractionLayers);
    schema.Field("waveBaseOffset", waveBaseOffset);
    schema.Field("waveSpeed", waveSpeed);
    schema.Field("directionSource", directionSource);
    schema.Field("firstMesh", firstMesh);
    schema.Field("secondMesh", secondMesh);
    schema.Field("fogDuringRefraction", fogDuringRefraction);
    schema.Field("refractsOnLightWater", refractsOnLightWater);
    schema.Field("nearestOnLightWater", nearestOnLightWater);
    schema.Field("shaders", shaders);
    schema.Method("Hide", &WaterSurface::Hide);
    schema.Method("Show", &WaterSurface::Show);
    schema.Method("Deactivate", &WaterSurface::Deactivate);
    schema.Method("UseFirstMesh", &WaterSurface::UseFirstMesh);
    schema.Method("UseSecondMesh", &WaterSurface::UseSecondMesh);
}

// Found on first use, so that Hide, Show and the others work even before Start has run.
Renderer& WaterSurface::GetRenderer() {
    if (!renderer) renderer = GetComponent<Renderer>();
    return *renderer;
}

void WaterSurface::Start() {
    startPosition = GetTransform().GetPosition();
    // Everything the camera sees stands on the sea or above it, so with the sea drawn last of the solid things, the
    // depth of those already drawn spares the frame's costliest pixels wherever they cover it.
    if (GetRenderer().HasMaterial() && GetRenderer().GetSharedMaterial()->GetRenderQueue() == RenderQueue::geometry) {
        // This changes the shared material, and so every object that uses it. A material with a
        // queue other than the geometry one keeps its own.
        GetRenderer().GetSharedMaterial()->SetRenderQueue(surfaceQueue);
    }
    if (isStatic) {
        GetRenderer().GetMaterial()->SetColor(Color::white);
    } else {
        CreateTrigger();
    }
    // A second mesh chosen before Start stays in use.
    isSecondMeshInUse ? UseSecondMesh() : UseFirstMesh();
    // A lost run leaves the sea as it was at the start.
    LevelManager::OnLevelCompleted.Add(this, &WaterSurface::ShowAtStartHeight);
}

// Pairs with the Add in Start; without it the event would call a surface that no longer exists.
void WaterSurface::OnDestroy() { LevelManager::OnLevelCompleted.Remove(this, &WaterSurface::ShowAtStartHeight); }

void WaterSurface::CreateTrigger() {
    GameObject& object = GameObject::Create(std::string(triggerName));
    // Inactive until the box is complete, so that physics never meets a collider with default size
    // or one that is not yet a trigger.
    object.SetActive(false);
    // A sibling of the surface, not a child, so it does not follow the surface's move in every
    // frame. The parent is set first because the position after it is a world position.
    object.GetTransform().SetParent(GetTransform().GetParent());
    const Vector3 at = GetTransform().GetPosition();
    object.GetTransform().SetPosition({at.x, at.y, triggerStartDepth});
    object.SetLayer(GetGameObject().GetLayer());
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.center = triggerCentre;
    box.size = triggerSize;
    box.isTrigger = true;
    object.SetActive(true);
    trigger = object.GetTransform();
}

void WaterSurface::Hide() {
    GetRenderer().SetEnabled(false);
    // Disabling also runs OnDisable, which frees the refraction, and stops Update, whose quality
    // check could turn the renderer on again.
    SetEnabled(false);
    if (trigger) trigger->GetGameObject().SetActive(false);
}

// The offset counts from the height at Start and not from the present one, so repeated calls do
// not add up: from a start of 0.5, Show(-2) gives -1.5 however often it is called. A static
// surface keeps its place and is only switched on.
void WaterSurface::Show(float heightOffset) {
    if (!isStatic) {
        const Vector3 at = GetTransform().GetPosition();
        GetTransform().SetPosition({at.x, startPosition.y + heightOffset, at.z});
    }
    // The trigger takes the same height as the surface but keeps its own z, which moves in larger
    // steps.
    if (trigger) {
        const Vector3 at = trigger->GetPosition();
        trigger->SetPosition({at.x, startPosition.y + heightOffset, at.z});
        trigger->GetGameObject().SetActive(true);
    }
    GetRenderer().SetEnabled(true);
    SetEnabled(true);
}

// Does nothing for a static surface or when no mesh is set, so the present mesh stays.
void WaterSurface::UseFirstMesh() {
    if (isStatic || !firstMesh) return;
    if (const Ref<MeshRenderer> mesh = GetComponent<MeshRenderer>()) mesh->SetSharedMesh(firstMesh);
}

void WaterSurface::UseSecondMesh() {
    if (isStatic || !secondMesh) return;
    if (const Ref<MeshRenderer> mesh = GetComponent<MeshRenderer>()) mesh->SetSharedMesh(secondMesh);
    isSecondMeshInUse = true;
}

// Runs every frame, so a change of quality takes effect at once. Level 0 hides the renderer while
// the component goes on updating, which is how a later level 1 or 2 can show it again. Other
// levels, or no preset, leave the renderer as it is.
void WaterSurface::ApplyQuality() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    if (!preset) return;
    if (preset->waterLevel == 0) GetRenderer().SetEnabled(false);
    if (preset->waterLevel == 1 || preset->waterLevel == 2) GetRenderer().SetEnabled(true);
}

void WaterSurface::Update() {
    ApplyQuality();
    // In mode 0 the waves go to the alternate renderer's material, if there is one, though the
    // object that moves is still this one.
    Renderer& source = mode == 0 && alternateRenderer ? *alternateRenderer : GetRenderer();
    if (!source.HasMaterial()) return;
    UpdateWaves(*source.GetSharedMaterial());
}

void WaterSurface::UpdateWaves(Material& material) {
    const float scale = material.GetFloat(waveScaleProperty);
    // These are the tilings of the two wave layers, x and y for the first, z and w for the second.
    // ChooseSampling reads them back from the material.
    const Vector4 scales = waveSpeed * scale;
    Vector4 offset = waveBaseOffset;
    if (const Ref<Camera> camera = Camera::GetMain()) {
        const float cameraZ = camera->GetTransform().GetPosition().z;
        if (!isStatic) {
            const Vector3 at = GetTransform().GetPosition();
            // Only z follows the camera; x and the height stay as Show or the scene left them.
            GetTransform().SetPosition({at.x, at.y, cameraZ + surfaceAhead});
            // The trigger moves in jumps, so the collider is not shifted every frame. With the
            // camera at 0 it is put at 52, and moves again once the camera passes 102. Its box,
            // 200 long at a scale of 1, then still reaches to 152.
            if (trigger && cameraZ > trigger->GetPosition().z + triggerLead) {
                trigger->SetPosition({at.x, at.y, cameraZ + surfaceAhead + triggerLead});
            }
            // The surface travels with the camera, so the pattern is shifted against that by a
            // fifth of the distance. At a camera z of 100 and a scale of 0.05 the shift is 100 *
            // 0.05 * 0.2 = 1, one whole tile.
            offset = offset - Vector4{0, cameraZ * scales.y, 0, cameraZ * scales.w} * waveDrift;
        }
        material.SetVector(waveScalesProperty, scales);
    } else {
        // Without a camera the layers get fixed proportions of the material's scale, waveSpeed is
        // not used, and neither surface nor trigger moves.
        material.SetVector(waveScalesProperty, {scale, scale, 0.4f * scale, 0.45f * scale});
    }
    material.SetVector(waveOffsetProperty, WrapOffset(offset));
    // The cast makes this a division of floats; two whole numbers would lose the fraction.
    material.SetFloat(aspectProperty, static_cast<float>(Screen::GetWidth()) / Screen::GetHeight());
    // The source's forward is reversed, to point back against it, and then turned by the surface's
    // rotation. With no source and no rotation the result is (0, 0, -1).
    const Vector3 direction =
        GetTransform().GetRotation() * -(directionSource ? directionSource->GetForward() : Vector3::forward);
    material.SetVector(directionProperty, {direction.x, direction.y, direction.z, 0});
}

// Brings each part into -0.5 to 0.5, so 1.75 becomes -0.25. Whole tiles make no difference to a
// repeating texture, while an offset that grew with the camera's distance would lose its fine
// steps in a float.
Vector4 WaterSurface::WrapOffset(Vector4 offset) {
    const auto wrap = [](float value) { return static_cast<float>(std::remainder(static_cast<double>(value), 1.0)); };
    return {wrap(offset.x), wrap(offset.y), wrap(offset.z), wrap(offset.w)};
}

// A preset's size is taken as it is and overrides the field; the clamp to 8..2048 applies to the
// field alone.
int WaterSurface::GetTextureSize() const {
    if (const QualityPreset* preset = QualityManager::GetCurrentPreset()) return preset->waterTextureSize;
    return Mathf::Clamp(textureSize, smallestTexture, largestTexture);
}

// Returns the hidden camera that belongs to this viewer, and before that makes sure, from mode 2
// on, that the texture has the wanted size. A camera already made for the viewer is reused while
// it exists.
Camera& WaterSurface::CreateWaterObjects(const Camera& viewer) {
    const int size = GetTextureSize();
    if (mode >= 2 && (!refractionTexture || refractionTextureSize != size)) {
        // The old texture's memory is given back before its replacement is made.
        if (refractionTexture) refractionTexture->Release();
        const float aspect = static_cast<float>(Screen::GetWidth()) / Screen::GetHeight();
        // The size is the height, and the width follows the screen: 512 on a 1920 by 1080 screen
        // gives 910 by 512.
        refractionTexture = std::make_shared<RenderTexture>(Mathf::RoundToInt(size * aspect), size, 16);
        refractionTexture->SetName(Text::Format("WaterRefraction{}", GetId().slot));
        refractionTexture->wrapMode = TextureWrapMode::Clamp;
        refractionTextureSize = size;
    }
    const auto found = std::ranges::find(refractionCameras, Ref<Camera>(viewer), &CameraPair::viewer);
    if (found != refractionCameras.end() && found->refraction) return *found->refraction;

    GameObject& object =
        GameObject::Create(Text::Format("WaterRefractionCamera{}for{}", GetId().slot, viewer.GetId().slot));
    Camera& refraction = object.AddComponent<Camera>();
    // Disabled, so it draws only when RenderRefraction calls Render and never as a camera of the
    // scene.
    refraction.SetEnabled(false);
    object.GetTransform().SetPosition(GetTransform().GetPosition());
    object.GetTransform().SetRotation(GetTransform().GetRotation());
    refractionCameras.push_back({viewer, refraction});
    return refraction;
}

void WaterSurface::CopyCameraSettings(Camera& from, Camera& to) {
    // This sets the viewing camera as well as the refraction camera to clear to a plain colour.
    from.clearFlags = to.clearFlags = CameraClearFlags::SolidColor;
    // Where nothing lies below, the water shows its own colour.
    to.backgroundColor = {from.backgroundColor.r, from.backgroundColor.g, from.backgroundColor.b, 0};
    to.farClipPlane = from.farClipPlane;
    to.nearClipPlane = from.nearClipPlane;
    to.orthographic = from.orthographic;
    to.fieldOfView = from.fieldOfView;
    to.SetAspect(from.GetAspect());
    to.orthographicSize = from.orthographicSize;
}

// The limit belongs to the shader and not to a material, so it holds for everything drawn with
// these shaders until it is set again.
void WaterSurface::SetShaderLod(int level) const {
    for (const Shared<Shader>& shader : shaders) {
        if (shader) shader->maximumLOD = level;
    }
}

void WaterSurface::RenderRefraction() {
    const Ref<Camera> current = Camera::GetCurrent();
    // The last test stops recursion: the Render call below may draw objects that lead back here
    // while the first call is still at work.
    if (!IsEnabled() || !GetRenderer().IsEnabled() || !GetRenderer().HasMaterial() || !current || isInsideRender) {
        return;
    }
    // Forgetting also clears the texture and keyword left from a higher quality level, so the
    // shader does not go on with an old picture.
    if (IsRefractionLeftOut()) return ForgetRefraction();
    isInsideRender = true;
    Camera& refraction = CreateWaterObjects(*current);
    CopyCameraSettings(*current, refraction);
    const Shared<Material> material = GetRenderer().GetSharedMaterial();
    if (mode >= 2) {
        // Must come before the plane is computed, since CameraSpacePlane reads this camera's view
        // matrix.
        refraction.SetWorldToCameraMatrix(current->GetWorldToCameraMatrix());
        // The side of -1 turns the plane's normal downwards, so what lies below the surface is
        // kept and what stands above it is cut away.
        const Vector4 plane = CameraSpacePlane(refraction, GetTransform().GetPosition(), GetTransform().GetUp(), -1);
        // Built from the viewing camera's own projection every time, so the tilt of the near plane
        // does not build up from frame to frame.
        refraction.SetProjectionMatrix(MakeObliqueProjection(current->GetProjectionMatrix(), plane));
        // The water's layer is taken out whatever refractionLayers says, so the surface never
        // appears in its own refraction.
        refraction.cullingMask = refractionLayers & ~LayerMask::Of(waterLayer);
        refraction.targetTexture = refractionTexture;
        refraction.GetTransform().SetPosition(current->GetTransform().GetPosition());
        refraction.GetTransform().SetRotation(current->GetTransform().GetRotation());

        // The fog of the scene comes back afterwards, whatever the refraction wanted.
        const bool sceneFog = RenderSettings::fog;
        if (fogDuringRefraction) RenderSettings::fog = true;
        const QualityPreset* preset = QualityManager::GetCurrentPreset();
        // With a preset limit of 600 the refraction is drawn at 500, and adding the cut back below
        // restores 600.
        const int level = (preset ? preset->maximumLod : defaultMaximumLod) - refractionLodCut;
        SetShaderLod(level);
        refraction.Render();
        // Fog and shader detail are global, so both must be put back before the viewing camera
        // goes on drawing.
        RenderSettings::fog = sceneFog;
        SetShaderLod(level + refractionLodCut);
        // The lighter sea takes the nearest of its texels, each about two pixels a side, bent by the waves anyway.
        const bool isLight = preset && preset->waterLevel == QualityPreset::lightWaterLevel;
        refractionTexture->filterMode = isLight ? FilterMode::Point : FilterMode::Bilinear;
        material->SetTexture(refractionProperty, refractionTexture);
        // The keyword goes with the texture: they are set together here and removed together in
        // ForgetRefraction.
        material->EnableKeyword(refractionKeyword);
    }
    isInsideRender = false;
}

// Returns the plane in view space as its normal and a distance, so that its product with a point
// is 0 on the plane and positive on the kept side. For a camera 10 above the water, looking
// straight down with no offset and a side of -1, this is (0, 0, -1, -10), and a point 2 below the
// surface gives 12 - 10 = 2.
Vector4 WaterSurface::CameraSpacePlane(const Camera& camera, Vector3 point, Vector3 normal, float side) const {
    const Matrix4x4 view = camera.GetWorldToCameraMatrix();
    // The offset runs along the unreversed normal, so with a side of -1 a positive value also
    // keeps a thin strip above the surface and avoids a gap at the waterline.
    const Vector3 onPlane = view.MultiplyPoint3x4(point + normal * clipPlaneOffset);
    const Vector3 facing = view.MultiplyVector(normal).Normalized() * side;
    return {facing.x, facing.y, facing.z, -Vector3::Dot(onPlane, facing)};
}

// Replaces the near plane of a projection by the given view-space plane, so that clipping against
// it costs no extra work. The matrix is passed by value, so the caller's stays as it was.
Matrix4x4 WaterSurface::MakeObliqueProjection(Matrix4x4 projection, Vector4 plane) {
    const auto sign = [](float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; };
    // The corner of the far plane that lies furthest to the plane's positive side, brought back
    // into view space.
    const Vector4 corner = projection.Inverse() * Vector4{sign(plane.x), sign(plane.y), 1, 1};
    // Scaled so that the product with that corner is 2. After the fourth row, which gives 1 there,
    // is subtracted, the corner's depth is 1, and the far plane still passes through it.
    const Vector4 scaled = plane * (2 / Vector4::Dot(plane, corner));
    for (int column = 0; column < 4; ++column) {
        const float planeValue = column == 0 ? scaled.x : column == 1 ? scaled.y : column == 2 ? scaled.z : scaled.w;
        // The near plane is the sum of the third and fourth rows, so subtracting the fourth makes
        // that sum the wanted plane.
        projection(2, column) = planeValue - projection(3, column);
    }
    return projection;
}

// The pictures are shared, perhaps with a sea that another camera shows towards its horizon, so the choice is the
// material's.
void WaterSurface::ChooseSampling() {
    const Ref<Camera> camera = Camera::GetCurrent();
    const Shared<Material> material = GetRenderer().HasMaterial() ? GetRenderer().GetSharedMaterial() : nullptr;
    if (!camera || !material) return;
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    const bool isLight = preset && preset->waterLevel == QualityPreset::lightWaterLevel;
    const Vector4 scales = material->GetVector(waveScalesProperty);
    // The first layer of waves is the main picture's, the second the crests' (the only one the lighter sea reads).
    ChooseSampling(*camera, *material, Material::mainTextureProperty, isLight ? Vector2{scales.x, scales.y} : Vector2{},
                   nearestOnLightWater);
    // On other than the light level the tiling is passed as zero, which turns full-size sampling
    // off for both pictures.
    ChooseSampling(*camera, *material, crestProperty, isLight ? Vector2{scales.z, scales.w} : Vector2{}, false);
}

void WaterSurface::ChooseSampling(const Camera& camera, Material& material, std::string_view texture,
                                  Vector2 tilesPerUnit, bool isNearest) const {
    const Shared<Texture> picture = material.GetTexture(texture);
    if (!picture) return;
    // The longer side times the larger tiling is the densest case: 512 texels at 0.05 tiles a unit
    // make 25.6 texels a unit.
    const float texelsPerUnit = std::max(picture->GetWidth(), picture->GetHeight()) *
                                std::max(std::abs(tilesPerUnit.x), std::abs(tilesPerUnit.y));
    const bool isFullSize =
        texelsPerUnit > 0 && IsSurfaceNeverDrawnSmaller(camera, GetTransform().GetPosition().y, texelsPerUnit);
    // Written on every call, also as 0, so a choice made for one camera does not linger for the
    // next that draws with this material.
    material.SetFloat(FullSizePropertyOf(texture), !isFullSize ? 0 : isNearest ? fullSizeNearest : fullSizeBilinear);
}

// Without a preset the refraction is drawn, whatever refractsOnLightWater says.
bool WaterSurface::IsRefractionLeftOut() const {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    return !refractsOnLightWater && preset && preset->waterLevel == QualityPreset::lightWaterLevel;
}

void WaterSurface::ForgetRefraction() {
    // Uses the cached renderer and looks none up, since this also runs while the object is being
    // disabled; if none was ever found, no material was changed either.
    if (renderer && renderer->HasMaterial()) {
        renderer->GetSharedMaterial()->SetTexture(refractionProperty, nullptr);
        renderer->GetSharedMaterial()->DisableKeyword(refractionKeyword);
    }
    if (refractionTexture) refractionTexture->Release();
    // The null pointer makes CreateWaterObjects allocate a new texture when the refraction is next
    // wanted.
    refractionTexture = nullptr;
    refractionTextureSize = 0;
}

void WaterSurface::OnDisable() {
    ForgetRefraction();
    for (const CameraPair& pair : refractionCameras) {
        // The cameras are separate objects of the scene, not children of the surface, so they
        // would outlive it if not destroyed here. A camera that has already gone is skipped.
        if (pair.refraction) DestroyImmediate(pair.refraction->GetGameObject());
    }
    refractionCameras.clear();
}
