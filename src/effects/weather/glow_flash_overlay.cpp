/*
 * Draws a blurred, tinted flash over a camera's picture. Start builds the small textures, the
 * materials and the two helper cameras, and Thunder or Flash sets colour and intensity, winds the
 * clock back and enables the component. While it is enabled, Update advances the clock, reads the
 * curve and has DrawGlow render the view again, blur it and tint it into the texture that the quad
 * shows. Disabling stops both the clock and the quad's camera.
 */
#include "effects/weather/glow_flash_overlay.h"

#include "effects/audio/sound_bank.h"
#include "foundation/display/quality_manager.h"
#include "foundation/display/screen_resolution.h"
#include "foundation/names.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/services/application.h"
#include "platform/services/system_info.h"

VELTRANE_COMPONENT(GlowFlashOverlay);
VELTRANE_COMPONENT(GlowFlashOverlayVariant);

namespace {

// Counted from the start of the last flash, not from its end, since Flash sets the clock to 0.
constexpr float repeatSeconds = 2;
// Divides each side: a 1920 by 1080 screen is worked on at 480 by 270, a sixteenth of the pixels.
constexpr int reduction = 4;

// Pass numbers handed to Blit, so their order has to match the passes in the blur shader.
enum BlurPass { Across, Down };

/// Made again when the working screen has changed size since.
void EnsureTexture(Shared<RenderTexture>& texture, int width, int height, int depthBits) {
    if (texture && texture->GetWidth() == width && texture->GetHeight() == height) return;
    if (texture) texture->Release();
    texture = std::make_shared<RenderTexture>(width, height, depthBits);
}

}  // namespace

void GlowFlashOverlay::Describe(Schema& schema) {
    schema.Field("tintShader", tintShader);
    schema.Field("quadShader", quadShader);
    schema.Field("blurShader", blurShader);
    schema.Field("flashColour", flashColour);
    schema.Field("flashIntensity", flashIntensity);
    schema.Field("flashCurve", flashCurve);
    schema.Field("flashDuration", flashDuration);
    schema.Field("thunderSounds", thunderSounds);
    schema.Field("thunderVolumeRange", thunderVolumeRange);
    schema.Field("thunderPitchRange", thunderPitchRange);
    schema.Field("autoRepeat", autoRepeat);
    schema.Method("Thunder", &GlowFlashOverlay::Thunder);
}

void GlowFlashOverlay::Start() {
    if (!QualityManager::Exists()) Application::SetTargetFrameRate(QualityManager::GetTargetFrameRate());
    if (tintShader && SystemInfo::SupportsImageEffects()) {
        Setup();
    } else {
        // Goes past SetActive, which would keep a repeating overlay enabled.
        SetEnabled(false);
    }
}

void GlowFlashOverlay::Setup() {
    const int width = ScreenResolution::GetWidth() / reduction, height = ScreenResolution::GetHeight() / reduction;
    // Only this texture has a scene drawn into it and needs depth; the other two just receive
    // blits.
    EnsureTexture(captureTexture, width, height, 16);
    EnsureTexture(glowTexture, width, height, 0);
    EnsureTexture(blurTexture, width, height, 0);
    if (!tintMaterial) tintMaterial = std::make_shared<Material>(tintShader);
    if (!blurMaterial) blurMaterial = std::make_shared<Material>(blurShader);
    if (!quadMaterial) quadMaterial = std::make_shared<Material>(quadShader, BlendMode::Additive);

    const Camera& view = *GetComponent<Camera>();
    if (!captureCamera) CreateCaptureCamera(view);
    if (!quadCamera) CreateQuadCamera(view);
}

void GlowFlashOverlay::CreateCaptureCamera(const Camera& view) {
    // The lens, mask and clearing are copied once, here; afterwards only the pose follows the
    // view, through the parent.
    Camera& capture = GameObject::Create("GlowCapture").AddComponent<Camera>();
    capture.orthographic = view.orthographic;
    capture.orthographicSize = view.orthographicSize;
    capture.fieldOfView = view.fieldOfView;
    capture.nearClipPlane = view.nearClipPlane;
    capture.farClipPlane = view.farClipPlane;
    capture.cullingMask = view.cullingMask;
    capture.clearFlags = view.clearFlags;
    capture.backgroundColor = view.backgroundColor;
    // Disabled so that it draws only when DrawGlow calls Render, once per Update.
    capture.SetEnabled(false);
    capture.GetTransform().SetParent(view.GetTransform(), Keep::LocalPose);
    capture.targetTexture = captureTexture;
    captureCamera = capture;
}

// The quad fills the view of an orthographic camera of size 0.5 and aspect 1 that sees nothing else.
void GlowFlashOverlay::CreateQuadCamera(const Camera& view) {
    const int layer = LayerMask::NameToLayer(LayerNames::glowOverlay);
    GameObject& quad = CreatePrimitive(PrimitiveType::Quad);
    quad.SetName(LayerNames::glowOverlay);
    quad.SetLayer(layer);
    Camera& camera = quad.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 0.5f;
    camera.cullingMask = LayerMask::Of(layer);
    // One deeper than the view, so the quad is drawn on top of a finished picture.
    camera.depth = view.depth + 1;
    // A view that has only part of the screen gets its glow there alone.
    camera.rect = view.rect;
    // Clearing would wipe the view's picture, to which the additive quad is to be added.
    camera.clearFlags = CameraClearFlags::Nothing;
    // Camera and quad share one object and so lie at distance 0; the near plane has to be behind
    // the camera for the quad to be in range.
    camera.nearClipPlane = -1;
    camera.farClipPlane = 1;
    camera.SetAspect(1);
    quad.GetTransform().SetParent(view.GetTransform(), Keep::LocalPose);
    quadMaterial->SetMainTexture(glowTexture);
    quad.GetComponent<MeshRenderer>()->SetSharedMaterial(quadMaterial);
    quadCamera = camera;
}

void GlowFlashOverlay::Thunder() {
    if (!thunderSounds.empty()) {
        // The integer Range has to exclude its upper bound here, as Count() is one past the last
        // index.
        const Ref<GameObject> sound = thunderSounds[Random::Range(0, thunderSounds.Count())];
        const float volume = Random::Range(thunderVolumeRange.x, thunderVolumeRange.y);
        const float pitch = Random::Range(thunderPitchRange.x, thunderPitchRange.y);
        SoundBank::GetInstance().PlayClipStealing(sound, volume, pitch);
    }
    Flash(flashColour, flashIntensity);
}

void GlowFlashOverlay::Flash(Color colour, float intensity) {
    currentColour = colour;
    currentIntensity = intensity;
    elapsed = 0;
    SetActive(true);
}

void GlowFlashOverlay::ThunderIfDue() {
    if (elapsed >= repeatSeconds) Thunder();
}

void GlowFlashOverlay::Update() {
    elapsed += Time::GetDeltaTime();
    // The curve runs over a share of the duration: 0.5 s into a flash of 2 s reads it at 0.25.
    strength = elapsed >= 0 ? flashCurve.Evaluate(elapsed / flashDuration) : 0;
    // With autoRepeat this leaves the component enabled, so the clock runs on through the pause
    // until the next thunder is due. Otherwise Update stops being called, and this frame's
    // DrawGlow is the last.
    if (elapsed > flashDuration) SetActive(false);
    if (autoRepeat) ThunderIfDue();
    // Without image effects Setup has not run, yet Flash can still enable the component; there is
    // then nothing to draw with.
    if (captureTexture) DrawGlow();
}

void GlowFlashOverlay::DrawGlow() {
    captureCamera->Render();
    tintMaterial->SetMainTexture(captureTexture);
    tintMaterial->SetFloat("intensity", currentIntensity);
    // The strength travels in the alpha channel, apart from the intensity.
    tintMaterial->SetColor({currentColour.r, currentColour.g, currentColour.b, strength});
    const auto width = static_cast<float>(captureTexture->GetWidth());
    const auto height = static_cast<float>(captureTexture->GetHeight());
    // Distances of one, two and three texels in texture coordinates: at a width of 480 they are
    // 1/480, 2/480 and 3/480.
    blurMaterial->SetFloat("stepX1", 1 / width);
    blurMaterial->SetFloat("stepX2", 2 / width);
    blurMaterial->SetFloat("stepX3", 3 / width);
    blurMaterial->SetFloat("stepY1", 1 / height);
    blurMaterial->SetFloat("stepY2", 2 / height);
    blurMaterial->SetFloat("stepY3", 3 / height);
    // A pass cannot read the texture it writes, so the blur goes across into blurTexture and down
    // back into captureTexture. The tint comes last because it reads captureTexture, which by then
    // holds the blurred view.
    Graphics::Blit(*captureTexture, blurTexture.get(), *blurMaterial, Across);
    Graphics::Blit(*blurTexture, captureTexture.get(), *blurMaterial, Down);
    Graphics::Blit(*captureTexture, glowTexture.get(), *tintMaterial);
}

void GlowFlashOverlay::OnDestroy() {
    for (Shared<RenderTexture>* texture : {&captureTexture, &glowTexture, &blurTexture}) {
        if (*texture) (*texture)->Release();
        *texture = nullptr;
    }
    tintMaterial = quadMaterial = blurMaterial = nullptr;
    // The helper objects are children of the view's object, which may outlive this component, so
    // they are destroyed explicitly.
    if (captureCamera) DestroyImmediate(captureCamera->GetGameObject());
    if (quadCamera) DestroyImmediate(quadCamera->GetGameObject());
}
