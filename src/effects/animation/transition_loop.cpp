/*
 * Answers each OnShown with a hide and each OnHidden with a show. Enabling starts neither, so the
 * loop begins with the first event that the transition raises.
 */
#include "effects/animation/transition_loop.h"

#include "tween/transitions/show_hide_transition.h"

VELTRANE_COMPONENT(TransitionLoop);

void TransitionLoop::Describe(Schema& schema) { schema.Field("transition", transition).Required(); }

void TransitionLoop::OnEnable() {
    transition->OnShown.AddWhileEnabled(this, &TransitionLoop::Hide);
    transition->OnHidden.AddWhileEnabled(this, &TransitionLoop::Show);
}

void TransitionLoop::Hide() { transition->Show(false); }

void TransitionLoop::Show() { transition->Show(true); }
