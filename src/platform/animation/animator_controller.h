#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/animation/state_machine_behaviour.h"
#include "platform/core/ordered_map.h"

/// The states of an Animator and the ways between them. Parameters need no declaring: all start at 0 or false.
class AnimatorController : public Asset {
public:
    static constexpr const char* folder = "animators";

    /// Taken when everything that it names holds.
    struct Transition {
        void Describe(Schema& schema);

        std::string to = {};
        std::string trigger = {};
        /// A parameter that must be true, or lie between `above` and `below` if one of those is given.
        std::string when = {};
        std::string unless = {};
        std::optional<float> above = {};
        std::optional<float> below = {};
        /// The normalised time that the state must reach; a repeating clip reaches it again in every loop.
        std::optional<float> exitTime = {};
    };

    struct State {
        void Describe(Schema& schema);

        /// Without one the state leaves the pose alone.
        Shared<AnimationClip> clip;
        /// A negative speed plays the clip from its end.
        float speed = 1;
        /// A float parameter that multiplies the speed once it has been set.
        std::string speedParameter;
        /// Seconds over which a transition blends into this state.
        float fade = 0;
        List<Transition> transitions;
        List<Shared<StateMachineBehaviour>> behaviours;

        // Short forms, which loading adds to `transitions`: states by trigger, and the state after the clip's end.
        OrderedMap<std::string, std::string> on;
        std::string next;
    };

    void Describe(Schema& schema) override;
    void OnLoaded() override;

    /// An animator starts in the first.
    const OrderedMap<std::string, State>& GetStates() const { return states; }
    /// These leave any state, and are tried before the state's own.
    const List<Transition>& GetTransitions() const { return transitions; }

private:
    OrderedMap<std::string, State> states;
    List<Transition> transitions;
    OrderedMap<std::string, std::string> on;
};
