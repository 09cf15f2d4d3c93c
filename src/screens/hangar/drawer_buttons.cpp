#include "screens/hangar/drawer_buttons.h"

#include "platform/animation/animator.h"

VELTRANE_COMPONENT(AnimatorBoolButton);

void AnimatorBoolButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("animator", animator);
    schema.Field("marker", marker);
}

void AnimatorBoolButton::SetMarkerActive(bool active) {
    if (marker) marker->SetActive(active);
}

void AnimatorBoolButton::SetAnimatorBool(bool value) {
    isAnimating = value;
    if (animator && animator->IsInitialized()) animator->SetBool("On", value);
}
