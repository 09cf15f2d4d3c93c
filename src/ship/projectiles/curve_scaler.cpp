/*
 * Runs `time` along the curve at `speed` per second, then disables itself.
 */
#include "ship/projectiles/curve_scaler.h"

VELTRANE_COMPONENT(CurveScaler);

void CurveScaler::Describe(Schema& schema) {
    schema.Field("scaleCurve", scaleCurve).Required();
    schema.Field("speed", speed);
    schema.Field("baseSize", baseSize);
}

void CurveScaler::Start() { GetTransform().SetLocalScale(Vector3::one * scaleCurve.Evaluate(0)); }

void CurveScaler::Update() {
    time += speed * Time::GetDeltaTime();
    // The clamp lands the last step on the curve's end, even if `time` jumps from 0.98 to 1.01.
    GetTransform().SetLocalScale(Vector3::one * (scaleCurve.Evaluate(Mathf::Clamp01(time)) * baseSize * factor));
    if (time >= 1) SetEnabled(false);
}
