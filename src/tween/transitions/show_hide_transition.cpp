#include "tween/transitions/show_hide_transition.h"

void ShowHideTransition::Describe(Schema& schema) {
    schema.Field("startMode", startMode);
    schema.Method("Show", &ShowHideTransition::Show);
    schema.Method("HideImmediate", &ShowHideTransition::HideImmediate);
}

void ShowHideTransition::Awake() {
    if (startMode == StartMode::HideOnWake) HideImmediate();
}

void ShowHideTransition::Start() {
    if (startMode == StartMode::HideOnStart) HideImmediate();
}

void ShowHideTransition::Activate() {
    GetGameObject().SetActive(true);
    if (!GetGameObject().IsActiveSelf()) GetGameObject().SetActive(true);
}
