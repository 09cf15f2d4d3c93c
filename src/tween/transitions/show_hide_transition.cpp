/*
 * Applies the start mode through HideImmediate, during Awake or later in Start, and reports a
 * change to PictureRate in each LateUpdate while showing or hiding.
 */
#include "tween/transitions/show_hide_transition.h"

#include "platform/graphics/picture_rate.h"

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

void ShowHideTransition::LateUpdate() {
    if (state == State::Showing || state == State::Hiding) PictureRate::NoteChange();
}

void ShowHideTransition::Activate() {
    GetGameObject().SetActive(true);
    // Awake has run by now, so its HideOnWake can not undo this second call.
    if (!GetGameObject().IsActiveSelf()) GetGameObject().SetActive(true);
}
