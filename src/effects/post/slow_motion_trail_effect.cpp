#include "effects/post/slow_motion_trail_effect.h"

#include "levels/hud/hud_controller.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/services/system_info.h"

VELTRANE_COMPONENT(SlowMotionTrailEffect);

namespace {

/// At this time scale and below the after-image is at its strongest.
constexpr float fullTrailScale = 0.3f;
/// The effect switches itself off once the time scale is back at this.
constexpr float normalScale = 0.99f;
/// With time stopped each picture keeps a quarter of the new frame and three of the kept one, so after this many the
/// kept one differs from the frame by less than a 255th wherever it began.
constexpr int settlingPictures = 30;

bool IsSameView(const Matrix4x4& a, const Matrix4x4& b) { return std::ranges::equal(a.columns, b.columns); }

Matrix4x4 ViewOf(const Camera& camera) { return camera.GetWorldToClipMatrix(); }

}  // namespace

void SlowMotionTrailEffect::Describe(Schema& schema) {
    schema.Field("compositeShader", compositeShader).Required();
    schema.Field("blurShader", blurShader).Required();
    schema.Field("tint", tint);
    schema.Method("SetSlowMotion", &SlowMotionTrailEffect::SetSlowMotion);
}

void SlowMotionTrailEffect::Awake() {
    AskForWarmUp();
    HudController::OnSlowMotionChanged.Add(this, &SlowMotionTrailEffect::SetSlowMotion);
}

void SlowMotionTrailEffect::SetSlowMotion(bool on) {
    if (!on) {
        isDisablePending = true;
        return;
    }
    isDisablePending = false;
    if (SystemInfo::SupportsImageEffects()) SetEnabled(true);
}

void SlowMotionTrailEffect::OnEnable() {
    preparationStep = 0;
    stillPictures = 0;
}

void SlowMotionTrailEffect::Update() {
    if (preparationStep < preparationSteps) Prepare(preparationStep++);
    if (!isDisablePending || Time::GetTimeScale() < normalScale) return;
    isDisablePending = false;
    SetEnabled(false);
}

// At the size of the camera's picture: the image effects' first copy of it, the accumulation, and the half-size blur
// with the temporary that its first pass draws into. What is there already is kept.
void SlowMotionTrailEffect::Prepare(int step) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    const int width = camera->GetPixelWidth();
    const int height = camera->GetPixelHeight();
    switch (step) {
        case 0: RenderTexture::PrepareTemporary(width, height); break;
        case 1:
            if (accumulationTexture && accumulationTexture->GetWidth() == width &&
                accumulationTexture->GetHeight() == height) {
                break;
            }
            if (accumulationTexture) accumulationTexture->Release();
            accumulationTexture = std::make_shared<RenderTexture>(width, height);
            accumulationTexture->Create();
            isAccumulationBlank = true;
            break;
        default:
            if (!halfTexture) {
                halfTexture = std::make_shared<RenderTexture>(width / 2, height / 2);
                halfTexture->Create();
            }
            RenderTexture::PrepareTemporary(width / 2, height / 2);
    }
}

void SlowMotionTrailEffect::OnDisable() {
    if (accumulationTexture) accumulationTexture->Release();
    accumulationTexture = nullptr;
    isAccumulationBlank = false;
    compositeMaterial = nullptr;
    stillPictures = 0;
}

void SlowMotionTrailEffect::WarmUp(RenderTexture& source, RenderTexture& scratch) {
    OnRenderImage(source, &scratch);
    // Its textures are made again at the screen's size when it is switched on; the half-size one would otherwise keep
    // the warm-up's size for good.
    for (Shared<RenderTexture>* texture : {&accumulationTexture, &halfTexture}) {
        (*texture)->Release();
        *texture = nullptr;
    }
    stillPictures = 0;
}

bool SlowMotionTrailEffect::IsPictureKept() const {
    const Ref<Camera> camera = GetComponent<Camera>();
    return stillPictures >= settlingPictures && Time::GetTimeScale() == 0 && camera && accumulationTexture &&
           accumulationTexture->GetWidth() == camera->GetPixelWidth() &&
           accumulationTexture->GetHeight() == camera->GetPixelHeight() && IsSameView(ViewOf(*camera), stillView);
}

void SlowMotionTrailEffect::RepeatPicture(RenderTexture* destination) {
    Graphics::Blit(*accumulationTexture, destination);
}

Shared<RenderTexture> SlowMotionTrailEffect::MakeTexture(const RenderTexture& source, int width, int height) const {
    auto texture = std::make_shared<RenderTexture>(width, height);
    Graphics::Blit(source, texture.get());
    return texture;
}

void SlowMotionTrailEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    // One made ahead at a size that the picture no longer has is made again here, and starts from this picture too.
    const bool isBlank = std::exchange(isAccumulationBlank, false);
    // An after-image begun again, as at a new size of the window, has to settle again before it is kept.
    bool isBegunAgain = true;
    if (!accumulationTexture || accumulationTexture->GetWidth() != source.GetWidth() ||
        accumulationTexture->GetHeight() != source.GetHeight()) {
        if (accumulationTexture) accumulationTexture->Release();
        accumulationTexture = MakeTexture(source, source.GetWidth(), source.GetHeight());
    } else if (isBlank) {
        Graphics::Blit(source, accumulationTexture.get());
    } else {
        isBegunAgain = false;
    }
    const int halfWidth = source.GetWidth() / 2;
    const int halfHeight = source.GetHeight() / 2;
    if (!halfTexture) halfTexture = MakeTexture(source, halfWidth, halfHeight);

    if (!blurMaterial) blurMaterial = std::make_shared<Material>(blurShader);
    const float texelX = 1.0f / static_cast<float>(halfWidth);
    const float texelY = 1.0f / static_cast<float>(halfHeight);
    blurMaterial->SetFloat("offsetX1", texelX);
    blurMaterial->SetFloat("offsetX2", 2 * texelX);
    blurMaterial->SetFloat("offsetX3", 3 * texelX);
    blurMaterial->SetFloat("offsetY1", texelY);
    blurMaterial->SetFloat("offsetY2", 2 * texelY);
    blurMaterial->SetFloat("offsetY3", 3 * texelY);

    if (!compositeMaterial) compositeMaterial = std::make_shared<Material>(compositeShader, BlendMode::Alpha);
    compositeMaterial->SetTexture("blurTexture", halfTexture);
    const float strength = Mathf::Clamp01((Time::GetTimeScale() - fullTrailScale) / (1 - fullTrailScale));
    compositeMaterial->SetColor(tint.WithAlpha(1 - strength));

    const Shared<RenderTexture> across = RenderTexture::GetTemporary(halfWidth, halfHeight);
    Graphics::Blit(source, across.get(), *blurMaterial, 0);
    Graphics::Blit(*across, halfTexture.get(), *blurMaterial, 1);
    Graphics::Blit(source, accumulationTexture.get(), *compositeMaterial);
    Graphics::Blit(*accumulationTexture, destination);
    RenderTexture::ReleaseTemporary(across);

    const Ref<Camera> camera = GetComponent<Camera>();
    const Matrix4x4 view = camera ? ViewOf(*camera) : Matrix4x4{};
    const bool isStill = Time::GetTimeScale() == 0 && !isBegunAgain && IsSameView(view, stillView);
    stillPictures = isStill ? stillPictures + 1 : 0;
    stillView = view;
}
