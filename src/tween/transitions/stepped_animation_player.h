#pragma once

#include "tween/transitions/timed_transition.h"

class Animation;

/// Moves an Animation's default clip by hand, forward to show and back to hide, so that it also runs while the game
/// is paused. It starts hidden.
class SteppedAnimationPlayer : public TimedTransition {
public:
    SteppedAnimationPlayer() : TimedTransition(State::Hidden) {}

    void Describe(Schema& schema) override;
    /// Like the other animated kinds it announces no duration.
    float GetDuration() const override { return 0; }
    void SetProgress(float fraction) override;
    void Show(bool show) override;
    /// Takes the Animation on this object.
    void FindAnimation();

protected:
    void Awake() override;
    float GetTimeStep() const override { return Time::GetUnscaledDeltaTime() * speed; }
    void Settle(bool shown) override;
    void FinishHiding() override;

private:
    Routine DeactivateAfterFrames();

    Ref<Animation> animation;
    float speed = 1;
};
