/*
 * Creates a camera that only fills the screen with a dark colour, then narrows the camera on this
 * object to the playfield's share of the width. The backdrop reference also marks the setup as
 * done, so Start does nothing more until ForgetBackdrop clears it.
 */
#include "effects/camera/playfield_viewport.h"

#include "foundation/display/screen_resolution.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"

VELTRANE_COMPONENT(PlayfieldViewport);

namespace {

constexpr Color backdropColor{0.1f, 0.1f, 0.1f, 1};
/// Below every other camera.
constexpr float backdropDepth = -100;

}  // namespace

float PlayfieldViewport::GetWidth() { return static_cast<float>(ScreenResolution::GetWidth()); }

void PlayfieldViewport::Describe(Schema& schema) {
    schema.Method("ForgetBackdrop", &PlayfieldViewport::ForgetBackdrop);
}

void PlayfieldViewport::Start() {
    if (backdropCamera) return;
    Camera& backdrop = GameObject::Create("PlayfieldBackdrop").AddComponent<Camera>();
    backdrop.backgroundColor = backdropColor;
    backdrop.cullingMask = {};
    backdrop.depth = backdropDepth;
    backdrop.clearFlags = CameraClearFlags::SolidColor;
    backdropCamera = backdrop;

    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        const float screenWidth = static_cast<float>(Screen::GetWidth());
        // The rect is in shares of the screen, not pixels: a playfield 600 wide on a screen of 800
        // gets 0.75.
        camera->rect = {GetLeft() / screenWidth, 0, GetWidth() / screenWidth, 1};
    }
}
