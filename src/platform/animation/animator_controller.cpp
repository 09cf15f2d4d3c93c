/*
 * Describes the fields of a controller and, after loading, brings its states into the form that an
 * Animator expects. Short forms become ordinary transitions, targets are checked, and missing
 * clips are filled in, so playing needs no such checks.
 */
#include "platform/animation/animator_controller.h"

#include "platform/assets/schema.h"

void AnimatorController::Transition::Describe(Schema& schema) {
    schema.Field("to", to).Required();
    schema.Field("trigger", trigger);
    schema.Field("when", when);
    schema.Field("unless", unless);
    schema.Field("above", above);
    schema.Field("below", below);
    schema.Field("exitTime", exitTime);
}

void AnimatorController::State::Describe(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("speed", speed);
    schema.Field("speedParameter", speedParameter);
    schema.Field("fade", fade);
    schema.Field("on", on);
    schema.Field("transitions", transitions);
    schema.Field("next", next);
    schema.Field("behaviours", behaviours);
}

void AnimatorController::Describe(Schema& schema) {
    schema.Field("states", states).Required();
    schema.Field("on", on);
    schema.Field("transitions", transitions);
}

void AnimatorController::OnLoaded() {
    const auto complete = [this](List<Transition>& ways, const auto& byTrigger, const std::string& next) {
        // Short forms go behind the written transitions, and the first open one wins, so a written
        // one takes precedence.
        for (const auto& [trigger, target] : byTrigger) ways.push_back({.to = target, .trigger = trigger});
        if (!next.empty()) ways.push_back({.to = next, .exitTime = 1});
        for (const Transition& way : ways) {
            // Animator enters a target without checking that it was found.
            if (!states.Contains(way.to)) throw ContentError("there is no state " + way.to);
        }
    };
    // The empty name adds no follow-up, as these transitions belong to no single clip.
    complete(transitions, on, "");
    for (auto& [name, state] : states) {
        complete(state.transitions, state.on, state.next);
        if (state.behaviours.Contains(nullptr)) throw ContentError("a behaviour of " + name + " is empty");
        // AnimationState reads the clip's wrap mode as it is built, so a null clip would crash
        // there.
        if (!state.clip) state.clip = std::make_shared<AnimationClip>();
    }
}
