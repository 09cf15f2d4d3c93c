#include "effects/shadows/shadow_followers.h"

VELTRANE_COMPONENT(ShadowFollower);
VELTRANE_COMPONENT(GroundShadowFollower);

namespace {

/// At this roll or pitch, in degrees, a shadow keeps its full size.
constexpr float levelAngle = 10;

/// From the 0 to 360 of Euler angles to -180 to 180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

/// How far from level, in half turns.
float Tilt(float degrees) { return std::abs(Signed(degrees) - levelAngle) / 180; }

Quaternion Heading(const Transform& target, Vector3 offset) {
    return Quaternion::Euler(Vector3{0, target.GetEulerAngles().y, 0} + offset);
}

}  // namespace

void ShadowFollower::Describe(Schema& schema) {
    schema.Field("firstTarget", firstTarget);
    schema.Field("secondTarget", secondTarget);
    schema.Field("positionOffset", positionOffset);
    schema.Field("rotationOffset", rotationOffset);
    schema.Field("bankScaling", bankScaling);
    schema.Field("keepTargetHeight", keepTargetHeight);
    schema.Field("once", once);
}

void ShadowFollower::Awake() {
    followedTarget = firstTarget;
    baseScale = GetTransform().GetLocalScale();
}

void ShadowFollower::Start() {
    if (secondTarget) followedTarget = secondTarget;
}

void ShadowFollower::LateUpdate() {
    if (!followedTarget) return;
    Transform& own = GetTransform();
    const Vector3 targetAt = followedTarget->GetPosition();
    const Vector3 place = targetAt + positionOffset;
    own.SetPosition({place.x, keepTargetHeight ? place.y : std::min(targetAt.y, positionOffset.y), place.z});
    own.SetRotation(Heading(*followedTarget, rotationOffset));
    if (bankScaling) {
        // The base width scales the narrowing rather than the result: a shadow keeps width 1 at the level angle.
        const float width = 1 - baseScale.x * Tilt(followedTarget->GetEulerAngles().z);
        own.SetLocalScale({width, baseScale.y, baseScale.z});
    }
    if (once) SetEnabled(false);
}

void GroundShadowFollower::Describe(Schema& schema) {
    schema.Field("target", target);
    schema.Field("rotationOffset", rotationOffset);
}

void GroundShadowFollower::Start() {
    baseScale = GetTransform().GetLossyScale();
    startPosition = GetTransform().GetPosition();
}

void GroundShadowFollower::LateUpdate() {
    if (!target) return;
    Transform& own = GetTransform();
    const Vector3 targetAt = target->GetPosition();
    const Vector3 reach = (target->GetForward() + Vector3::down) * 0.5f;
    const Vector3 below{targetAt.x, startPosition.y, targetAt.z};
    const std::optional<float> distance = Plane(Vector3::up, below).Raycast(Ray(targetAt, reach));
    // The half-length reach, not the unit ray, so the shadow sits between the target and where the ray lands.
    own.SetPosition(distance ? targetAt + reach * *distance : below);
    own.SetRotation(Heading(*target, rotationOffset));
    const float length = baseScale.z * (1 - baseScale.z * Tilt(target->GetEulerAngles().x));
    own.SetLocalScale({baseScale.x, baseScale.y, length});
}
