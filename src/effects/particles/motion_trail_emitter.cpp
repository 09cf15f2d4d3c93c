/*
 * Compares the position with the last frame's to decide when to end emission, then levels the
 * heading if asked to.
 */
#include "effects/particles/motion_trail_emitter.h"

#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(MotionTrailEmitter);

namespace {

/// The square of a hundredth of a unit.
constexpr float stillDistanceSqr = 0.0001f;

}  // namespace

void MotionTrailEmitter::Describe(Schema& schema) { schema.Field("levelHeading", levelHeading); }

void MotionTrailEmitter::Update() {
    Transform& transform = GetTransform();
    if ((transform.GetPosition() - lastPosition).SqrMagnitude() <= stillDistanceSqr) {
        // Only emission ends; particles already in the air live out their time.
        GetComponent<ParticleSystem>()->emissionEnabled = false;
        SetEnabled(false);
    }
    lastPosition = transform.GetPosition();
    if (!levelHeading) return;
    Vector3 heading = transform.GetForward();
    heading.y = 0;
    // An object pointing straight up or down has no level heading, so its rotation is kept.
    if (heading != Vector3::zero) transform.SetRotation(Quaternion::LookRotation(heading.Normalized()));
}
