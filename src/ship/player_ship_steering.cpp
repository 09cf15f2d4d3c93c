/*
 * Turns touches or axis input into `target` and `offset`, which the flight code follows. One
 * finger steers at a time, and `fingerId` holds it until it lifts or steering ends. Which events
 * are bound depends on `controlMode`, so a change of mode has to bind anew. Absolute mode flies to
 * the finger with a small lead, while Relative mode keeps the distance the ship had when the
 * finger came down.
 */
#include "foundation/display/screen_resolution.h"
#include "foundation/input_layer.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/services/system_info.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"

namespace {

// The tablet that the steering was tuned on.
constexpr float referenceInches = 9.7f;
constexpr float referenceAspect = 0.75f;
constexpr float fallbackDpi = 94.34f;
constexpr float widestEdgeZone = 0.25f;

/// Three handhelds draw at less than their screens have.
Vector2 GetScreenPixels() {
    constexpr int iPhone4 = 8, iPodTouch4Gen = 9, iPad3Gen = 12;
    switch (SystemInfo::GetDeviceGeneration()) {
        case iPhone4:
        case iPodTouch4Gen: return {640, 960};
        case iPad3Gen: return {1536, 2048};
        default:
            return {static_cast<float>(ScreenResolution::GetNativeWidth()),
                    static_cast<float>(ScreenResolution::GetNativeHeight())};
    }
}

/// How much more of the field a finger covers here than on the reference tablet.
float GetDeviceScale() {
    const Vector2 pixels = GetScreenPixels();
    const float dpi = ScreenResolution::GetNativeDpi() > 0 ? ScreenResolution::GetNativeDpi() : fallbackDpi;
    const float aspect = GameState::IsAltLayout() ? pixels.y / pixels.x : pixels.x / pixels.y;
    // Compares the diagonal in inches, then the shape. A 5-inch screen of 1080 by 1920 gives 9.7 /
    // 5 * 0.5625 / 0.75, or about 1.46; the reference tablet gives 1.
    return referenceInches / (pixels.Magnitude() / dpi) * aspect / referenceAspect;
}

/// The oldest finger that is still down and points at something.
const Touch* FindSteeringTouch() {
    for (const Touch& touch : Input::GetTouches()) {
        if (!touch.HasEnded() && !Input::IsWheelTouch(touch)) return &touch;
    }
    return nullptr;
}

}  // namespace

void PlayerShipBase::FitSteeringToScreen() {
    const float scale = GetDeviceScale();
    // Small screens get a narrower zone, about 0.17 at a scale of 1.46. Large ones stay at 0.25,
    // where a scale of 0.5 would otherwise ask for half the height.
    edgeZone = std::min(widestEdgeZone, widestEdgeZone / scale);
    fingerLead = fingerLeadBase * scale;
    // A window that changes its shape puts another point of the field under a finger held still. The ship takes the
    // finger again where it now lies, as if it had just come down, rather than leaping after the new point.
    if (fingerId != noFinger && controlMode == ControlMode::Relative)
        OnTouchDownRelative(std::exchange(fingerId, noFinger));
}

void PlayerShipBase::BindTouchInput() {
    // Clearing first makes it harmless to bind twice; otherwise each event would steer the ship
    // more than once.
    UnbindTouchInput();
    if (controlMode == ControlMode::Axis) return InputLayer::OnAxisInput.Add(this, &PlayerShipBase::SteerByAxis);
    InputLayer::OnPointerDown.Add(this, &PlayerShipBase::OnTouchDown);
    InputLayer::OnPointerHeld.Add(this, &PlayerShipBase::OnTouchHeld);
    InputLayer::OnPointerUp.Add(this, &PlayerShipBase::OnTouchUp);
    // A finger that was down before the binding sends no new touch-down, so it is picked up here.
    AcquireFirstTouch();
}

void PlayerShipBase::UnbindTouchInput() {
    InputLayer::OnPointerDown.RemoveAll(this);
    InputLayer::OnPointerHeld.RemoveAll(this);
    InputLayer::OnPointerUp.RemoveAll(this);
    InputLayer::OnAxisInput.RemoveAll(this);
}

// The subscription to control mode changes stays, unlike in EndSteering, so a change of mode would
// bind the input again.
void PlayerShipBase::SuspendControl() {
    SuspendDamage();
    UnbindTouchInput();
}

void PlayerShipBase::EndSteering() {
    UnbindTouchInput();
    // Left in place, it would let a later change of mode bind the input of a ship that is no
    // longer steered.
    GameState::OnControlModeChanged.Remove(this, &PlayerShipBase::ApplyControlMode);
    fingerId = noFinger;
}

void PlayerShipBase::ApplyControlMode(ControlMode mode) {
    controlMode = mode;
    // An offset measured in one mode has no meaning in the next. The mode itself must be set
    // before the binding, which reads it.
    offset = Vector3::zero;
    BindTouchInput();
}

void PlayerShipBase::AcquireFirstTouch() {
    if (const Touch* touch = FindSteeringTouch()) OnTouchDown(touch->fingerId);
}

void PlayerShipBase::TakeButtonTouch(int pointer, Ref<PlayerShipBase> ship) {
    // Takes the absolute path in every mode, so no new offset is measured for this touch.
    if (pointer >= 0 && ship.Get() == this) OnTouchDownAbsolute(pointer);
}

Vector3 PlayerShipBase::ScreenToPlayPlane(float x, float y) {
    if (controlMode == ControlMode::Absolute) {
        const auto height = static_cast<float>(Screen::GetHeight());
        // The lead shrinks towards the top and bottom edges, so the ship can still reach them.
        // With a height of 2000 and a zone of 0.25, it is full from 500 pixels inwards and half at
        // 250.
        offset.z = Mathf::Lerp(0, fingerLead, std::min(y, height - y) / (height * edgeZone));
    }
    const Ray ray = GameCamera::Instance->GetTargetObject()->ScreenPointToRay(Vector2{x, y});
    // Follows the ray to height 0: from a height of 10 with a direction of -0.5 downwards, that is
    // 20 along. The ray must not run level, or there is no such point.
    return ray.GetPoint(-ray.origin.y / ray.direction.y);
}

Vector3 PlayerShipBase::LocatePointer(int pointer) {
    const Vector3 pixel = InputLayer::GetPointerPosition(pointer);
    return ScreenToPlayPlane(pixel.x, pixel.y) - GameCamera::Instance->GetRigPosition();
}

void PlayerShipBase::OnTouchDown(int pointer) {
    if (controlMode == ControlMode::Absolute) OnTouchDownAbsolute(pointer);
    if (controlMode == ControlMode::Relative) OnTouchDownRelative(pointer);
}

void PlayerShipBase::OnTouchDownAbsolute(int pointer) {
    if (fingerId != noFinger) return;
    target = LocatePointer(pointer);
    fingerId = pointer;
}

void PlayerShipBase::OnTouchDownRelative(int pointer) {
    if (fingerId != noFinger) return;
    OnTouchDownAbsolute(pointer);
    const Vector3 gap = GetPosition() - GameCamera::Instance->GetRigPosition() - target;
    // Only the arena's camera turns.
    offset = (GameState::IsMode1() ? GameCamera::Instance->GetBaseRotation() * gap : gap).WithY(0);
}

void PlayerShipBase::OnTouchHeld(int pointer) {
    if (pointer == fingerId) target = GameCamera::Instance->GetBaseRotation() * LocatePointer(pointer);
}

void PlayerShipBase::OnTouchUp(int pointer) {
    if (pointer != fingerId) return;
    const Touch* next = FindSteeringTouch();
    fingerId = next ? next->fingerId : noFinger;
    // Taking the offset off makes target plus offset the ship's present place, so it stops there
    // instead of gliding on to the last touch point.
    target = ClampToPlayArea(GetTransform().GetLocalPosition() - offset);
}

void PlayerShipBase::MoveTargetByAxis(Vector3 input) {
    const float reach = maxSpeed * speedFactor * Time::GetDeltaTime();
    // Starts from the ship's real place rather than the old target, so pushing against an edge
    // builds up no distance to undo. The stick's y becomes z in the field. A speed of 10 and a
    // factor of 1 move it 0.2 in a frame of 0.02 s.
    target = GetTransform().GetLocalPosition() + Vector3{input.x, 0, input.y} * reach;
    axisInput = input;
}
