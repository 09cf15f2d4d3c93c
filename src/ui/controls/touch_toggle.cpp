/*
 * Runs a switch by touch: it tracks the finger that hit it, reports the click in the phase that
 * the click mode names, and shows one of two objects for its state. Each phase ends in Respond,
 * which calls the handler and picks the sound.
 */
#include "ui/controls/touch_toggle.h"

#include "platform/audio/audio_clip.h"
#include "platform/graphics/camera.h"

VELTRANE_COMPONENT(TouchToggle);

void TouchToggle::Describe(Schema& schema) {
    AudibleControl::Describe(schema);
    schema.Field("toggleClip", toggleClip);
    schema.Field("onObject", onObject);
    schema.Field("offObject", offObject);
    schema.Field("interactable", interactable);
    schema.Field("isOn", isOn);
}

void TouchToggle::Awake() {
    AudibleControl::Awake();
    SetState(isOn);
}

void TouchToggle::SetState(bool on) {
    isOn = on;
    // The state is stored even if an object is missing, but then neither object is switched.
    if (!onObject || !offObject) return;
    onObject->SetActive(on);
    offObject->SetActive(!on);
}

bool TouchToggle::OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler, Vector3) {
    // A switch that is not interactable treats a hit as a miss, so it makes no sound either.
    trackedTouchId = IsShown() && interactable && IsHitBy(ray) ? touchId : noTouch;
    if (IsTracking()) Respond(handler && clickMode == ClickMode::Press, touchId, camera, handler, pressClip);
    return IsTracking();
}

bool TouchToggle::OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3) {
    if (trackedTouchId != touchId) return false;
    Respond(handler && clickMode == ClickMode::Tap, touchId, camera, handler, tapClip);
    return true;
}

bool TouchToggle::OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler, Vector3) {
    if (trackedTouchId != touchId) return false;
    trackedTouchId = noTouch;
    const bool isClick = handler && clickMode == ClickMode::Release && IsHitBy(ray);
    // Flipped first, so that the handler reads the new state from IsOn.
    if (isClick) SetState(!isOn);
    Respond(isClick, touchId, camera, handler, releaseClip);
    return true;
}

void TouchToggle::Respond(bool isClick, int touchId, Camera& camera, const ClickHandler& handler,
                          const Shared<AudioClip>& plainClip) {
    // The handler is not tested here: callers must pass true only with one set, since calling an
    // empty std::function throws.
    if (isClick) handler(*this, touchId, camera);
    PlaySound(isClick && toggleClip ? toggleClip : plainClip);
}
