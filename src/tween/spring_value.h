#pragma once

/// A number that a damped spring pulls towards a target.
class SpringValue {
public:
    struct State {
        float value = 0;
        float velocity = 0;
    };

    void SetTarget(float newTarget) { target = newTarget; }
    float GetValue() const { return state.value; }
    float GetVelocity() const { return state.velocity; }
    void SetState(float value, float velocity) { state = {value, velocity}; }

    /// A step of no time changes nothing.
    void Step(float seconds);
    void StepFixed();
    /// One fourth-order Runge-Kutta step.
    State Integrate(float value, float velocity, float seconds) const;

    float target = 0;
    float stiffness = 46;
    float damping = 3;

private:
    State state;
};
