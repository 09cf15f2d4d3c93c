/*
 * Places a clip by the transition's clock, with the clip's own playback speed held at 0. When a
 * running hide ends, the final pose is applied first, and the object is deactivated two frame ends
 * later, followed by OnHidden.
 */
#include "tween/transitions/stepped_animation_player.h"

#include "platform/animation/animation.h"

VELTRANE_COMPONENT(SteppedAnimationPlayer);

void SteppedAnimationPlayer::Describe(Schema& schema) {
    TimedTransition::Describe(schema);
    schema.Field("animation", animation).Required();
    schema.Field("speed", speed);
    schema.Method("FindAnimation", &SteppedAnimationPlayer::FindAnimation);
}

void SteppedAnimationPlayer::FindAnimation() { animation = GetComponent<Animation>(); }

void SteppedAnimationPlayer::Awake() {
    AnimationState& playback = animation->GetState(animation->GetClip());
    duration = playback.GetLength();
    playback.speed = 0;
    // Comes after the duration is known, since it sets the clock from it and may hide at once.
    TimedTransition::Awake();
}

void SteppedAnimationPlayer::SetProgress(float fraction) {
    animation->GetState(animation->GetClip()).SetNormalizedTime(fraction);
}

void SteppedAnimationPlayer::Show(bool show) {
    if (show) Activate();
    if (!TurnTowards(show)) return;
    // Settle stops the clip, so it has to play again before it can move.
    animation->Play();
    SetProgress(GetProgress());
}

void SteppedAnimationPlayer::Settle(bool shown) {
    animation->Play();
    TimedTransition::Settle(shown);
    // Applies the end pose now, because a stopped clip no longer does.
    animation->Sample();
    animation->Stop();
}

void SteppedAnimationPlayer::FinishHiding() {
    OnHideAnimationEnd.Raise();
    Settle(false);
    StartCoroutine(DeactivateAfterFrames());
}

Routine SteppedAnimationPlayer::DeactivateAfterFrames() {
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    // Shown again during the wait, the object stays active and OnHidden is not raised.
    if (state != State::Hidden) co_return;
    GetGameObject().SetActive(false);
    OnHidden.Raise();
}
