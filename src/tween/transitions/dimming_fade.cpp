/*
 * Turns progress into one brightness for all targets, and treats sprites as material renderers, so
 * that Dim darkens them instead of lowering their alpha.
 */
#include "tween/transitions/dimming_fade.h"

VELTRANE_COMPONENT(DimmingFade);

void DimmingFade::SetProgress(float fraction) {
    const float brightness = curve.Evaluate(fraction);
    for (FadeTarget& target : targets) Write(target, brightness);
}

FadeTarget::Kind DimmingFade::KindOf(const Renderer& renderer) const {
    const FadeTarget::Kind kind = FadeTransition::KindOf(renderer);
    return kind == FadeTarget::Kind::Sprite ? FadeTarget::Kind::Material : kind;
}
