/*
 * Creates a camera that paints the bars, narrows the listed cameras to a centred band, and slides
 * that band open after Hide. The script is enabled only while the bars move, so Update does no
 * work at rest. Start has to run before Hide or SetBarsActive, since both use the camera it
 * creates.
 */
#include "effects/camera/letterbox_bars.h"

#include "platform/graphics/camera.h"

VELTRANE_COMPONENT(LetterboxBars);

namespace {

/// Below every scene camera.
constexpr float barCameraDepth = -10;

}  // namespace

void LetterboxBars::Describe(Schema& schema) {
    schema.Field("cameras", cameras);
    schema.Field("barSize", barSize);
    schema.Field("barColour", barColour);
    schema.Field("curve", curve);
    schema.Field("speed", speed);
    schema.Field("startVisible", startVisible);
    schema.Method("Hide", &LetterboxBars::Hide);
}

void LetterboxBars::Start() {
    viewport = {0, 0, 1, 1};
    GameObject& holder = GameObject::Create(barCameraName);
    holder.GetTransform().SetParent(GetTransform());
    barCamera = holder.AddComponent<Camera>();
    barCamera->clearFlags = CameraClearFlags::SolidColor;
    barCamera->backgroundColor = barColour;
    barCamera->depth = barCameraDepth;
    // With an empty mask the camera draws no objects, just its clear colour.
    barCamera->cullingMask = LayerMask{};
    SetEnabled(false);
    SetBarsActive(startVisible);
    if (!startVisible) return;
    progress = 1;
    Apply();
}

void LetterboxBars::SetBarsActive(bool on) {
    barCamera->SetEnabled(on);
    if (const Ref<Camera> main = Camera::GetMain()) {
        main->clearFlags = on ? CameraClearFlags::Nothing : CameraClearFlags::SolidColor;
    }
}

void LetterboxBars::Apply() {
    const float covered = barSize * curve.Evaluate(progress);
    // With a barSize of 0.2 and the curve at 1, the height is 0.8 and y is 0.1, which leaves a bar
    // of 0.1 at each edge.
    viewport.height = 1 - covered;
    viewport.y = covered * 0.5f;
    for (const Ref<Camera>& camera : cameras) camera->rect = viewport;
}

void LetterboxBars::Hide() {
    if (const Ref<Camera> main = Camera::GetMain()) main->clearFlags = CameraClearFlags::Nothing;
    barCamera->SetEnabled(true);
    // Progress is not reset, so the slide starts from where it stands: from 1 at a speed of 2 it
    // takes half a second.
    rate = -speed;
    Apply();
    SetEnabled(true);
}

void LetterboxBars::Update() {
    progress += rate * Time::GetDeltaTime();
    if (rate > 0 && progress >= 1) {
        progress = 1;
        SetEnabled(false);
    } else if (rate <= 0 && progress <= 0) {
        progress = 0;
        SetBarsActive(false);
        SetEnabled(false);
    }
    // This follows the clamping, so the last step leaves the cameras at the exact end of the
    // slide.
    Apply();
}
