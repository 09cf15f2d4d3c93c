/*
 * Runs a craft's arrival as a small state machine whose opening phase Start picks from the craft's
 * z position. Inside the band it approaches a tagged target and then follows the target's
 * PathStrip; before the band it sinks while a clip plays, and beyond it another clip plays while
 * it levels out. Update hands each frame to the current phase, and `progress`, `startPosition` and
 * `startRotation` are shared between phases, with meanings that change.
 */
#include "effects/motion/fly_in_sequence.h"

#include "effects/audio/audio_fader.h"
#include "effects/meshes/path_strip.h"
#include "foundation/names.h"
#include "platform/animation/animation.h"

VELTRANE_COMPONENT(FlyInSequence);

namespace {

/// The part of the target whose rotation the craft takes on along the path.
constexpr const char* targetChildName = "Landing";
/// Played when the craft starts beyond the band.
constexpr const char* awayClip = "fly_in_away";
constexpr float diveDepth = -0.8f;
/// Of the way left, each frame.
constexpr float easing = 0.01f;
constexpr float fadedPitch = 1.75f;
constexpr float fadeSeconds = 8;

}  // namespace

void FlyInSequence::Describe(Schema& schema) {
    schema.Field("animation", animation);
    schema.Field("fader", fader);
    schema.Field("marker", marker);
    schema.Field("tracked", tracked);
    schema.Field("detachObject", detachObject);
    schema.Field("surfaceHeight", surfaceHeight);
    schema.Field("markerOffset", markerOffset);
    schema.Field("detachDelay", detachDelay);
    schema.Field("bandStart", bandStart);
    schema.Field("bandEnd", bandEnd);
    schema.Field("approachSpeed", approachSpeed);
    schema.Field("pathSpeed", pathSpeed);
    schema.Field("pathCurve", pathCurve);
    schema.Field("rotationCurve", rotationCurve);
    schema.Method("Detach", &FlyInSequence::Detach);
}

void FlyInSequence::Start() {
    const Vector3 position = GetTransform().GetPosition();
    startRotation = GetTransform().GetRotation();
    // A craft exactly on either edge of the band matches no branch and starts no phase here.
    if (bandStart < position.z && position.z < bandEnd) {
        const Ref<GameObject> landing = GameObject::FindGameObjectWithTag(TagNames::flyInTarget);
        target = landing->GetTransform();
        targetChild = target->Find(targetChildName);
        path = landing->GetComponent<PathStrip>();
        startPosition = position;
        phase = Phase::Approach;
        // Turns units a second into a share of the way a second: a speed of 10 with the target 50
        // ahead gives 0.2, or 5 seconds. The target must lie further along z than the craft.
        approachSpeed /= target->GetPosition().z - position.z;
    } else if (position.z < bandStart) {
        animation->Play();
        // For the dive this is the goal, not the start: the same spot at the depth to sink to.
        startPosition = {position.x, diveDepth, position.z};
        phase = Phase::Dive;
        FadeSound();
    } else if (position.z > bandEnd) {
        animation->Play(awayClip);
        phase = Phase::Away;
        FadeSound();
    }
}

void FlyInSequence::FadeSound() { fader->FadeTo(0, fadedPitch, fadeSeconds); }

void FlyInSequence::Update() {
    switch (phase) {
        case Phase::None: return;
        case Phase::Approach: return Approach();
        case Phase::OnPath: return FollowPath();
        case Phase::Dive: return Dive();
        case Phase::Away:
            GetTransform().SetRotation(Quaternion::Slerp(GetTransform().GetRotation(), Quaternion::identity, easing));
            return;
    }
}

void FlyInSequence::Approach() {
    progress += Time::GetDeltaTime() * approachSpeed;
    GetTransform().SetPosition(Vector3::Slerp(startPosition, target->GetPosition(), progress));
    GetTransform().SetRotation(Quaternion::Slerp(startRotation, Quaternion::identity, progress));
    if (progress < 1) return;
    // The path counts from 0 again and turns from the rotation reached here, so there is no jump
    // between the phases.
    progress = 0;
    startRotation = GetTransform().GetRotation();
    phase = Phase::OnPath;
    FadeSound();
}

void FlyInSequence::FollowPath() {
    progress += Time::GetDeltaTime() * pathSpeed;
    GetTransform().SetPosition(path->PointAt(pathCurve.Evaluate(progress)));
    GetTransform().SetRotation(
        Quaternion::Slerp(startRotation, targetChild->GetRotation(), rotationCurve.Evaluate(progress)));
}

void FlyInSequence::Dive() {
    Transform& own = GetTransform();
    own.SetRotation(Quaternion::Slerp(own.GetRotation(), Quaternion::identity, easing));
    // Covers a hundredth of what is left each frame, so about 37% still remains after 100 frames,
    // and the pace depends on the frame rate.
    own.SetPosition(Vector3::Lerp(own.GetPosition(), startPosition, easing));
    if (!tracked || tracked->GetPosition().y >= surfaceHeight) return;
    // This runs every frame that the tracked object is under the surface; the exchange lets only
    // the first one schedule Detach.
    if (!std::exchange(isDetachScheduled, true)) Invoke(&FlyInSequence::Detach, detachDelay);
    if (!marker->GetGameObject().IsActiveSelf()) marker->GetGameObject().SetActive(true);
    const Vector3 under = tracked->GetPosition();
    marker->SetPosition({under.x, surfaceHeight + markerOffset, under.z});
}

void FlyInSequence::Detach() {
    // Leaving the parent comes first, so that the local angles below are world angles and only the
    // heading is kept.
    detachObject->SetParent(nullptr);
    detachObject->SetLocalEulerAngles({0, detachObject->GetLocalEulerAngles().y, 0});
    detachObject->GetGameObject().SetActive(true);
}
