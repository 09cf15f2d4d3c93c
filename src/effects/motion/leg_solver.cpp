/*
 * Each frame, the solver turns the hip about the vertical and then works out the two bone angles
 * from the distance between the upper bone and the foot. Start() and, for a scaled object,
 * Update() refresh the effective lengths before they are used.
 */
#include "effects/motion/leg_solver.h"

VELTRANE_COMPONENT(LegSolver);

void LegSolver::Describe(Schema& schema) {
    schema.Field("target", target).Required();
    schema.Field("hip", hip).Required();
    schema.Field("upperBone", upperBone).Required();
    schema.Field("lowerBone", lowerBone).Required();
    schema.Field("upperLength", upperLength);
    schema.Field("lowerLength", lowerLength);
    schema.Field("scaleWithObject", scaleWithObject);
    schema.Field("active", active);
}

void LegSolver::Start() { MeasureBones(); }

void LegSolver::MeasureBones() {
    const float scale = scaleWithObject ? GetTransform().GetLossyScale().x : 1;
    effectiveUpper = upperLength * scale;
    effectiveLower = lowerLength * scale;
}

void LegSolver::Update() {
    if (!active) return;
    if (scaleWithObject) MeasureBones();
    const Vector3 foot = target->GetPosition();
    const Vector3 hipPosition = hip->GetPosition();
    hip->SetRotation(
        Quaternion::Euler(0, std::atan2(hipPosition.x - foot.x, hipPosition.z - foot.z) * Mathf::Rad2Deg, 0));

    // The law of cosines gives the angles at the hip and the knee; the slope of the whole leg is taken off the first.
    const Vector3 reach = upperBone->GetPosition() - foot;
    const float squaredReach = reach.SqrMagnitude();
    const float upper = effectiveUpper;
    const float lower = effectiveLower;
    // With both lengths 1 and the foot 1 straight below, hip and knee angles are both 60 and the
    // slope is 90, so the upper bone gets -30.
    const float hipAngle =
        std::acos((lower * lower - upper * upper - squaredReach) / (-2 * upper * std::sqrt(squaredReach))) *
        Mathf::Rad2Deg;
    const float kneeAngle =
        std::acos((squaredReach - upper * upper - lower * lower) / (-2 * upper * lower)) * Mathf::Rad2Deg;
    const float slope = std::asin(reach.y / reach.Magnitude()) * Mathf::Rad2Deg;
    // A foot too far or too near pushes an acos argument outside -1 to 1, and zero lengths divide
    // by zero; both give NaN, which must not reach the bones.
    if (std::isnan(hipAngle) || std::isnan(kneeAngle) || std::isnan(slope)) return;
    upperBone->SetLocalEulerAngles({hipAngle - slope, 0, 0});
    lowerBone->SetLocalEulerAngles({kneeAngle, 0, 0});
}
