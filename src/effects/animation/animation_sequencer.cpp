/*
 * Holds a clip at its beginning during the delay, then plays it and disables itself. Start loads
 * the delay, Update counts it down and Play ends the wait. The end event is a timed call, not read
 * from the animation, so stopping or rescaling has to cancel or rebook it.
 */
#include "effects/animation/animation_sequencer.h"

#include "levels/level_manager.h"
#include "platform/animation/animation.h"

VELTRANE_COMPONENT(AnimationSequencer);

namespace {

/// Any delay above 0 plays the clip at the next update.
constexpr float shortestDelay = 0.0001f;

}  // namespace

void AnimationSequencer::Describe(Schema& schema) {
    schema.Field("startDelay", startDelay);
    schema.Field("speed", speed);
    schema.Field("randomSpeedRange", randomSpeedRange);
    schema.Field("ignoreLevelState", ignoreLevelState);
    schema.Field("sendEvents", sendEvents);
    schema.Field("allowScale", allowScale);
    schema.Field("playOnStart", playOnStart);
    schema.Field("clips", clips);
    schema.Method("Play", &AnimationSequencer::Play);
    schema.Method("Stop", &AnimationSequencer::Stop);
}

void AnimationSequencer::Awake() {
    animation = GetComponent<Animation>();
    // Automatic play would bypass the delay and the random speed.
    if (animation) animation->SetPlayAutomatically(false);
}

void AnimationSequencer::Start() {
    delayLeft = startDelay;
    if (!animation) return;
    if (!clips.empty()) animation->SetClip(clips[Random::Range(0, clips.Count())]);
    if (delayLeft > 0) {
        // Started, frozen at speed 0 and sampled, so that the object shows the clip's beginning
        // while it waits.
        animation->Play();
        SetAllStates(0);
        animation->Sample();
    } else if (playOnStart) {
        Play();
    }
}

void AnimationSequencer::Update() {
    if (delayLeft <= 0) return;
    if (!ignoreLevelState && !LevelManager::Instance->IsLevelRunning()) return;
    delayLeft -= Time::GetDeltaTime();
    if (delayLeft <= 0) Play();
}

void AnimationSequencer::Play() {
    if (!animation || !animation->Play()) return;
    SetAllStates(speed + Random::Range(-randomSpeedRange, randomSpeedRange));
    // Stops the countdown, so a delay still left after a direct call cannot play the clip a second
    // time.
    SetEnabled(false);
    if (!sendEvents) return;
    OnStarted.Raise();
    Invoke(&AnimationSequencer::OnSequenceEnd, animation->GetClip()->GetLength() / speed);
}

void AnimationSequencer::Stop() {
    if (!animation) return;
    CancelInvoke();
    SetEnabled(false);
    animation->Stop();
}

void AnimationSequencer::ScaleSpeed(float factor) {
    if (!allowScale) return;
    // Start copies `startDelay` into `delayLeft`, so both change in case the scaling comes before
    // Start.
    startDelay = 0;
    delayLeft = shortestDelay;
    speed *= factor;
    if (!animation || !animation->IsPlaying()) return;

    AnimationState& state = animation->GetState(animation->GetClip());
    state.speed = speed;
    if (!IsInvoking()) return;
    CancelInvoke();
    // A 4 second clip that has reached 1 second and now runs at speed 2 ends in (4 - 1) / 2 = 1.5
    // seconds.
    Invoke(&AnimationSequencer::OnSequenceEnd, (state.GetLength() - state.time) / speed);
}

void AnimationSequencer::SetAllStates(float stateSpeed) const {
    for (const Shared<AnimationState>& state : animation->GetStates()) {
        state->SetNormalizedTime(0);
        state->speed = stateSpeed;
    }
}
