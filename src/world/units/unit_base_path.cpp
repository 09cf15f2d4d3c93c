/*
 * Flies a unit along a spline whose whole length counts as 1. Each frame Update places the unit,
 * turns it, poses the body and measures the heading, and only then advances pathPosition and
 * handles the end. Points come from GetPathPointAhead, which adds the spawner's scrolling, so both
 * path and spawner must be set before it is called.
 */
#include "levels/spawning/path_spawner.h"
#include "levels/spawning/path_spline.h"
#include "world/units/unit_base.h"

namespace {

// Shares of the whole path.
constexpr float lookAhead = 0.005f;
constexpr float slopeStep = 0.03f;
/// Degrees of pitch for each unit of heave gained over the slope step.
constexpr float pitchGain = -50;
/// Frames shorter than this, or with less squared movement, leave the heading alone.
constexpr float headingThreshold = 0.001f;

}  // namespace

void UnitBase::SetPath(Shared<PathSpline> value) {
    path = std::move(value);
    if (!path) return;
    // The negated share cancels pathPosition, so this samples the path at 0.
    SetPosition(GetPathPointAhead(-pathPosition));
    if (pathStartDelay > 0) {
        Invoke(&UnitBase::StartMoving, pathStartDelay);
    } else {
        StartMoving();
    }
}

void UnitBase::SetRollCurve(const AnimationCurve& curve, float scale) {
    if (curve.IsEmpty()) return;
    rollCurve = curve;
    rollScale = scale;
}

void UnitBase::SetHeaveCurve(const AnimationCurve& curve) {
    if (!curve.IsEmpty()) heaveCurve = curve;
}

Vector3 UnitBase::GetPathPointAhead(float share) const {
    return path->GetPoint(pathPosition + share) + Vector3::forward * spawner->GetScrollOffset();
}

void UnitBase::Update() {
    if (!moving || !path) return;
    const float seconds = Time::GetDeltaTime();
    const Vector3 before = GetTargetPoint();
    const Vector3 current = GetPathPointAhead(0);
    // Must be measured before SetPosition, which would reduce the difference to zero.
    if (seconds > 0) pathVelocity = (current - GetPosition()) / seconds;
    SetPosition(current);
    if (!keepRotation) FacePath();
    if (body) PoseBody();
    UpdateHeading(GetTargetPoint() - before, seconds);

    // At speed 5 on a path 50 long, a frame of 0.02 seconds adds 0.002. A dead unit flies on
    // during its death routine but no longer reaches the end.
    pathPosition += seconds * speed / path->GetLength();
    if (pathPosition >= 1 && !dead) ReachPathEnd();
}

void UnitBase::FacePath() {
    const Vector3 ahead = GetPathPointAhead(lookAhead);
    Vector3 up = Vector3::up;
    // The midpoint between the points just ahead and behind lies on the inner side of a bend, so
    // the unit leans into it.
    if (bankAlongPath) up = ((ahead + GetPathPointAhead(-lookAhead)) * 0.5f - GetPosition()).Normalized();
    GetTransform().LookAt(ahead, up);
}

void UnitBase::PoseBody() {
    body->SetLocalPosition(bodyBasePosition + Vector3::up * heaveOffset);
    Quaternion rotation;
    if (!rollCurve.IsEmpty()) {
        rotation = Quaternion::AngleAxis(-rollCurve.Evaluate(pathPosition) * rollScale, Vector3::forward);
    }
    if (!heaveCurve.IsEmpty()) {
        heaveOffset = heaveCurve.Evaluate(pathPosition);
        // A heave rising from 1 to 1.2 over the step gives 0.2 * -50, a pitch of -10 degrees.
        const float slope = heaveCurve.Evaluate(pathPosition + slopeStep) - heaveOffset;
        rotation = rotation * Quaternion::AngleAxis(slope * pitchGain, Vector3::right);
    }
    body->SetLocalRotation(rotation);
}

void UnitBase::UpdateHeading(Vector3 moved, float seconds) {
    if (seconds <= headingThreshold || moved.SqrMagnitude() <= headingThreshold) return;
    if ((moved / seconds).SqrMagnitude() > speed * speed) velocity = moved.Normalized() * speed;
}

void UnitBase::ReachPathEnd() {
    if (pathEndObject) pathEndObject->SetActive(true);
    switch (pathEndMode) {
        case PathEndMode::Stop:
            pathPosition = 1;
            path = nullptr;
            moving = false;
            break;
        // Keeps the overshoot, so 1.004 goes on at 0.004. Hold below leaves everything running, so
        // the end is reached again each frame.
        case PathEndMode::Loop: pathPosition -= 1; break;
        case PathEndMode::Hold: break;
        case PathEndMode::Restart:
            pathPosition = 0;
            OnPathRestart();
            break;
        default: EndPath();
    }
}

void UnitBase::EndPath() {
    OnPathFinished.Raise();
    if (hasDrop) OnDropEscaped.Raise(dropKind);
    Escape();
}

void UnitBase::LeavePath() {
    OnPathFinished.Raise();
    Escape();
}

void UnitBase::Escape() {
    if (spawner) spawner->ReportEscape(*this);
    Destroy(GetGameObject());
}
