/*
 * Leans scenery on two springs and adds an idle sway. Push queues an impulse and wakes the script;
 * Update then ages the impulses, makes their sum the springs' target, and builds the rotation from
 * the lean, the rest rotation and the sway. Once the impulses are gone and the springs have
 * settled, the script switches itself off unless it sways all the time.
 */
#include "effects/destruction/impulse_receiver.h"

#include "effects/destruction/explosion_impulse.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(ImpulseReceiver);

namespace {

// Degrees, and degrees per second.
constexpr Vector2 fullLeanRange{40, 50};
constexpr float fadeRate = 30;
constexpr float settledTolerance = 0.001f;
constexpr float uprightTolerance = 0.1f;

constexpr float swayPhaseRange = 10;
constexpr int rowsAhead = 12;
constexpr int rowsBehind = 8;

/// Eases from 0 to 1 and back once in each cycle.
float SwayWave(float cycles) { return Mathf::SmoothStep(0, 1, std::abs(Mathf::Repeat(cycles + 0.5f, 1) * 2 - 1)); }

}  // namespace

TiltSprings::TiltSprings(float stiffness, float damping) {
    springX.stiffness = springZ.stiffness = stiffness;
    springX.damping = springZ.damping = damping;
}

void TiltSprings::SetTarget(float x, float z) {
    springX.SetTarget(x);
    springZ.SetTarget(z);
}

void TiltSprings::Step() {
    springX.Step(Time::GetDeltaTime());
    springZ.Step(Time::GetDeltaTime());
}

// The value stays 0 until the delay has run out, then follows the falling amplitude. An amplitude
// of 45 degrees is gone after 1.5 seconds.
void Impulse::Step() {
    if (delay > 0) {
        delay -= Time::GetDeltaTime();
    } else {
        amplitude -= fadeRate * Time::GetDeltaTime();
        value = amplitude;
    }
}

void ImpulseReceiver::Describe(Schema& schema) { schema.Field("swayAlways", swayAlways); }

void ImpulseReceiver::Push(Vector3 direction, float strength, float delay) {
    const float fullLean = Random::Range(fullLeanRange.x, fullLeanRange.y);
    // With a full lean of 40 degrees, a strength of 0.25 gives 10 and a strength of 2 still gives
    // 40.
    impulses.push_back({.direction = direction, .delay = delay, .amplitude = std::min(fullLean, fullLean * strength)});
    isPushed = true;
    SetEnabled(true);
}

void ImpulseReceiver::Start() {
    row = GameCamera::Instance->ScaleToPixels(GetTransform().GetPosition().z);
    // A random head start keeps neighbours from swaying in step.
    swayPhase = Random::Range(0.0f, swayPhaseRange);
    // Each frame's rotation is built on this one, so leans do not pile up.
    restRotation = GetTransform().GetRotation();
    OnReceiverAdded.Raise(*this);
    SetEnabled(swayAlways);
    // Where impulses are not allowed the script goes altogether, and the constant sway with it.
    if (!ExplosionImpulse::IsAllowed()) Destroy(this);
}

void ImpulseReceiver::Update() {
    // Out of range everything pauses, delays included, and carries on when the camera is near
    // again.
    if (!IsNearCamera()) return;
    StepImpulses();
    if (isPushed) StepSprings();
    if (!swayAlways && !isPushed) return;
    // Leaning towards z is a turn about x, and leaning towards x is a negative turn about z. The
    // lean acts in world axes, the sway in the object's own.
    GetTransform().SetRotation(Quaternion::Euler(tilt.z, 0, -tilt.x) * restRotation * GetSway());
}

bool ImpulseReceiver::IsNearCamera() const {
    // A receiver on row 100 is updated while the camera's step is between 88 and 108.
    const int rowsPassed = GameCamera::Instance->distanceStep - row;
    return rowsPassed >= -rowsAhead && rowsPassed <= rowsBehind;
}

void ImpulseReceiver::StepImpulses() {
    for (Impulse& impulse : impulses) impulse.Step();
    // Spent impulses go before the sum, as their last step may have taken the value below 0.
    // Waiting ones stay, since their amplitude is still whole.
    impulses.RemoveIf([](const Impulse& impulse) { return impulse.amplitude <= 0; });
    Vector3 sum;
    for (const Impulse& impulse : impulses) sum += impulse.direction * impulse.value;
    springs.SetTarget(sum.x, sum.z);
}

void ImpulseReceiver::StepSprings() {
    const Vector3 lastTilt = std::exchange(tilt, springs.GetValue());
    // The springs also stand still for a moment at the far end of their swing.
    const bool isUpright = tilt.Magnitude() < uprightTolerance;
    // An impulse still on its way keeps the script awake, although the springs have not moved yet.
    if (impulses.empty() && isUpright && Vector3::Distance(tilt, lastTilt) < settledTolerance) {
        isPushed = false;
        SetEnabled(swayAlways);
    } else {
        springs.Step();
    }
}

Quaternion ImpulseReceiver::GetSway() const {
    if (!swayAlways) return Quaternion::identity;
    const ExplosionImpulse& settings = ExplosionImpulse::GetInstance();
    // Whole cycles dropped in double, which keeps the sway smooth however long the session has run.
    const double time = swayPhase + Time::GetPreciseTime();
    // Only the fraction of a cycle matters to the wave: a speed of 0.4 at 13 seconds makes 5.2
    // cycles, which becomes 0.2.
    const auto cycles = [time](float speed) { return static_cast<float>(std::fmod(speed * time, 1.0)); };
    return Quaternion::Euler(settings.swayAmount.x * SwayWave(cycles(settings.swaySpeed.x)), 0,
                             settings.swayAmount.y * SwayWave(cycles(settings.swaySpeed.y)));
}
