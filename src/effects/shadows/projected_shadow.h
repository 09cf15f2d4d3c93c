#pragma once

#include "platform/graphics/image_effect.h"
#include "platform/math/matrix4x4.h"
#include "platform/scripting.h"

class Camera;
class Material;
class MeshRenderer;
class Shader;
class Texture;

/// Soft shadows of chosen objects on chosen surfaces, without shadow maps. It sits beside a camera that looks along
/// the light: the casters are drawn for that camera alone into a small square texture, which is blurred and then
/// laid on every receiver through a second, darkening pass. Casters fade with their distance from the projector.
/// A projector that is not dynamic shows baked placeholders instead, and draws only on request.
class ProjectedShadow : public ImageEffect {
public:
    /// What a caster or a receiver is drawn with.
    struct ShadowEntry {
        Ref<MeshRenderer> renderer;
        /// The caster's, or the receiver's mask in the shadow texture.
        Shared<Material> firstMaterial;
        /// Only receivers have it: it lays the shadow on them.
        Shared<Material> secondMaterial;
    };

    void Describe(Schema& schema) override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;
    bool LeavesTarget() const override { return true; }

    void FindShadowCasters();
    /// Turns the projector as the main light is turned.
    void MainLightOrientation();
    void SetAmbientColorAsShadow();
    /// A projector that is not dynamic draws while it is in view, until ClearRequest.
    void RequestRender();
    void ClearRequest() { renderRequested = false; }
    void UpdateScreenDepth();
    bool IsVisible() const;

    const List<ShadowEntry>& GetCasters() const { return casterEntries; }
    const List<ShadowEntry>& GetReceivers() const { return receiverEntries; }
    const Shared<RenderTexture>& GetShadowTexture() const { return shadowTexture; }
    const Shared<RenderTexture>& GetBlurredTexture() const { return blurredTexture; }
    const Shared<Material>& GetBlurMaterial() const { return blurMaterial; }
    const Matrix4x4& GetShadowMatrix() const { return shadowMatrix; }
    const Matrix4x4& GetFalloffMatrix() const { return falloffMatrix; }
    int GetTextureSize() const;
    void OnDrawGizmos() override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void EnsureMaterials();
    void EnsureTextures();
    void UpdateMatrices();
    void RenderShadow();
    void DrawReceivers();
    static bool LaysShadowItself(const Material* material);
    void LayShadowOn(const Shared<Material>& material, bool isOn);

    Ref<Transform> mainLight;
    bool followLight = false;
    /// Every mesh below them casts, inactive ones too, unless it is marked CastsNoShadow. A caster casts whether or
    /// not its renderer is on, so that a plainer stand-in that no camera shows may cast for what it stands in for.
    List<Ref<GameObject>> casterRoots;
    List<Ref<MeshRenderer>> receivers;
    /// Baked shadows, shown while the projector is not dynamic.
    List<Ref<GameObject>> placeholders;
    Shared<Shader> casterShader;
    Shared<Shader> receiverMaskShader;
    Shared<Shader> receiverShadowShader;
    Shared<Shader> blurShader;
    bool alwaysVisible = false;
    Color shadowColour{0.3f, 0.3f, 0.3f, 1};
    /// Sampled across by the distance beyond the near plane over `falloffDistance`: white casts fully.
    Shared<Texture> falloffTexture;
    /// Pixels on each side, from 2 to 1024.
    int textureSize = 128;
    float falloffDistance = 10;
    /// Texels.
    float blurSize = 1;
    bool dynamic = false;

    Shared<Material> blurMaterial;
    Shared<Material> casterMaterial;
    Shared<Material> receiverMaskMaterial;
    Shared<Material> receiverShadowMaterial;
    Shared<RenderTexture> blurredTexture;
    Shared<RenderTexture> shadowTexture;
    List<ShadowEntry> casterEntries;
    List<ShadowEntry> receiverEntries;
    /// The receivers' own materials that were given the shade, to take it back from.
    List<Shared<Material>> selfShaded;
    Matrix4x4 shadowMatrix;
    Matrix4x4 falloffMatrix;
    bool matricesComputed = false;
    bool renderRequested = false;
    /// Along the level, in the gameplay camera's distance steps.
    int screenDepth = 0;
    bool renderedOnce = false;
};
