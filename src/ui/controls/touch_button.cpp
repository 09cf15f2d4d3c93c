/*
 * Tracks a finger on a button and turns its press, tap or release into a click, as the click mode
 * says, with sounds, particles and one of eight looks. OnTouchBegan leads to Press, a tap keeps
 * the touch, and OnTouchEnded drops it before deciding on a click. Submit is the way in for
 * navigation and works without a touch. The looks change only when UpdateStateObjects runs, so
 * Press, DropTouch and the setters call it after storing the new state.
 */
#include "ui/controls/touch_button.h"

#include "platform/audio/audio_clip.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(TouchButton);

namespace {

/// As a share of the most that the device can measure.
constexpr float hardPressThreshold = 0.6f;

// Looks the finger up among the current touches; one that is no longer listed counts as not hard.
// With a maximum of 5 the pressure must be above 3.
bool IsPressingHard(int touchId) {
    return std::ranges::any_of(Input::GetTouches(), [=](const Touch& touch) {
        return touch.fingerId == touchId && touch.pressure > hardPressThreshold * touch.maximumPossiblePressure;
    });
}

}  // namespace

void TouchButton::Describe(Schema& schema) {
    AudibleControl::Describe(schema);
    schema.Field("clickClip", clickClip);
    schema.Field("customPitch", customPitch);
    schema.Field("pitchRange", pitchRange);
    schema.Field("normalObject", normalObject);
    schema.Field("pressedObject", pressedObject);
    schema.Field("normalDisabledObject", normalDisabledObject);
    schema.Field("pressedDisabledObject", pressedDisabledObject);
    schema.Field("normalAltObject", normalAltObject);
    schema.Field("pressedAltObject", pressedAltObject);
    schema.Field("normalDisabledAltObject", normalDisabledAltObject);
    schema.Field("pressedDisabledAltObject", pressedDisabledAltObject);
    schema.Field("rootObject", rootObject);
    schema.Field("particles", particles);
    schema.Field("clearParticlesOnStop", clearParticlesOnStop);
    schema.Field("hardPressEnabled", hardPressEnabled);
    schema.Field("hardPressWithoutThreshold", hardPressWithoutThreshold);
    schema.Field("interactable", interactable);
    schema.Field("alternate", alternate);
}

void TouchButton::Init() {
    HookChildEvents();
    SetFocused(false);
    SetRootActive(false);
    // The qualified call skips overrides, so a subclass's version does not run from here.
    TouchButton::UpdateStateObjects();
}

void TouchButton::AssignDefaultSounds() {
    AudibleControl::AssignDefaultSounds();
    // A button without a pitch of its own takes the screen manager's range, if there is a manager.
    if (!customPitch && ScreenManager::Exists()) pitchRange = ScreenManager::GetInstance().defaultPitchRange;
}

std::optional<float> TouchButton::ChoosePitch() const { return Random::Range(pitchRange.x, pitchRange.y); }

void TouchButton::SetInteractable(bool value) {
    interactable = value;
    UpdateStateObjects();
}

void TouchButton::SetAlternate(bool value) {
    alternate = value;
    UpdateStateObjects();
}

void TouchButton::UpdateStateObjects() {
    // The order matters, since the index below is computed: pressed adds 1, not interactable adds
    // 2 and alternate adds 4. A pressed, interactable button with the alternate looks gets 5,
    // which is pressedAltObject.
    const std::array looks{normalObject,    pressedObject,    normalDisabledObject,    pressedDisabledObject,
                           normalAltObject, pressedAltObject, normalDisabledAltObject, pressedDisabledAltObject};
    const Ref<GameObject> chosen = looks[4 * alternate + 2 * !IsInteractable() + IsPressed()];
    for (const Ref<GameObject>& look : looks) {
        // Compares objects and not slots, so an object that fills several slots stays on if one of
        // them is chosen. When the chosen slot is empty, all the looks are switched off.
        if (look) look->SetActive(look == chosen);
    }
}

void TouchButton::SetRootActive(bool active) {
    if (rootObject) rootObject->SetActive(active);
}

bool TouchButton::IsRootActive() const { return rootObject && rootObject->IsActiveSelf(); }

void TouchButton::SetParticlesPlaying(bool play, bool clear) {
    if (!IsInteractable()) return;
    for (const Ref<ParticleSystem>& system : particles) {
        if (!system) continue;
        play ? system->Play() : system->Stop();
        if (!play && clear) system->Clear();
    }
}

bool TouchButton::OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler, Vector3) {
    // A finger cannot land twice, so its release went elsewhere.
    if (trackedTouchId == touchId) {
        DropTouch();
        hardPressLatched = false;
    }
    if (!IsPressed() && IsShown() && IsHitBy(ray)) Press(touchId, camera, handler);
    // Answers for the button and not for this finger: a second finger also gets true while the
    // first holds an interactable button. A press on a button that is not interactable is tracked,
    // yet the answer is false.
    return IsPressed() && IsInteractable();
}

void TouchButton::Press(int touchId, Camera& camera, const ClickHandler& handler) {
    trackedTouchId = touchId;
    if (hardPressEnabled && Input::IsTouchPressureSupported()) hardPressTouchId = touchId;
    UpdateStateObjects();
    PlaySound(IsInteractable() ? pressClip : pressDisabledClip);
    SetParticlesPlaying(true, false);
    // The handler runs before the listeners of OnPressChanged hear of the press.
    if (clickMode == ClickMode::Press) Click(touchId, camera, handler);
    OnPressChanged.Raise(clickMode == ClickMode::Press);
}

void TouchButton::DropTouch() {
    // Cleared first, because the looks are chosen by IsPressed, which reads the tracked id.
    trackedTouchId = hardPressTouchId = noTouch;
    UpdateStateObjects();
    SetParticlesPlaying(false, false);
}

void TouchButton::OnTouchMoved(const TouchMoveArgs& args) {
    if (!hardPressEnabled || hardPressLatched || !Input::IsTouchPressureSupported()) return;
    if (args.touchId != trackedTouchId && args.touchId != hardPressTouchId) return;
    if (!(hardPressWithoutThreshold || IsPressingHard(args.touchId)) || !IsHitBy(args.ray)) return;
    // Makes the event fire once for each press, and tells OnTouchEnded to withhold the click.
    hardPressLatched = true;
    OnHardPress.Raise();
}

bool TouchButton::OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3) {
    if (trackedTouchId != touchId) return false;
    // The touch stays tracked, because OnTouchEnded still has to drop it.
    clickMode == ClickMode::Tap ? Click(touchId, camera, handler) : PlaySound(tapClip);
    return true;
}

bool TouchButton::OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler, Vector3) {
    // After a hard press the second id is enough. Submit clears only the tracked id, and the
    // finger's release must still be taken then.
    if (trackedTouchId != touchId && !(hardPressLatched && hardPressTouchId == touchId)) return false;
    // Done before the click, so the handler finds the button already released.
    DropTouch();
    PlaySound(IsInteractable() ? releaseClip : releaseDisabledClip);
    const bool clicks = handler && clickMode == ClickMode::Release && !hardPressLatched && IsHitBy(ray);
    if (clicks) Click(touchId, camera, handler);
    OnReleased.Raise(clicks);
    // Reset last, since the choice of a click above depends on it.
    hardPressLatched = false;
    return true;
}

void TouchButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    // Leaves before the sound as well, so a refused click stays silent.
    if (!handler || !IsInteractable()) return;
    handler(*this, touchId, camera);
    PlaySound(clickClip);
}

void TouchButton::Submit(const ClickHandler& handler) {
    if (!IsVisibleInHierarchy() || !IsShown() || !IsInteractable()) return;
    trackedTouchId = noTouch;
    if (handler) handler(*this, noTouch, nullptr);
    // Without a handler it sounds like a disabled press; with one, pressClip stands in for a
    // missing clickClip.
    PlaySound(!handler ? pressDisabledClip : clickClip ? clickClip : pressClip);
    OnPressChanged.Raise(handler != nullptr);
    SetParticlesPlaying(true, false);
    FocusFirstUsable(focusNode.submitTargets);
}
