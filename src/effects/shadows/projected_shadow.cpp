#include "effects/shadows/projected_shadow.h"

#include "effects/shadows/casts_no_shadow.h"
#include "foundation/display/quality_manager.h"
#include "foundation/game_state.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/gizmos.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/render_settings.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(ProjectedShadow);

namespace {

constexpr int smallestTexture = 2;
constexpr int largestTexture = 1024;
// The projector draws from this many distance steps before the gameplay camera reaches it to this many after.
constexpr int stepsBefore = 20;
constexpr int stepsAfter = 10;
constexpr std::string_view shadowMatrixProperty = "shadowMatrix";
/// A receiver's shader that declares it lays the shade on by itself while its material has the keyword.
constexpr std::string_view ownShadowProperty = "shadowTexture";
constexpr std::string_view ownShadowKeyword = "SHADOWED";

enum BlurPass { Across, Down };

Matrix4x4 Scaling(Vector3 scale) { return Matrix4x4::TRS(Vector3::zero, Quaternion::identity, scale); }
Matrix4x4 Translation(Vector3 offset) { return Matrix4x4::TRS(offset, Quaternion::identity, Vector3::one); }

Matrix4x4 PlacementOf(const Transform& transform) {
    return Matrix4x4::TRS(transform.GetPosition(), transform.GetRotation(), transform.GetLossyScale());
}

/// The blur is soft enough to be worked out at half the detail of what the casters draw, and the receivers read it
/// filtered, so each of its samples costs a quarter as much.
int BlurredSide(int side) { return std::max(side / 2, smallestTexture); }

void MakeSquareTexture(Shared<RenderTexture>& texture, int side, int depthBits) {
    if (texture && texture->GetWidth() == side) return;
    if (texture) texture->Release();
    texture = std::make_shared<RenderTexture>(side, side, depthBits);
    texture->wrapMode = TextureWrapMode::Clamp;
}

}  // namespace

void ProjectedShadow::Describe(Schema& schema) {
    schema.Field("mainLight", mainLight);
    schema.Field("followLight", followLight);
    schema.Field("casterRoots", casterRoots);
    schema.Field("receivers", receivers);
    schema.Field("placeholders", placeholders);
    schema.Field("casterShader", casterShader).Required();
    schema.Field("receiverMaskShader", receiverMaskShader).Required();
    schema.Field("receiverShadowShader", receiverShadowShader).Required();
    schema.Field("blurShader", blurShader).Required();
    schema.Field("alwaysVisible", alwaysVisible);
    schema.Field("shadowColour", shadowColour);
    schema.Field("falloffTexture", falloffTexture);
    schema.Field("textureSize", textureSize);
    schema.Field("falloffDistance", falloffDistance);
    schema.Field("blurSize", blurSize);
    schema.Field("dynamic", dynamic);
    schema.Method("FindShadowCasters", &ProjectedShadow::FindShadowCasters);
    schema.Method("MainLightOrientation", &ProjectedShadow::MainLightOrientation);
    schema.Method("SetAmbientColorAsShadow", &ProjectedShadow::SetAmbientColorAsShadow);
    schema.Method("RequestRender", &ProjectedShadow::RequestRender);
    schema.Method("ClearRequest", &ProjectedShadow::ClearRequest);
}

int ProjectedShadow::GetTextureSize() const { return Mathf::Clamp(textureSize, smallestTexture, largestTexture); }

void ProjectedShadow::Start() {
    if (const QualityPreset* preset = QualityManager::GetCurrentPreset()) {
        if (!preset->projectedShadows) return Destroy(GetGameObject());
        textureSize = preset->shadowTextureSize;
    }
    FindShadowCasters();
    UpdateScreenDepth();
    for (const Ref<GameObject>& placeholder : placeholders) {
        if (!placeholder) continue;
        if (const Ref<Renderer> renderer = placeholder->GetComponent<Renderer>()) {
            renderer->SetEnabled(renderer->IsEnabled() && placeholder->IsActiveSelf());
        }
        placeholder->SetActive(!dynamic);
    }
    SetEnabled(dynamic);
    UpdateMatrices();
    matricesComputed = true;
}

void ProjectedShadow::EnsureMaterials() {
    const auto make = [](Shared<Material>& material, const Shared<Shader>& shader, BlendMode blend) {
        if (!material) material = std::make_shared<Material>(shader, blend);
    };
    make(casterMaterial, casterShader, BlendMode::Opaque);
    make(receiverMaskMaterial, receiverMaskShader, BlendMode::Opaque);
    make(receiverShadowMaterial, receiverShadowShader, BlendMode::Multiply);
    make(blurMaterial, blurShader, BlendMode::Opaque);
    casterMaterial->SetMainTexture(falloffTexture);
    receiverMaskMaterial->SetMainTexture(falloffTexture);
}

// Casters and receivers share one material of each kind, which the frame's matrices are written to.
void ProjectedShadow::FindShadowCasters() {
    EnsureMaterials();
    if (!casterRoots.empty()) {
        casterEntries.clear();
        for (const Ref<GameObject>& root : casterRoots) {
            if (!root) continue;
            for (const Ref<MeshRenderer>& renderer :
                 root->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
                if (!renderer->GetSharedMesh() || renderer->GetComponent<CastsNoShadow>()) continue;
                casterEntries.push_back({renderer, casterMaterial, nullptr});
            }
        }
    }
    if (!receivers.empty()) {
        receiverEntries.clear();
        for (const Ref<MeshRenderer>& renderer : receivers) {
            if (renderer) receiverEntries.push_back({renderer, receiverMaskMaterial, receiverShadowMaterial});
        }
    }
}

void ProjectedShadow::MainLightOrientation() {
    if (mainLight) GetTransform().SetRotation(mainLight->GetRotation());
}

void ProjectedShadow::SetAmbientColorAsShadow() { shadowColour = RenderSettings::ambientLight; }

void ProjectedShadow::RequestRender() {
    SetEnabled(true);
    renderRequested = true;
}

void ProjectedShadow::UpdateScreenDepth() {
    if (GameCamera::Instance) screenDepth = GameCamera::Instance->ScaleToPixels(GetTransform().GetPosition().z);
}

bool ProjectedShadow::IsVisible() const {
    if (alwaysVisible) return true;
    if (GameCamera::Instance) {
        const int steps = GameCamera::Instance->distanceStep - screenDepth;
        if (steps < -stepsBefore || steps > stepsAfter) return false;
    }
    return !matricesComputed || dynamic || renderRequested;
}

void ProjectedShadow::EnsureTextures() {
    const int side = GetTextureSize();
    const bool isNew = !shadowTexture || shadowTexture->GetWidth() != side;
    MakeSquareTexture(shadowTexture, side, 16);
    MakeSquareTexture(blurredTexture, BlurredSide(side), 0);
    if (isNew) GetComponent<Camera>()->targetTexture = shadowTexture;
}

void ProjectedShadow::UpdateMatrices() {
    Camera& projector = *GetComponent<Camera>();
    projector.SetEnabled(false);
    projector.SetAspect(1);
    projector.clearFlags = CameraClearFlags::SolidColor;
    projector.backgroundColor = Color::clear;
    projector.cullingMask = LayerMask::Of(GameState::GetLayer2());

    const float size = projector.orthographicSize;
    const Matrix4x4 projection =
        projector.orthographic
            ? Matrix4x4::Ortho(-size, size, -size, size, projector.nearClipPlane, projector.farClipPlane)
            : Matrix4x4::Perspective(projector.fieldOfView, 1, projector.nearClipPlane, projector.farClipPlane);
    const Transform& own = GetTransform();
    const Matrix4x4 view = Matrix4x4::TRS(own.GetPosition(), own.GetRotation(), own.GetLossyScale()).Inverse();
    // Clip space, halved and moved to 0..1, from a view that looks along -z.
    shadowMatrix = Translation({0.5f, 0.5f, 0}) * projection * Scaling({1, 1, -1}) * Scaling({0.5f, 0.5f, 1}) * view;
    if (!falloffTexture) return;
    Matrix4x4 depthOnly;
    for (int column = 0; column < 4; ++column) depthOnly(0, column) = column == 2 ? 1 : 0;
    falloffMatrix = depthOnly * Scaling(Vector3::one / falloffDistance) *
                    Translation(Vector3::one * -projector.nearClipPlane) * view;
}

void ProjectedShadow::LateUpdate() {
    RenderShadow();
    DrawReceivers();
}

void ProjectedShadow::RenderShadow() {
    if (!IsVisible()) return;
    if (dynamic || !matricesComputed) {
        UpdateMatrices();
        matricesComputed = true;
    }
    // A frame that is played but not drawn would throw the shadow away unseen, and on a host that has fallen behind
    // that is most frames; the next one that is drawn renders it afresh.
    if (Graphics::IsPictureSkipped()) return;
    EnsureTextures();
    const int casterLayer = GameState::GetLayer2();
    const Ref<Camera> projector = GetComponent<Camera>();
    casterMaterial->SetMatrix("falloffMatrix", falloffMatrix);
    // Casters lie along the whole level, and the projector sees only the stretch round the camera.
    const Frustum inView = GeometryUtility::CalculateFrustumPlanes(*projector);
    for (const List<ShadowEntry>* entries : {&casterEntries, &receiverEntries}) {
        for (const ShadowEntry& entry : *entries) {
            if (!entry.renderer || !entry.renderer->GetGameObject().IsActiveInHierarchy()) continue;
            if (!GeometryUtility::TestPlanesAABB(inView, entry.renderer->GetBounds())) continue;
            Graphics::DrawMesh(entry.renderer->GetSharedMesh(), PlacementOf(entry.renderer->GetTransform()),
                               entry.firstMaterial, casterLayer, projector);
        }
    }
    projector->Render();
    if (followLight) MainLightOrientation();
}

void ProjectedShadow::OnRenderImage(RenderTexture& source, RenderTexture*) {
    const int side = GetTextureSize();
    const float step = blurSize / side;
    blurMaterial->SetFloat("stepAcross", step);
    blurMaterial->SetFloat("stepDown", step);
    blurMaterial->SetFloat("stepTwo", 2 * step);
    blurMaterial->SetFloat("stepThree", 3 * step);
    blurMaterial->SetColor(Color{1, 1, 1, 1} - shadowColour);
    // The steps stay in the casters' texels, so the blur keeps its width; the first pass averages each two by two.
    const Shared<RenderTexture> halfway = RenderTexture::GetTemporary(BlurredSide(side), BlurredSide(side));
    Graphics::Blit(source, halfway.get(), *blurMaterial, Across);
    Graphics::Blit(*halfway, blurredTexture.get(), *blurMaterial, Down);
    // The projector's own texture keeps what it drew; the receivers read only the blurred copy.
    RenderTexture::ReleaseTemporary(halfway);
    renderedOnce = true;
}

// A receiver whose own shader can lay the shade on, as the sea's can, is given the blurred texture rather than drawn
// a second time all over with the darkening material: on a software renderer that pass costs a tenth of a frame.
void ProjectedShadow::DrawReceivers() {
    const bool isShown = IsVisible() && renderedOnce;
    const int receiverLayer = GameState::GetLayer3();
    receiverShadowMaterial->SetMatrix(shadowMatrixProperty, shadowMatrix);
    receiverShadowMaterial->SetMainTexture(blurredTexture);
    for (const ShadowEntry& entry : receiverEntries) {
        if (!entry.renderer) continue;
        const bool isActive = isShown && entry.renderer->GetGameObject().IsActiveInHierarchy();
        if (const Shared<Material> own = entry.renderer->GetSharedMaterial(); LaysShadowItself(own.get())) {
            LayShadowOn(own, isActive);
        } else if (isActive) {
            Graphics::DrawMesh(entry.renderer->GetSharedMesh(), PlacementOf(entry.renderer->GetTransform()),
                               entry.secondMaterial, receiverLayer);
        }
    }
}

bool ProjectedShadow::LaysShadowItself(const Material* material) {
    return material && material->shader && material->shader->HasUniform(ownShadowProperty);
}

void ProjectedShadow::LayShadowOn(const Shared<Material>& material, bool isOn) {
    if (!isOn) return material->DisableKeyword(ownShadowKeyword);
    material->SetMatrix(shadowMatrixProperty, shadowMatrix);
    material->SetTexture(ownShadowProperty, blurredTexture);
    material->EnableKeyword(ownShadowKeyword);
    if (!selfShaded.Contains(material)) selfShaded.push_back(material);
}

void ProjectedShadow::OnDrawGizmos() {
    const Ref<Camera> projector = GetComponent<Camera>();
    projector->SetAspect(1);
    Gizmos::matrix = Matrix4x4::TRS(GetTransform().GetPosition(), GetTransform().GetRotation(), Vector3::one);
    Gizmos::color = Color::yellow;
    Gizmos::DrawFrustum(Vector3::zero, projector->fieldOfView, projector->farClipPlane, projector->nearClipPlane, 1);
    Gizmos::color = Color::red;
    Gizmos::DrawFrustum(Vector3::zero, projector->fieldOfView, projector->nearClipPlane + falloffDistance,
                        projector->nearClipPlane, 1);
    Gizmos::matrix = Matrix4x4{};
}

void ProjectedShadow::OnDestroy() {
    // The receivers may be gone already, but their materials may serve another scene.
    for (const Shared<Material>& material : std::exchange(selfShaded, {})) {
        material->DisableKeyword(ownShadowKeyword);
        material->SetTexture(ownShadowProperty, nullptr);
    }
    for (Shared<RenderTexture>* texture : {&shadowTexture, &blurredTexture}) {
        if (*texture) (*texture)->Release();
        *texture = nullptr;
    }
    blurMaterial = casterMaterial = receiverMaskMaterial = receiverShadowMaterial = nullptr;
}
