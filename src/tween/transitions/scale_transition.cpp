/*
 * Scales the object to its rest scale times the progress, and reads that rest scale once, so that
 * a shrunken size never replaces it.
 */
#include "tween/transitions/scale_transition.h"

VELTRANE_COMPONENT(ScaleTransition);

void ScaleTransition::Describe(Schema& schema) {
    TimedTransition::Describe(schema);
    schema.Field("duration", duration);
}

void ScaleTransition::Awake() {
    // Reads the scale before the start mode can set it to 0.
    GetRestScale();
    TimedTransition::Awake();
}

Vector3 ScaleTransition::GetRestScale() {
    if (!restScale) restScale = GetTransform().GetLocalScale();
    return *restScale;
}

void ScaleTransition::SetProgress(float fraction) { GetTransform().SetLocalScale(GetRestScale() * fraction); }
