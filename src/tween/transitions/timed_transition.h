#pragma once

#include "tween/transitions/show_hide_transition.h"

/// A transition that runs a clock up to show and down to hide, so that it can turn round at any point.
/// A kind supplies SetProgress, and overrides the hooks where it differs.
class TimedTransition : public ShowHideTransition {
public:
    float GetDuration() const override { return duration; }
    /// Keeps the progress.
    void SetDuration(float seconds);
    float GetProgress() const;

    /// Showing activates the object.
    void Show(bool show) override;
    /// Also activates or deactivates the object, and raises OnShown or OnHidden.
    void ShowImmediate(bool show) override;
    /// Jumps a running transition to its end, with the usual events.
    void FinishFade();

protected:
    using ShowHideTransition::ShowHideTransition;

    void Awake() override;
    void Update() override;

    /// How far the clock moves in this frame; unscaled time unless overridden.
    virtual float GetTimeStep() const { return Time::GetUnscaledDeltaTime(); }
    /// Settles as shown and raises OnShown.
    virtual void FinishShowing();
    /// Settles as hidden and raises OnHidden. The object stays active.
    virtual void FinishHiding();

    /// Sets the state running that way, unless it is there or on its way. False when nothing changed.
    bool TurnTowards(bool show);
    /// Takes the look, the state and the clock to one end, and raises nothing.
    virtual void Settle(bool shown);

    float duration = 0.5f;
    /// 0 when hidden, the duration when shown.
    float elapsed = 0;
};
