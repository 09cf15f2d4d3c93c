/*
 * Adds a lightning flash to the camera's picture as an image effect, with thunder following after
 * a random delay. Thunder schedules the sound and starts the flash; Update moves its clock, and
 * OnRenderImage turns the current strength into a reduced glow that is combined with the full
 * picture. WarmUp runs the same drawing once ahead of time.
 */
#include "effects/weather/storm_effect.h"

#include "effects/audio/sound_bank.h"
#include "effects/post/pixel_render_mode.h"
#include "foundation/display/quality_manager.h"
#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/screen.h"
#include "platform/services/application.h"
#include "platform/services/system_info.h"

namespace {

constexpr float repeatSeconds = 2;
// Flashes shorter than this follow shortCurve; one of exactly this length already takes longCurve.
constexpr float longFlashSeconds = 0.9f;
constexpr float denseScreenDpi = 250;

// Pass numbers of the material's shader, in its order.
enum Pass { Reduce, Combine };

}  // namespace

VELTRANE_COMPONENT(StormEffect);

void StormEffect::Describe(Schema& schema) {
    schema.Field("material", material).Required();
    schema.Field("flashColour", flashColour);
    schema.Field("flashIntensity", flashIntensity);
    schema.Field("flashDuration", flashDuration);
    schema.Field("longCurve", longCurve);
    schema.Field("shortCurve", shortCurve);
    schema.Field("thunderSounds", thunderSounds);
    schema.Field("thunderDelayRange", thunderDelayRange);
    schema.Field("thunderVolumeRange", thunderVolumeRange);
    schema.Field("thunderPitchRange", thunderPitchRange);
    schema.Field("autoRepeat", autoRepeat);
    schema.Field("warmUp", warmUp);
    schema.Method("Thunder", &StormEffect::Thunder);
}

void StormEffect::Awake() {
    if (warmUp) AskForWarmUp();
}

void StormEffect::Start() {
    if (!QualityManager::Exists()) Application::SetTargetFrameRate(QualityManager::GetTargetFrameRate());
    if (!material->shader || !SystemInfo::SupportsImageEffects()) SetEnabled(false);
}

void StormEffect::Thunder() {
    // Without a level manager thunder is always allowed. While a level is not running the clock is
    // not reset, so a repeating storm that is still updating tries again each frame and strikes as
    // soon as the level runs.
    if (LevelManager::Instance && !LevelManager::Instance->IsLevelRunning()) return;
    Invoke(&StormEffect::PlayThunderSound, Random::Range(thunderDelayRange.x, thunderDelayRange.y));
    Flash(flashColour, flashIntensity, flashDuration);
}

void StormEffect::ThunderIfDue() {
    if (elapsed >= repeatSeconds) Thunder();
}

void StormEffect::Flash(Color colour, float intensity, float seconds) {
    currentColour = colour;
    currentIntensity = intensity;
    currentDuration = seconds;
    elapsed = 0;
    SetActive(true);
}

float StormEffect::GetStrength() const {
    // Also keeps the division below from a duration of 0.
    if (currentDuration <= 0) return 0;
    // 0.45 s into a flash of 1.8 s reads longCurve at 0.25.
    return (currentDuration < longFlashSeconds ? shortCurve : longCurve).Evaluate(elapsed / currentDuration);
}

void StormEffect::Update() {
    elapsed += Time::GetDeltaTime();
    if (elapsed > currentDuration) SetActive(false);
    if (autoRepeat) ThunderIfDue();
}

void StormEffect::PlayThunderSound() {
    // Looked at when the sound is due, so a storm without sounds still flashes.
    if (thunderSounds.empty()) return;
    const Ref<GameObject> sound = thunderSounds[Random::Range(0, thunderSounds.Count())];
    const float factor = Random::Range(thunderVolumeRange.x, thunderVolumeRange.y);
    const float pitch = Random::Range(thunderPitchRange.x, thunderPitchRange.y);
    SoundBank::GetInstance().PlayClipStealing(sound, factor, pitch);
}

// Divides each side of the glow: 1080 rows become 540, or 270 above the dense limit, while pixel
// rendering keeps all 1080.
int StormEffect::GetReduction() {
    if (PixelRenderMode::IsActive()) return 1;
    return Screen::GetDpi() > denseScreenDpi ? 4 : 2;
}

void StormEffect::WarmUp(RenderTexture& source, RenderTexture& scratch) {
    OnRenderImage(source, &scratch);
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    // The image effects' copy of the camera's picture, and the glow.
    const int width = camera->GetPixelWidth();
    const int height = camera->GetPixelHeight();
    RenderTexture::PrepareTemporary(width, height);
    // Rounded exactly as in OnRenderImage, so that the prepared size is the one asked for when the
    // source is as large as the camera's picture.
    RenderTexture::PrepareTemporary(std::max(width / GetReduction(), 1), std::max(height / GetReduction(), 1));
}

void StormEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    const int reduction = GetReduction();
    // A side shorter than the reduction would divide to 0, as 3 / 4 does; a texture needs at least
    // 1.
    const Shared<RenderTexture> glow = RenderTexture::GetTemporary(std::max(source.GetWidth() / reduction, 1),
                                                                   std::max(source.GetHeight() / reduction, 1));
    // Point keeps the hard edges of pixel rendering; otherwise the small glow is smoothed as it is
    // enlarged.
    glow->filterMode = PixelRenderMode::IsActive() ? FilterMode::Point : FilterMode::Bilinear;
    material->SetColor("flashColor", {currentColour.r, currentColour.g, currentColour.b, GetStrength()});
    material->SetFloat("intensity", currentIntensity);

    Graphics::Blit(source, glow.get(), *material, Reduce);
    material->SetTexture("glowTexture", glow);
    // Reads the untouched source again, so only the glow loses detail.
    Graphics::Blit(source, destination, *material, Combine);
    // The material outlives this call and would go on holding a temporary texture that the pool
    // may hand to someone else.
    material->SetTexture("glowTexture", nullptr);
    RenderTexture::ReleaseTemporary(glow);
}
