#pragma once

#include "platform/math/geometry.h"
#include "platform/scripting.h"

class Camera;
class TouchControlBase;

/// The id of no touch: what an idle control tracks, and what a click by navigation carries.
inline constexpr int noTouch = -1;

/// Takes the clicked control, the touch id and the camera of the ray. A click by navigation has no camera.
using ClickHandler = std::function<void(TouchControlBase&, int, Ref<Camera>)>;

struct TouchMoveArgs {
    Ray ray;
    int touchId = noTouch;
    Ref<Camera> camera;
    /// In screen pixels.
    Vector3 position;
};
