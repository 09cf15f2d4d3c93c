/*
 * The enabled flag doubles as the mark of a running step: Step() sets it, Update() moves the foot
 * while it holds and clears it on landing. Calls to Step() during a step are therefore ignored.
 */
#include "effects/motion/leg_step.h"

#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(LegStep);

void LegStep::Describe(Schema& schema) {
    schema.Field("target", target).Required();
    schema.Field("speed", speed);
    schema.Field("minDistance", minDistance);
    schema.Field("pathCurve", pathCurve);
    schema.Field("heightCurve", heightCurve);
    schema.Field("landSound", landSound);
    schema.Field("landDust", landDust);
    schema.Field("targetOffset", targetOffset);
}

void LegStep::Start() {
    // Without a parent the foot stays planted while the body moves on.
    GetTransform().SetParent(nullptr);
    SetEnabled(false);
}

void LegStep::Step() {
    if (IsEnabled()) return;
    const Vector3 distance = GetTransform().GetPosition() - target->GetPosition();
    // The test is a box, not a sphere: with minDistance 0.5, a gap of 0.4 on all three axes starts
    // no step.
    if (std::abs(distance.x) <= minDistance && std::abs(distance.y) <= minDistance &&
        std::abs(distance.z) <= minDistance) {
        return;
    }
    startPosition = GetTransform().GetPosition();
    targetOffset.y = 0;
    progress = 0;
    SetEnabled(true);
}

void LegStep::Update() {
    progress += Time::GetDeltaTime() * speed;
    // Read anew each frame, so the foot lands where the target is by then, not where it was at the
    // start.
    const Vector3 end = target->GetPosition() + targetOffset;
    GetTransform().SetPosition(Vector3::Lerp(startPosition, end, pathCurve.Evaluate(progress)) +
                               Vector3::up * heightCurve.Evaluate(progress));
    if (progress < 1) return;
    if (landSound) landSound->PlayOneShot(landSound->GetClip());
    if (landDust) {
        landDust->GetTransform().SetPosition(GetTransform().GetPosition());
        landDust->Play();
    }
    SetEnabled(false);
}
