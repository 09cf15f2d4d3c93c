/*
 * Moves a value and its velocity on by one time step under a spring's pull and damping. Step
 * stores what Integrate returns, while Integrate itself changes nothing.
 */
#include "tween/spring_value.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"

void SpringValue::Step(float seconds) {
    if (seconds > Mathf::Epsilon) state = Integrate(state.value, state.velocity, seconds);
}

void SpringValue::StepFixed() { Step(Time::fixedDeltaTime); }

SpringValue::State SpringValue::Integrate(float value, float velocity, float seconds) const {
    // In a rate, `value` holds the velocity and `velocity` the acceleration. At rest at 0, with
    // target 1 and stiffness 46, `a` is {0, 46}.
    const auto rateAfter = [&](State rate, float elapsed) {
        const float x = value + rate.value * elapsed;
        const float v = velocity + rate.velocity * elapsed;
        return State{v, -stiffness * (x - target) - damping * v};
    };
    const State a = rateAfter({}, 0);
    const State b = rateAfter(a, seconds / 2);
    const State c = rateAfter(b, seconds / 2);
    const State d = rateAfter(c, seconds);
    return {value + seconds * (a.value + 2 * (b.value + c.value) + d.value) / 6,
            velocity + seconds * (a.velocity + 2 * (b.velocity + c.velocity) + d.velocity) / 6};
}
