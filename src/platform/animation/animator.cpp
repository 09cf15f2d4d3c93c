/*
 * Runs a controller's states on one object: it picks a transition, moves the clips, poses the
 * object, sends events and then updates the state's behaviours. The current playback advances in
 * each step, joined by the one before it while a fade lasts. Transitions look at the progress and
 * parameters left by the step before. A reset is only noted when the object is switched off, and
 * is carried out at the next use while it is active, so entry points go through that check before
 * touching the current state.
 */
#include "platform/animation/animator.h"

#include "platform/animation/pose_mixer.h"
#include "platform/core/debug.h"

VELTRANE_COMPONENT(Animator);

void Animator::Describe(Schema& schema) {
    schema.Field("controller", controller).Required();
    schema.Field("speed", speed);
}

bool Animator::IsInitialized() const { return controller && GetGameObject().IsActiveInHierarchy(); }

bool Animator::Prepare() {
    if (!IsInitialized()) return false;
    if (std::exchange(needsReset, false)) {
        parameters.clear();
        isStopped = false;
        // Gives `current` a value, which the callers rely on once this method returns true.
        Enter(controller->GetStates().begin()->first, false);
    }
    return true;
}

void Animator::Play(std::string_view stateName) {
    if (!Prepare()) return;
    // Enter uses the result of its search unchecked, so an unknown name has to be stopped here.
    if (!controller->GetStates().Contains(std::string(stateName))) {
        return Debug::LogError("{} has no state {}", GetPath(), stateName);
    }
    isStopped = false;
    // A state that has run out starts again; one held halfway by Stop goes on from there.
    if (current->name != stateName || current->progress.IsAtEnd()) Enter(stateName, false);
}

// Prepare comes first because a due reset clears the flag. On an inactive object nothing is held.
void Animator::Stop() { isStopped = Prepare(); }

AnimatorStateInfo Animator::GetCurrentState() {
    if (!Prepare()) return {};
    return {current->name, current->played, current->progress.GetLength()};
}

void Animator::SetFloat(std::string_view name, float value) {
    // A due reset must clear the old parameters before this one is stored, or it would be wiped
    // with them.
    if (Prepare()) parameters[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    // A const method cannot carry out the reset, so it answers as if that had been done.
    if (needsReset && IsInitialized()) return 0;
    const float* value = parameters.Find(std::string(name));
    return value ? *value : 0;
}

void Animator::Enter(std::string_view stateName, bool mayFade) {
    const auto& [name, state] =
        *std::ranges::find_if(controller->GetStates(), [&](const auto& entry) { return entry.first == stateName; });
    // A fade that interrupts another drops the older state at once. Without a fade, this ends one
    // still under way.
    fadingOut = mayFade && state.fade > 0 ? current : std::nullopt;
    fadeElapsed = 0;
    // The name and state point into the controller's map, not at the caller's text.
    current = Playback{name, &state, AnimationState(state.clip)};
    // Backward play starts at the clip's end, since from time 0 it would already have run out.
    if (state.speed < 0) current->progress.SetNormalizedTime(1);
    current->progress.speed = state.speed;
}

void Animator::Advance(float seconds) {
    if (!Prepare() || isStopped) return;
    // Ends are noticed one frame late, so that a clip's last pose is shown and its last events are sent.
    TakeTransition();

    List<AnimationEvent> passed;
    if (fadingOut) {
        Move(*fadingOut, seconds, passed);
        // The state being left still moves, but its events are not sent.
        passed.clear();
        // The absolute value lets a fade finish when the animator runs backwards; at speed 0 the
        // fade holds.
        fadeElapsed += std::abs(seconds * speed);
        if (fadeElapsed >= current->state->fade) fadingOut.reset();
    }
    Move(*current, seconds, passed);
    Pose();
    Send(passed);

    const AnimatorStateInfo info = GetCurrentState();
    for (const auto& behaviour : current->state->behaviours) {
        if (IsRunning()) behaviour->OnStateUpdate(*this, info);
    }
}

void Animator::TakeTransition() {
    const auto tryToTake = [this](const AnimatorController::Transition& transition) {
        if (!IsOpen(transition)) return false;
        // Just the trigger of the transition taken is used up; others stay set for later steps.
        if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
        Enter(transition.to, true);
        return true;
    };
    for (const auto& transition : controller->GetTransitions()) {
        // A condition that goes on holding would restart its state in every frame.
        if (transition.trigger.empty() && transition.to == current->name) continue;
        if (tryToTake(transition)) return;
    }
    for (const auto& transition : current->state->transitions) {
        if (tryToTake(transition)) return;
    }
}

bool Animator::IsOpen(const AnimatorController::Transition& transition) const {
    if (!transition.trigger.empty() && !GetBool(transition.trigger)) return false;
    if (!transition.unless.empty() && GetBool(transition.unless)) return false;
    if (transition.above || transition.below) {
        const float value = GetFloat(transition.when);
        // Both limits are exclusive: with `above` 0.5, a value of 0.5 keeps the way closed.
        if (value <= transition.above.value_or(-Mathf::Infinity)) return false;
        if (value >= transition.below.value_or(Mathf::Infinity)) return false;
    } else if (!transition.when.empty() && !GetBool(transition.when)) {
        return false;
    }

    if (!transition.exitTime) return true;
    const float past = current->played - *transition.exitTime;
    const float pastBefore = current->playedBefore - *transition.exitTime;
    // A clip that does not repeat stays open past its exit time. A repeating one opens in the step
    // that crosses it: with 0.75, going from 0.7 to 0.8 lifts the floor from -1 to 0, and from 1.7
    // to 1.8 lifts it from 0 to 1.
    return past >= 0 && (!current->progress.IsRepeating() || std::floor(past) > std::floor(pastBefore));
}

void Animator::Move(Playback& playback, float seconds, List<AnimationEvent>& passed) const {
    AnimationState& progress = playback.progress;
    const float* factor = parameters.Find(playback.state->speedParameter);
    progress.speed = speed * playback.state->speed * (factor ? *factor : 1);
    progress.Advance(seconds, passed);

    playback.playedBefore = playback.played;
    if (playback.played >= 1 && !progress.IsRepeating() && (progress.IsAtEnd() || progress.speed == 0)) {
        // The clip's time stops at its end, so the count goes on by speed to reach exit times
        // above 1: a second past the end of a 2-second clip gives 1.5. At speed 0 it keeps its
        // value instead of falling back to 1.
        playback.played += std::abs(progress.GetNormalizedSpeed()) * seconds;
    } else {
        playback.played = playback.state->speed < 0 ? 1 - progress.GetNormalizedTime() : progress.GetNormalizedTime();
    }
}

void Animator::Pose() {
    // Enter keeps a state to fade out only if the fade is above 0, so this never divides by zero.
    // A fade of 0.4 s after 0.1 s gives the new state 0.25 and the old one 0.75.
    const float weight = fadingOut ? fadeElapsed / current->state->fade : 1;
    if (fadingOut) GetMixer().Add(fadingOut->progress.clip, fadingOut->progress.GetClipTime(), 1 - weight);
    GetMixer().Add(current->progress.clip, current->progress.GetClipTime(), weight);
    GetMixer().Apply();
}
