/*
 * Turns elapsed time into a local scale through the curve. Rewind resets the clock and enables the
 * script for a run, and Update disables it again once the duration has passed.
 */
#include "effects/animation/scale_pulse.h"

VELTRANE_COMPONENT(ScalePulse);

void ScalePulse::Describe(Schema& schema) {
    schema.Field("fromScale", fromScale);
    schema.Field("toScale", toScale);
    schema.Field("curve", curve);
    schema.Field("duration", duration);
    schema.Field("playOnStart", playOnStart);
    schema.Method("Play", &ScalePulse::Play);
    schema.Method("Stop", &ScalePulse::Stop);
}

void ScalePulse::Start() {
    Apply();
    if (playOnStart) Play();
}

void ScalePulse::Update() {
    if (!isPlaying) return;
    time += Time::GetDeltaTime();
    // Applied before the end test, so the last step still lands on the curve's end: at time 1.02
    // of duration 1, progress clamps to 1.
    Apply();
    isPlaying = time < duration;
    SetEnabled(isPlaying);
}

void ScalePulse::Apply() {
    const float progress = duration > 0 ? Mathf::Clamp01(time / duration) : 1;
    GetTransform().SetLocalScale(fromScale + (toScale - fromScale) * curve.Evaluate(progress));
}

void ScalePulse::Rewind(bool play) {
    SetEnabled(play);
    isPlaying = play;
    time = 0;
    Apply();
}
