#pragma once

#include "tween/transitions/fade_transition.h"

/// Fades the alpha of materials, texts and sprites, and deactivates its object once they are hidden.
class ColorFade : public FadeTransition {
public:
    void SetProgress(float fraction) override;
    void Show(bool show) override;

    /// Adds everything on and below `root`, and brings it to the fade's current alpha.
    void AddTargets(const GameObject& root);
    /// They keep the alpha that they have.
    void RemoveTargets(const GameObject& root);

protected:
    void Write(FadeTarget& target, float alpha) override { target.Apply(colorProperty, alpha); }
    void FinishShowing() override;
    void FinishHiding() override;

    /// Since the last Show(true) or the end of the fade-in. Only AutoHideColorFade counts it up.
    float shownTime = 0;
};

/// Starts hiding by itself once it has been fully shown for a while.
class AutoHideColorFade : public ColorFade {
public:
    void Describe(Schema& schema) override;
    float GetHideDelay() const { return hideDelay; }
    void SetHideDelay(float seconds) { hideDelay = seconds; }

protected:
    void UpdateShown() override;

private:
    float hideDelay = 1;
};
