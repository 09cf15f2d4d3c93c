/*
 * Turns pointer drags into a spin that is added to the object's rotation every frame. Animation
 * cues open and close the drag or switch the whole component off, and the spin eases toward none
 * whenever no drag is held.
 */
#include "effects/orientation/drag_rotator.h"

#include "effects/animation/animation_cue_relay.h"
#include "foundation/display/screen_resolution.h"
#include "platform/input/input.h"

VELTRANE_COMPONENT(DragRotator);

namespace {

/// Degrees for a drag across the whole screen: down and up tilts, sideways rolls.
constexpr float tiltPerScreen = -6;
constexpr float rollPerScreen = -15;
/// How fast the turning rate follows the drag, and dies away after it, per second.
constexpr float easeRate = 2;

}  // namespace

void DragRotator::Describe(Schema& schema) { schema.Field("spin", spin); }

void DragRotator::OnEnable() {
    AnimationCueRelay::OnCue1.Add(this, &DragRotator::EnableDrag);
    AnimationCueRelay::OnCueEnd.Add(this, &DragRotator::DisableDrag);
    AnimationCueRelay::OnCue2.Add(this, &DragRotator::StopAndDisable);
}

// Must mirror OnEnable: the cue events are static, so a handler left in them would outlast this
// component's enabled time.
void DragRotator::OnDisable() {
    AnimationCueRelay::OnCue1.Remove(this, &DragRotator::EnableDrag);
    AnimationCueRelay::OnCueEnd.Remove(this, &DragRotator::DisableDrag);
    AnimationCueRelay::OnCue2.Remove(this, &DragRotator::StopAndDisable);
}

void DragRotator::StopAndDisable() {
    SetEnabled(false);
    // Lets a leftover spin die away if the component is enabled again.
    dragging = false;
}

void DragRotator::Update() {
    if (dragEnabled) FollowPointer();
    // Runs after FollowPointer, so a release in this frame already counts. A frame of 0.02 s takes
    // off 4% of the spin.
    if (!dragging) spin = Quaternion::Slerp(spin, Quaternion::identity, Time::GetDeltaTime() * easeRate);
    Transform& own = GetTransform();
    // With `spin` on the left, the turn is about the parent's axes, not the object's own tilted
    // ones.
    own.SetLocalRotation(spin * own.GetLocalRotation());
}

void DragRotator::FollowPointer() {
    if (Input::GetMouseButtonDown(0)) {
        pressPosition = Input::GetMousePosition();
        dragging = true;
    } else if (Input::GetMouseButtonUp(0)) {
        dragging = false;
    } else if (Input::GetMouseButton(0)) {
        // Measured from the press and not from the last frame, so a pointer held still away from
        // there keeps the object turning.
        const Vector3 drag = Input::GetMousePosition() - pressPosition;
        // Half the screen's width to the right asks for a roll of -7.5 degrees a frame.
        const Quaternion wanted =
            Quaternion::Euler(drag.y / static_cast<float>(ScreenResolution::GetHeight()) * tiltPerScreen, 0,
                              drag.x / static_cast<float>(ScreenResolution::GetWidth()) * rollPerScreen);
        spin = Quaternion::Slerp(spin, wanted, Time::GetDeltaTime() * easeRate);
    }
}
