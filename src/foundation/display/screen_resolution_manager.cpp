/*
 * Switches the display to a reduced size behind a covering camera, and announces size changes
 * whether they come from here or from outside. A request passes from a scale to a size in pixels,
 * is recorded in ScreenResolution at once, and reaches the display a few frames later in a
 * coroutine. LateUpdate compares the display with the last size it saw, and leaves alone a change
 * that the coroutine made.
 */
#include "foundation/display/screen_resolution_manager.h"

#include "foundation/display/screen_resolution.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"

VELTRANE_COMPONENT(ScreenResolutionManager);

namespace {

constexpr int tooFewPixels = 128;
constexpr int coveredFrames = 3;

void ChangeToScale(float scale, bool apply) {
    // At 0.7, a native 2048 x 1536 becomes 1434 x 1075. Scaling starts from the native size, so
    // repeated calls do not shrink it further.
    const auto scaled = [scale](int pixels) { return Mathf::RoundToInt(scale * static_cast<float>(pixels)); };
    ScreenResolutionManager::ChangeResolution(scaled(ScreenResolution::GetNativeWidth()),
                                              scaled(ScreenResolution::GetNativeHeight()), apply);
}

}  // namespace

void ScreenResolutionManager::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    cover = GetComponent<Camera>();
    if (cover) cover->SetEnabled(false);
    announcedSize = Screen::GetSize();
}

void ScreenResolutionManager::LateUpdate() {
    const Vector2 size = Screen::GetSize();
    if (!IsRegistered() || size == announcedSize) return;
    // Noted even when the change is the cover's own, or the same difference would be found again
    // in the next frame.
    announcedSize = size;
    const int width = Screen::GetWidth(), height = Screen::GetHeight();
    // The cover's own change is announced once the cover has gone.
    if (ScreenResolution::IsReducedTo(width, height)) return;
    // Dropped before the event, so that handlers asking ScreenResolution get the display's new
    // size.
    ScreenResolution::ForgetReduction();
    OnResolutionChanged.Raise(width, height);
}

void ScreenResolutionManager::SetReduced(bool on) {
    if (on) {
        ChangeToScale(ScreenResolution::GetRenderScale(), true);
    } else {
        ApplyScale(false, ScreenResolution::GetRenderScale());
    }
}

void ScreenResolutionManager::Restore() { ScreenResolution::scale = 1; }

void ScreenResolutionManager::ApplyScale(bool apply, float scale) {
    if (!Exists()) return;
    if (std::exchange(ScreenResolution::scale, scale) != scale) Debug::Log("Screen scale {}", scale);
    ChangeToScale(scale, apply);
}

void ScreenResolutionManager::ChangeResolution(int width, int height, bool apply) {
    if (!apply || !Exists()) return;
    // One side of 128 pixels or fewer is enough to fall back to the native size on both.
    if (width <= tooFewPixels || height <= tooFewPixels) {
        width = ScreenResolution::GetNativeWidth();
        height = ScreenResolution::GetNativeHeight();
    }
    if (width == ScreenResolution::GetWidth() && height == ScreenResolution::GetHeight()) return;
    Debug::Log("Changing the resolution to {} x {}", width, height);
    ScreenResolution::SetSize(width, height);
    ScreenResolutionManager& manager = GetInstance();
    if (manager.cover) manager.StartCoroutine(manager.SetResolutionRoutine(width, height));
}

Routine ScreenResolutionManager::SetResolutionRoutine(int width, int height) {
    cover->SetEnabled(true);
    // The cover is drawn for three frames before the switch and three after it, to hide the
    // change.
    for (int frame = 0; frame < coveredFrames; ++frame) co_await WaitForEndOfFrame{};
    Screen::SetResolution(width, height);
    for (int frame = 0; frame < coveredFrames; ++frame) co_await WaitForEndOfFrame{};
    cover->SetEnabled(false);
    co_await WaitForEndOfFrame{};
    OnResolutionChanged.Raise(width, height);
}
