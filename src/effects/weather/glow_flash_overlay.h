#pragma once

#include "platform/graphics/camera.h"
#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class Material;
class RenderTexture;
class Shader;

/// Lights the scene with a blurred, tinted flash, as lightning glows through cloud, without reworking the picture of
/// the camera that it sits on: a hidden camera draws the same view small, which is blurred and tinted and laid over
/// the picture by a quad that a camera of its own draws just after. It disables itself between flashes, unless it
/// repeats.
class GlowFlashOverlay : public Script {
public:
    void Describe(Schema& schema) override;

    /// Rumbles, and flashes in its own colour.
    void Thunder();
    void Flash(Color colour, float intensity);
    void SetActive(bool on) { SetEnabled(on || autoRepeat); }
    void ThunderIfDue();

    float GetStrength() const { return strength; }
    const Shared<RenderTexture>& GetGlowTexture() const { return glowTexture; }
    const Shared<Material>& GetBlurMaterial() const { return blurMaterial; }
    Ref<Camera> GetQuadCamera() const { return quadCamera; }

protected:
    void Start() override;
    void OnEnable() override { ShowQuad(true); }
    void OnDisable() override { ShowQuad(false); }
    void Update() override;
    void OnDestroy() override;

private:
    void Setup();
    void CreateCaptureCamera(const Camera& view);
    void CreateQuadCamera(const Camera& view);
    void DrawGlow();
    /// Between flashes the last glow would linger.
    void ShowQuad(bool shown) {
        if (quadCamera) quadCamera->SetEnabled(shown);
    }

    Shared<Shader> tintShader;
    Shared<Shader> quadShader;
    Shared<Shader> blurShader;
    Color flashColour = Color::white;
    float flashIntensity = 0.1f;
    /// The strength over a flash, from 0 to 1.
    AnimationCurve flashCurve = AnimationCurve::Linear(0, 1, 1, 0);
    float flashDuration = 1;
    List<Ref<GameObject>> thunderSounds;
    Vector2 thunderVolumeRange{0.8f, 1.2f};
    Vector2 thunderPitchRange{0.8f, 1};
    bool autoRepeat = false;

    /// The view, then the blur's second pass.
    Shared<RenderTexture> captureTexture;
    /// What the quad shows.
    Shared<RenderTexture> glowTexture;
    Shared<RenderTexture> blurTexture;
    Shared<Material> tintMaterial;
    Shared<Material> quadMaterial;
    Shared<Material> blurMaterial;
    Ref<Camera> captureCamera;
    Ref<Camera> quadCamera;
    float elapsed = 0;
    float strength = 0;
    Color currentColour;
    float currentIntensity = 0;
};

/// The same overlay again, for a second camera of a scene.
class GlowFlashOverlayVariant : public GlowFlashOverlay {};
