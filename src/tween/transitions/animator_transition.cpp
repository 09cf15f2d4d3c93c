/*
 * Shows and hides an object by setting triggers on an Animator, while keeping its own record of
 * the state. Show only starts a change; OnShowEnd or OnHideEnd completes it, called from outside
 * or by Finish.
 */
#include "tween/transitions/animator_transition.h"

#include "platform/animation/animator.h"

VELTRANE_COMPONENT(AnimatorTransition);

namespace {

constexpr const char* showTrigger = "Show";
constexpr const char* hideTrigger = "Hide";
constexpr const char* showNowTrigger = "ShowNow";
constexpr const char* hideNowTrigger = "HideNow";

}  // namespace

void AnimatorTransition::Describe(Schema& schema) {
    ShowHideTransition::Describe(schema);
    schema.Field("animator", animator).Required();
    schema.Method("OnShowEnd", &AnimatorTransition::OnShowEnd);
    schema.Method("OnHideEnd", &AnimatorTransition::OnHideEnd);
}

void AnimatorTransition::Show(bool show) {
    if (show) Activate();
    // A show is taken up only from Hidden and a hide only from Shown, so a request made during a
    // change is dropped.
    if (state != (show ? State::Hidden : State::Shown)) return;
    state = show ? State::Showing : State::Hiding;
    // The opposite trigger is cleared so that one still waiting cannot turn this change around.
    animator->ResetTrigger(show ? hideTrigger : showTrigger);
    animator->SetTrigger(show ? showTrigger : hideTrigger);
}

void AnimatorTransition::ShowImmediate(bool show) {
    if (show) Activate();
    state = show ? State::Shown : State::Hidden;
    SetOnlyTrigger(show ? showNowTrigger : hideNowTrigger);
    if (!show) GetGameObject().SetActive(false);
}

void AnimatorTransition::Finish() {
    const bool isShowing = state == State::Showing;
    SetOnlyTrigger(isShowing ? showNowTrigger : hideNowTrigger);
    // Going through the end step raises OnShown or OnHidden, which ShowImmediate does not do.
    isShowing ? OnShowEnd() : OnHideEnd();
}

void AnimatorTransition::OnShowEnd() {
    state = State::Shown;
    OnShown.Raise();
}

void AnimatorTransition::OnHideEnd() {
    // Set before the event, so that a handler calling Show(true) finds Hidden and is not turned
    // away.
    state = State::Hidden;
    OnHidden.Raise();
    // A handler may have begun the next show.
    if (state == State::Hidden) GetGameObject().SetActive(false);
}

void AnimatorTransition::SetOnlyTrigger(const char* trigger) {
    for (const char* other : {showTrigger, hideTrigger, showNowTrigger, hideNowTrigger}) animator->ResetTrigger(other);
    animator->SetTrigger(trigger);
}
