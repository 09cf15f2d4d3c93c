#pragma once

#include "ui/controls/touch_button.h"

class Animator;

/// A button that can call for attention, through the bool "On" of its animator and through a marker.
class AnimatorBoolButton : public TouchButton {
public:
    void Describe(Schema& schema) override;

    void SetAnimatorBoolOn() { SetAnimatorBool(true); }
    void SetAnimatorBoolOff() { SetAnimatorBool(false); }
    void SetActive(bool active) { GetGameObject().SetActive(active); }
    void SetMarkerActive(bool active);

protected:
    /// An animator forgets its parameters while it is inactive.
    void OnEnable() override { SetAnimatorBool(isAnimating); }

private:
    void SetAnimatorBool(bool value);

    Ref<Animator> animator;
    Ref<GameObject> marker;
    bool isAnimating = false;
};
