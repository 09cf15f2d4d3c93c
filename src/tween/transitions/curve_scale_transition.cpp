#include "tween/transitions/curve_scale_transition.h"

VELTRANE_COMPONENT(CurveScaleTransition);

void CurveScaleTransition::Describe(Schema& schema) {
    ScaleTransition::Describe(schema);
    schema.Field("growthCurve", growthCurve).Required();
}

void CurveScaleTransition::Show(bool show) {
    // Shrinking starts from the size that the curve has reached.
    if (!show && state == State::Showing) elapsed = growthCurve.Evaluate(GetProgress()) * duration;
    ScaleTransition::Show(show);
}

void CurveScaleTransition::Update() {
    ScaleTransition::Update();
    if (state == State::Showing) SetProgress(growthCurve.Evaluate(GetProgress()));
}

void CurveScaleTransition::FinishHiding() {
    ScaleTransition::FinishHiding();
    // A handler may have shown it again.
    if (state == State::Hidden) GetGameObject().SetActive(false);
}
