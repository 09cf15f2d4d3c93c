#pragma once

#include "ui/controls/audible_control.h"

/// An on/off switch. With ClickMode::Release it flips before it reports the click; otherwise its screen flips it.
class TouchToggle : public AudibleControl {
public:
    void Describe(Schema& schema) override;

    bool IsInteractable() const override { return interactable; }
    bool GetInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsOn() const { return isOn; }
    void SetState(bool on);

    bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    bool OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3 position) override;
    bool OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;

protected:
    void Awake() override;

private:
    /// Reports a click if there was one, and plays its sound or else `plainClip`.
    void Respond(bool isClick, int touchId, Camera& camera, const ClickHandler& handler,
                 const Shared<AudioClip>& plainClip);

    Shared<AudioClip> toggleClip;
    Ref<GameObject> onObject;
    Ref<GameObject> offObject;
    bool interactable = true;
    bool isOn = false;
};
