#pragma once

#include "tween/transitions/show_hide_transition.h"

class Animator;

/// Drives an Animator through its triggers "Show" and "Hide", which start an animation, and "ShowNow" and "HideNow",
/// which skip it. It starts hidden.
class AnimatorTransition : public ShowHideTransition {
public:
    AnimatorTransition() : ShowHideTransition(State::Hidden) {}

    void Describe(Schema& schema) override;
    void Show(bool show) override;
    /// Raises no event.
    void ShowImmediate(bool show) override;
    /// Skips to the end of a show. In any other state, even when shown, it hides at once.
    void Finish();

    // Events at the end of the show and hide animations must call these.
    void OnShowEnd();
    void OnHideEnd();

private:
    void SetOnlyTrigger(const char* trigger);

    Ref<Animator> animator;
};
