/*
 * Trades an armed bool for a trigger when the state's loop time is inside the window. If a frame
 * steps over the window, the bool stays set for the next loop.
 */
#include "effects/animation/animator_timed_trigger.h"

#include "platform/animation/animator.h"

VELTRANE_ASSET(AnimatorTimedTrigger);

void AnimatorTimedTrigger::Describe(Schema& schema) {
    schema.Field("boolName", boolName);
    schema.Field("triggerName", triggerName);
    schema.Field("minTime", minTime);
    schema.Field("maxTime", maxTime);
}

void AnimatorTimedTrigger::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    if (!animator.GetBool(boolName)) return;
    // At 2.25 loops of 4 seconds, this is 1 second.
    const float intoLoop = (state.normalizedTime - std::floor(state.normalizedTime)) * state.length;
    if (intoLoop <= minTime || intoLoop >= maxTime) return;
    animator.SetBool(boolName, false);
    animator.SetTrigger(triggerName);
}
