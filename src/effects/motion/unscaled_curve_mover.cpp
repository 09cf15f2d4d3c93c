/*
 * Play() stores the move and enables the component; Update() runs it on unscaled time, then
 * disables it and raises OnFinished.
 */
#include "effects/motion/unscaled_curve_mover.h"

VELTRANE_COMPONENT(UnscaledCurveMover);

void UnscaledCurveMover::Describe(Schema& schema) { schema.Field("curve", curve).Required(); }

void UnscaledCurveMover::Play(bool inWorldSpace, Vector3 from, Vector3 to, float seconds) {
    useWorldSpace = inWorldSpace;
    start = from;
    end = to;
    duration = seconds;
    elapsed = 0;
    MoveTo(start);
    SetEnabled(true);
}

void UnscaledCurveMover::Update() {
    elapsed += Time::GetUnscaledDeltaTime();
    // A duration of 0 fails this test at once, so nothing is divided by zero and the object goes
    // straight to the end.
    if (elapsed < duration) return MoveTo(Vector3::Lerp(start, end, curve.Evaluate(elapsed / duration)));
    MoveTo(end);
    // Disabled before the event, so that a handler may call Play() again and stay enabled.
    SetEnabled(false);
    OnFinished.Raise();
}

void UnscaledCurveMover::MoveTo(Vector3 position) {
    useWorldSpace ? GetTransform().SetPosition(position) : GetTransform().SetLocalPosition(position);
}
