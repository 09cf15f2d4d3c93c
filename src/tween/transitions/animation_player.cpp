/*
 * Shows and hides an object by playing a clip for each, going from Hidden through Showing to Shown
 * and back through Hiding. Show starts a clip through PlayClip; an end step, called by a timer or
 * from outside, then stops the clip, settles the state and raises the event. ShowImmediate cancels
 * the timer and goes straight to the final state.
 */
#include "tween/transitions/animation_player.h"

#include "platform/animation/animation.h"

VELTRANE_COMPONENT(AnimationPlayer);

void AnimationPlayer::Describe(Schema& schema) {
    ShowHideTransition::Describe(schema);
    schema.Field("animation", animation).Required();
    schema.Field("showClip", showClip).Required();
    schema.Field("showSpeed", showSpeed);
    schema.Field("hideClip", hideClip).Required();
    schema.Field("hideSpeed", hideSpeed);
    schema.Field("playbackSpeed", playbackSpeed);
    schema.Field("timedEnd", timedEnd);
    schema.Method("OnShowEnd", &AnimationPlayer::OnShowEnd);
    schema.Method("OnHideEnd", &AnimationPlayer::OnHideEnd);
    schema.Method("OnAnimationEnd", &AnimationPlayer::OnAnimationEnd);
    schema.Method("ApplyPlaybackSpeed", &AnimationPlayer::ApplyPlaybackSpeed);
}

void AnimationPlayer::Show(bool show) {
    if (animation->IsPlaying()) return;
    if (show) Activate();
    if (show && state == State::Hidden) {
        state = State::Showing;
        PlayClip(showClip, showSpeed, &AnimationPlayer::OnShowEnd);
    } else if (!show && state == State::Shown) {
        state = State::Hiding;
        PlayClip(hideClip, hideSpeed, &AnimationPlayer::OnHideEnd);
    }
}

void AnimationPlayer::PlayClip(const Shared<AnimationClip>& clip, float speed, void (AnimationPlayer::*endStep)()) {
    AnimationState& playback = animation->GetState(clip);
    // A negative speed runs from 1 down to 0, so it has to start at the end.
    playback.SetNormalizedTime(speed >= 0 ? 0 : 1);
    playback.speed = speed;
    animation->SetClip(clip);
    animation->Play();
    animation->Sample();
    // A clip of 3 seconds at speed -2 ends after 1.5. Speed 0 counts as 1 here, which avoids a
    // division by zero.
    if (timedEnd) Invoke(endStep, clip->GetLength() / (speed == 0 ? 1 : std::abs(speed)));
}

void AnimationPlayer::ShowImmediate(bool show) {
    // An end step still waiting on its timer would otherwise run later and overwrite the state set
    // here.
    CancelInvoke();
    if (!show) {
        state = State::Hidden;
        // The object is switched off before the event, so a show begun by a handler is not undone
        // afterwards.
        GetGameObject().SetActive(false);
        return OnHidden.Raise();
    }
    Activate();
    state = State::Shown;
    // Only the shown pose, where the clip ends: an animation left playing would turn away the hide that may follow.
    animation->GetState(showClip).SetNormalizedTime(showSpeed >= 0 ? 1 : 0);
    animation->SetClip(showClip);
    animation->Play();
    animation->Sample();
    animation->Stop(showClip->GetName());
    OnShown.Raise();
}

void AnimationPlayer::ApplyPlaybackSpeed() {
    if (!animation->IsPlaying()) return;
    AnimationState& playback = animation->GetState(animation->GetClip());
    // Only the size changes: a clip running at -1 with a `playbackSpeed` of 2 goes on at -2.
    playback.speed = Mathf::Sign(playback.speed) * playbackSpeed;
}

void AnimationPlayer::OnShowEnd() {
    // The clip must stop before the event is raised, because a handler may call Show(false), which
    // is ignored while a clip is playing.
    StopClip(showClip);
    state = State::Shown;
    OnShown.Raise();
}

void AnimationPlayer::OnHideEnd() {
    StopClip(hideClip);
    state = State::Hidden;
    OnHidden.Raise();
    // A handler may have begun the next show.
    if (state == State::Hidden) GetGameObject().SetActive(false);
}

void AnimationPlayer::OnAnimationEnd() { state == State::Showing ? OnShowEnd() : OnHideEnd(); }

void AnimationPlayer::StopClip(const Shared<AnimationClip>& clip) {
    AnimationState& playback = animation->GetState(animation->GetClip());
    if (animation->IsPlaying()) {
        // An end step may come before the clip is through, so the clip is moved to its final pose
        // first: 1 when running forwards, 0 when running backwards.
        playback.SetNormalizedTime(playback.speed > 0 ? 1 : 0);
        animation->Sample();
    }
    animation->Stop(clip->GetName());
    // ApplyPlaybackSpeed may have changed the speed, so the clip gets its configured one back.
    playback.speed = playback.GetClip() == showClip ? showSpeed : hideSpeed;
}
