/*
 * Moves the camera once a frame: it scrolls forward, follows or turns with the ship, and adjusts
 * speed and lens. StepFrame drives the rest in a fixed order, with the lens first, since that
 * still runs when the camera then stands still. Speed is a ramp that SetSpeed sets up and
 * UpdateSpeed advances, and the level callbacks only start such ramps. Requests for another field
 * of view last until StepFrame restores the base value at the end of a moving frame.
 */
#include "foundation/game_config.h"
#include "foundation/game_state.h"
#include "levels/level_manager.h"
#include "online/friends/online_records.h"
#include "platform/graphics/camera.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"

namespace {

/// A change of speed that takes no longer than this is a jump.
constexpr float jumpDuration = 0.1f;
constexpr float maxAddedSpeed = 2;
constexpr float lensTolerance = 0.01f;
/// In shorter frames, as in slow motion, the camera does not look ahead of the ship.
constexpr float minLookAheadFrame = 0.01f;

}  // namespace

void GameCamera::StepFrame() {
    if (!PlayerShipBase::mainShip || !LevelManager::Instance) return;
    const PlayerShipBase& ship = *PlayerShipBase::mainShip;
    const Vector3 onScreen = mainCamera->WorldToViewportPoint(GetLookPoint(ship));
    UpdateLens(onScreen.y);
    // In the arena a hovering ship also holds the camera still. This return skips the speed ramp,
    // the view box and the field of view reset below.
    if (!LevelManager::Instance->IsLevelRunning() || (arenaMode && ship.IsHovering())) {
        StandStill(ship, onScreen.x);
        return;
    }

    Scroll();
    if (arenaMode) {
        Turn(onScreen.x);
    } else {
        Sway(onScreen.x);
    }
    // Comes after Scroll, so a frame moves at the speed worked out in the frame before.
    UpdateSpeed();
    // Needs the position that Scroll has just set, or the box would lag one frame behind.
    UpdateViewBox();
    inverseRotation = Quaternion::Inverse(GetRotation());
    // Drops this frame's LerpTracked requests, so a caller must repeat its request each frame to
    // hold the zoom.
    targetFieldOfView = baseFieldOfView;
}

/// Halfway from the ship to where the finger steers it.
Vector3 GameCamera::GetLookPoint(const PlayerShipBase& ship) const {
    Vector3 point = ship.GetPosition();
    if (Time::GetDeltaTime() <= minLookAheadFrame) return point;
    const float steeredTo = GetPosition().x + ship.GetTarget().x + ship.GetOffset().x;
    // At time scale 1, a ship at x 2 steered to 6 gives 4; at time scale 0.5 the look point is
    // only 3.
    point.x = Mathf::Lerp(point.x, (point.x + steeredTo) / 2, Time::GetTimeScale());
    return point;
}

void GameCamera::UpdateLens(float shipHeightOnScreen) {
    const float current = mainCamera->fieldOfView;
    if (arenaMode) {
        // With a base of 60, a zoomFactor of 0.8 and the ship at mid-height, the target is 60 *
        // 0.9 = 54. This overwrites whatever LerpTracked asked for.
        targetFieldOfView = baseFieldOfView * Mathf::Lerp(1, zoomFactor, shipHeightOnScreen);
    } else if (std::abs(targetFieldOfView - baseFieldOfView) <= lensTolerance &&
               std::abs(targetFieldOfView - current) <= lensTolerance) {
        return;
    }
    // SetFieldOfView zeroes the smoothing time, so outside the arena its value is applied in one
    // step.
    const bool isSmoothed = arenaMode || fieldOfViewSmoothTime > 0.01f;
    mainCamera->fieldOfView = secondCamera->fieldOfView =
        isSmoothed ? Mathf::SmoothDamp(current, targetFieldOfView, lensVelocity, fieldOfViewSmoothTime)
                   : targetFieldOfView;
}

// Keeps the narrowest request, whatever the order of the calls: with a base of 60, requests for 50
// and 55 leave 50. The smoothing time comes from the request that was last accepted.
void GameCamera::LerpTracked(float wide, float t, float smoothTime) {
    const float requested = Mathf::Lerp(baseFieldOfView, wide, t);
    if (requested > targetFieldOfView) return;
    targetFieldOfView = requested;
    fieldOfViewSmoothTime = smoothTime;
}

void GameCamera::SetFieldOfView(float degrees) {
    baseFieldOfView = targetFieldOfView = degrees;
    fieldOfViewSmoothTime = 0;
}

void GameCamera::StandStill(const PlayerShipBase& ship, float shipAcrossScreen) {
    distanceStep = ScaleToPixels(GetPosition().z);
    // Only the tracked position moves on after completion; the camera itself stays where it is.
    if (LevelManager::Instance->IsLevelCompleted()) trackedPosition.z += Time::GetDeltaTime() * GetScrollSpeed();
    // Set directly, without the smoothing of Sway. A swayRange of 3, a ship at 0.75 across and an
    // altitude factor of 0.5 give x = 0.75.
    if (!arenaMode) SetLocalX(Mathf::Lerp(-swayRange, swayRange, shipAcrossScreen) * ship.GetAltitudeFactor());
}

void GameCamera::Scroll() {
    const float distance = Time::GetDeltaTime() * GetScrollSpeed();
    trackedPosition = GetPosition() + Vector3::forward * distance;
    SetPosition(trackedPosition);
    if (OnlineRecords::Instance) OnlineRecords::Instance->AddDistance(distance);
    distanceStep = ScaleToPixels(trackedPosition.z);
    ScrollVelocity = Vector3::forward * (currentSpeed * speedMultiplier);
}

void GameCamera::Turn(float shipAcrossScreen) {
    // Runs from 1 at the left edge to -1 at the right edge, with 0 in the middle.
    const float deflection = 1 - 2 * shipAcrossScreen;
    if (std::abs(deflection) <= turnDeadZone) return;
    // Rescaled so that turning starts from zero at the rim of the dead zone instead of with a
    // jerk. With a dead zone of 0.2, a deflection of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
    const float strength = Mathf::Sign(deflection) * (std::abs(deflection) - turnDeadZone) / (1 - turnDeadZone);
    GetTransform().Rotate(Vector3::up * (turnRate * Time::GetDeltaTime() * strength));
}

void GameCamera::Sway(float shipAcrossScreen) {
    // 0 in the middle and 1 at either edge; a ship at 0.75 gives 0.5. The farther out it is, the
    // shorter the smoothing time below.
    const float offCentre = Mathf::Clamp01(std::abs(shipAcrossScreen - 0.5f) * 2);
    const float urgency = Mathf::InverseLerp(followDistanceMin, followDistanceMax, offCentre);
    // The last two factors cancel out at the frame rate framesPerSecond; a frame twice as long
    // doubles the smoothing time.
    const float smoothTime =
        Mathf::Lerp(followSmoothSlow, followSmoothFast, urgency) * Time::framesPerSecond * Time::GetDeltaTime();
    const float target = Mathf::Lerp(-swayRange, swayRange, shipAcrossScreen);
    SetLocalX(Mathf::SmoothDamp(GetLocalPosition().x, target, lateralVelocity, smoothTime));
}

void GameCamera::SetLocalX(float x) { SetLocalPosition({x, GetLocalPosition().y, GetLocalPosition().z}); }

void GameCamera::UpdateSpeed() {
    if (speedDuration > jumpDuration) {
        // The clamp holds the end of the curve once the time is up. The test above also keeps the
        // divisor from being zero.
        const float blend = speedCurve.Evaluate(Mathf::Clamp01(speedElapsed / speedDuration));
        currentSpeed = Mathf::Lerp(speedStart, targetSpeed, blend);
        speedElapsed += Time::GetDeltaTime();
    } else {
        currentSpeed = targetSpeed;
    }
    extraSpeed = Mathf::SmoothDamp(extraSpeed, extraSpeedTarget, extraSpeedVelocity, extraSpeedSmoothTime);
}

// Starts from the speed reached so far, so a ramp that interrupts another one continues without a
// jump.
void GameCamera::SetSpeed(float target, float duration) {
    targetSpeed = target;
    speedStart = currentSpeed;
    speedDuration = duration;
    speedElapsed = 0;
}

// The clamp covers the new target, not the amount: 1.5 plus 1 gives 2. A running ramp bends
// towards the new target without starting over.
void GameCamera::AddTargetSpeed(float amount) { targetSpeed = Mathf::Clamp(targetSpeed + amount, 0, maxAddedSpeed); }

void GameCamera::BurstFrom(float speed, float duration) {
    // Must precede SetSpeed, which takes currentSpeed as the start of the ramp.
    currentSpeed = speed;
    SetSpeed(targetSpeed, duration);
}

void GameCamera::OnLevelStarted() {
    if (!LevelManager::ScriptedSequenceFlag && levelStartDuration > jumpDuration)
        BurstFrom(levelStartSpeed, levelStartDuration);
    speedMultiplier = GameConfig::GetInstance().GetReferenceByIndex(GameState::GetLevelSetting()).speedFactor;
    SetEnabled(true);
}

void GameCamera::OnLevelStopped() {
    Time::SetTimeScale(1);
    SetSpeed(stopSpeed, stopDuration);
    turnRate = 0;
    // Turning stops at once, but extraSpeed only fades towards zero as UpdateSpeed runs.
    extraSpeedTarget = 0;
}

// Supplies the opening burst that OnLevelStarted leaves out while ScriptedSequenceFlag is set.
void GameCamera::OnCue2() {
    BurstFrom(scriptedStartSpeed, scriptedStartDuration);
    if (LevelManager::Instance) LevelManager::Instance->SetEnabled(true);
}
