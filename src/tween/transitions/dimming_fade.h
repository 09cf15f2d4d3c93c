#pragma once

#include "tween/transitions/fade_transition.h"

/// Fades materials to black and texts to transparent. It never activates or deactivates its object.
class DimmingFade : public FadeTransition {
public:
    /// Dimmed along with the main colour, where a material has it.
    static constexpr const char* SecondColorProperty = ShaderNames::emissionColor;

    void SetProgress(float fraction) override;
    void Show(bool show) override { TurnTowards(show); }
    /// Raises no event.
    void ShowImmediate(bool show) override { Settle(show); }

protected:
    void Write(FadeTarget& target, float alpha) override { target.Dim(colorProperty, alpha); }
    FadeTarget::Kind KindOf(const Renderer& renderer) const override;
};
