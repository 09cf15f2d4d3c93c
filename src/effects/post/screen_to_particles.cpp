/*
 * StartEffect launches the coroutine Run, which captures the camera's picture at the end of the
 * frame, lists the grid's sample points and then works through them in random order, a batch per
 * frame. A point emits a particle only where the captured pixel is bright enough. The run ends
 * when the points are used up, the frame or time limit is reached, or the stop flag is set. Runs
 * going on side by side share the flag, the capture and the particle system.
 */
#include "effects/post/screen_to_particles.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/render_texture.h"
#include "platform/graphics/screen.h"
#include "ui/menu_camera.h"

VELTRANE_COMPONENT(ScreenToParticles);

namespace {

constexpr float captureScale = 0.5f;
/// Pixels on a side.
constexpr int cellSize = 100;
constexpr int samplesPerFrame = 65;
// Ends a run even while scaled time stands still and maxDuration is never reached; 300 frames of
// 65 samples cover at most 19,500 points.
constexpr int maxFrames = 300;
/// Seconds of scaled time.
constexpr float maxDuration = 2;
constexpr float brightGrey = 0.5f;
/// Units in front of the camera.
constexpr float emitDepth = 1;

// Weights of perceived brightness that add up to 1: pure green gives 0.587 and passes brightGrey,
// pure red gives 0.299 and does not.
float Grey(Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

}  // namespace

void ScreenToParticles::Describe(Schema& schema) {
    schema.Field("sourceCamera", sourceCamera);
    schema.Field("sampleOffsets", sampleOffsets);
    schema.Method("StartEffect", &ScreenToParticles::StartEffect);
}

void ScreenToParticles::StartEffect() { StartCoroutine(Run()); }

Ref<Camera> ScreenToParticles::GetSourceCamera() const {
    // The menu camera may not exist, so the result can be null and Run has to check it.
    if (sourceCamera) return sourceCamera;
    return MenuCamera::Exists() ? MenuCamera::GetInstance().camera : nullptr;
}

void ScreenToParticles::Capture(Camera& camera) {
    const int width = Mathf::RoundToInt(static_cast<float>(Screen::GetWidth()) * captureScale);
    const int height = Mathf::RoundToInt(static_cast<float>(Screen::GetHeight()) * captureScale);
    const Shared<RenderTexture> target = RenderTexture::GetTemporary(width, height, 24);
    // The camera's target, clear flags and background are swapped for this one render and put back
    // afterwards, so its normal drawing is unchanged.
    const Shared<RenderTexture> previousTarget = std::exchange(camera.targetTexture, target);
    // A camera that clears only depth would capture whatever the pooled texture held before.
    const CameraClearFlags clearFlags = std::exchange(camera.clearFlags, CameraClearFlags::SolidColor);
    // Places where nothing is drawn come out with a grey of 0 and so emit no particles.
    const Color background = std::exchange(camera.backgroundColor, Color::clear);
    camera.Render();
    camera.clearFlags = clearFlags;
    camera.backgroundColor = background;
    // ReadPixels reads from the active render texture, so the target must be active until the copy
    // is done.
    RenderTexture::SetActive(target);
    capture = std::make_shared<Texture2D>(width, height);
    capture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)});
    capture->Apply();
    RenderTexture::SetActive(nullptr);
    camera.targetTexture = previousTarget;
    RenderTexture::ReleaseTemporary(target);
}

Routine ScreenToParticles::Run() {
    // Also withdraws a stop that was asked for before this start.
    stopRequested = false;
    particles = GetComponent<ParticleSystem>();
    co_await WaitForEndOfFrame{};
    const Ref<Camera> camera = GetSourceCamera();
    if (!camera) co_return;
    Capture(*camera);

    List<Vector3> pending;
    // Rounded up so that a partial cell at the edge counts: 1920 by 1080 gives 20 columns and 11
    // rows, and with three offsets 660 points, or 11 frames of samples.
    const int columns = Mathf::CeilToInt(static_cast<float>(Screen::GetWidth()) / cellSize);
    const int rows = Mathf::CeilToInt(static_cast<float>(Screen::GetHeight()) / cellSize);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (const Vector2 offset : sampleOffsets) {
                pending.push_back({static_cast<float>(column * cellSize) + offset.x,
                                   static_cast<float>(row * cellSize) + offset.y, emitDepth});
            }
        }
    }

    const double startTime = Time::GetPreciseTime();
    for (int frame = 0; !pending.empty() && frame < maxFrames && !stopRequested; ++frame) {
        for (int sample = 0; sample < samplesPerFrame && !pending.empty(); ++sample) {
            const int index = Random::Range(0, pending.Count());
            const Vector3 point = pending[index];
            // Taking the point out of the list keeps it from being drawn twice.
            pending.RemoveAt(index);
            // Points are in screen pixels and the capture is half that size, so the point (350,
            // 150) reads pixel (175, 75).
            const Color pixel =
                capture->GetPixel(Mathf::RoundToInt(point.x * captureScale), Mathf::RoundToInt(point.y * captureScale));
            // A dark point still uses up one of the frame's samples.
            if (Grey(pixel) <= brightGrey) continue;
            // Uses the camera's pose at this moment, which may have changed since the capture.
            emitParams.position = camera->ScreenToWorldPoint(point);
            particles->Emit(emitParams);
        }
        // Setting the flag, not leaving the loop, also ends other runs and makes IsStopped return
        // true.
        if (Time::GetPreciseTime() - startTime > maxDuration) stopRequested = true;
        co_await WaitForEndOfFrame{};
    }
}
