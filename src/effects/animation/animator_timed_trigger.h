#pragma once

#include "platform/animation/state_machine_behaviour.h"

/// Once armed by its animator's bool, sets a trigger the next time the looping state passes a window of its loop, and
/// disarms.
class AnimatorTimedTrigger : public StateMachineBehaviour {
public:
    void Describe(Schema& schema) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    std::string boolName;
    std::string triggerName;
    /// Seconds into the loop; the window leaves out both ends.
    float minTime = 0;
    float maxTime = 0;
};
