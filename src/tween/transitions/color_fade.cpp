/*
 * Fades a set of renderers by scaling their base alpha along a curve; the second class also hides
 * them after a delay. That delay is counted in `shownTime`, which both Show(true) and
 * FinishShowing restart.
 */
#include "tween/transitions/color_fade.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(ColorFade);
VELTRANE_COMPONENT(AutoHideColorFade);

void ColorFade::SetProgress(float fraction) {
    const float factor = curve.Evaluate(fraction);
    // Starting from the base alpha keeps repeated calls from compounding: 0.8 at a factor of 0.5
    // gives 0.4 each time.
    for (FadeTarget& target : targets) Write(target, target.GetBaseAlpha() * factor);
}

void ColorFade::Show(bool show) {
    if (show) shownTime = 0;
    FadeTransition::Show(show);
}

void ColorFade::AddTargets(const GameObject& root) {
    for (const Ref<Renderer>& renderer : Collect(root)) AddTarget(*renderer);
    // Brings the newcomers to the fade's present progress.
    SetProgress(GetProgress());
}

void ColorFade::RemoveTargets(const GameObject& root) {
    const List<Ref<Renderer>> leaving = Collect(root);
    targets.RemoveIf([&](const FadeTarget& target) { return leaving.Contains(target.GetRenderer()); });
}

void ColorFade::FinishShowing() {
    shownTime = 0;
    FadeTransition::FinishShowing();
}

void ColorFade::FinishHiding() { HideImmediate(); }

void AutoHideColorFade::Describe(Schema& schema) {
    ColorFade::Describe(schema);
    schema.Field("hideDelay", hideDelay);
}

void AutoHideColorFade::UpdateShown() {
    // Unscaled time keeps the delay the same when the game is slowed or paused.
    shownTime += Time::GetUnscaledDeltaTime();
    if (shownTime >= hideDelay) Show(false);
}
