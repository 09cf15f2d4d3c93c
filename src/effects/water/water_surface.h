#pragma once

#include "platform/math/matrix4x4.h"
#include "platform/scripting.h"

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class RenderTexture;
class Shader;

/// The water of a level. Its shader shows what lies below the surface, drawn by a hidden camera whose near plane is
/// bent onto the water, under waves that the camera's progress along the level moves rather than time. The surface
/// travels with the camera, and a long trigger for falling debris leapfrogs ahead of it. The device's preset decides
/// whether the water is drawn, how large its texture is and how much detail the shaders spend below it. Static water,
/// as behind the menus, keeps still.
class WaterSurface : public Script {
public:
    // The water shader's values.
    static constexpr std::string_view waveScaleProperty = "waveScale";
    static constexpr std::string_view waveScalesProperty = "waveScales";
    static constexpr std::string_view waveOffsetProperty = "waveOffset";
    static constexpr std::string_view aspectProperty = "aspect";
    static constexpr std::string_view directionProperty = "waveDirection";
    static constexpr std::string_view refractionProperty = "refractionTexture";
    static constexpr std::string_view crestProperty = "crestTexture";
    static constexpr std::string_view refractionKeyword = "REFRACTION";
    static constexpr std::string_view triggerName = "WaterTrigger";

    void Describe(Schema& schema) override;

    void Hide();
    void Show(float heightOffset);
    void ShowAtStartHeight() { Show(0); }
    void Deactivate() { GetGameObject().SetActive(false); }
    void UseFirstMesh();
    void UseSecondMesh();

    /// The plane (x, y, z, w) with x y z x + w = 0 in the camera's view space: `side` 1 keeps what `normal` points to.
    Vector4 CameraSpacePlane(const Camera& camera, Vector3 point, Vector3 normal, float side) const;
    /// Bends the near plane of the projection onto `plane`, which is in view space.
    static Matrix4x4 MakeObliqueProjection(Matrix4x4 projection, Vector4 plane);
    /// IEEE 754 remainder by 1: what is left after the nearest whole number, ties to even.
    static Vector4 WrapOffset(Vector4 offset);

    Ref<Transform> GetTrigger() const { return trigger; }
    const Shared<RenderTexture>& GetRefractionTexture() const { return refractionTexture; }
    int GetRefractionCameraCount() const { return refractionCameras.Count(); }

    void OnWillRenderObject() override {
        ChooseSampling();
        RenderRefraction();
    }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct CameraPair {
        Ref<Camera> viewer;
        Ref<Camera> refraction;
    };

    Renderer& GetRenderer();
    void CreateTrigger();
    void ApplyQuality();
    void UpdateWaves(Material& material);
    void RenderRefraction();
    /// On the lighter sea, for the camera about to draw it: its own picture and its crests' from their full size
    /// alone wherever that changes nothing on the screen.
    void ChooseSampling();
    void ChooseSampling(const Camera& camera, Material& material, std::string_view texture, Vector2 tilesPerUnit,
                        bool isNearest) const;
    bool IsRefractionLeftOut() const;
    /// The water shader then reads nothing from below, and the texture goes.
    void ForgetRefraction();
    Camera& CreateWaterObjects(const Camera& viewer);
    static void CopyCameraSettings(Camera& from, Camera& to);
    void SetShaderLod(int level) const;
    int GetTextureSize() const;

    static inline bool isInsideRender = false;

    /// Below 2 nothing is drawn below the surface; 0 takes the waves' material from the other renderer.
    int mode = 2;
    /// Pixels high, from 8 to 2048, where no preset gives one.
    int textureSize = 256;
    /// How far above the surface the bent near plane lies.
    float clipPlaneOffset = 0.07f;
    Ref<Renderer> alternateRenderer;
    bool isStatic = false;
    LayerMask refractionLayers = LayerMask::All();
    Vector4 waveBaseOffset;
    /// Times the material's wave scale: the size of the two wave layers in world units, and how fast the camera's
    /// progress moves them.
    Vector4 waveSpeed{1, 1, 1, 1};
    /// Its forward is the way the waves roll.
    Ref<Transform> directionSource;
    Shared<Mesh> firstMesh;
    Shared<Mesh> secondMesh;
    bool fogDuringRefraction = false;
    /// False where what lies below shows only as a thin fringe along the shores, which the lighter sea of a slower
    /// device leaves out: drawn, the refraction would cost a software renderer a fifth of each frame.
    bool refractsOnLightWater = true;
    /// True where the sea's own picture is so smooth, its neighbouring texels a few steps of 255 apart at most, that
    /// the lighter sea may take the nearest of them where it reads the picture from its full size: within two steps
    /// of the blend on the screen, for a software renderer's fewest reads.
    bool nearestOnLightWater = false;
    /// Spend less detail while they draw what lies below.
    List<Shared<Shader>> shaders;

    List<CameraPair> refractionCameras;
    Shared<RenderTexture> refractionTexture;
    int refractionTextureSize = 0;
    Ref<Renderer> renderer;
    Ref<Transform> trigger;
    Vector3 startPosition;
    bool isSecondMeshInUse = false;
};
