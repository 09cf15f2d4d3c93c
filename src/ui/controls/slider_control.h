#pragma once

#include "ui/controls/value_control_base.h"

class AudioClip;

/// A value from 0 to 1. It sits on the knob, which it moves along x; the knob's parent must be unscaled.
/// The component is enabled only during a drag.
class SliderControl : public ValueControlBase {
public:
    /// After every touch, and after each step by navigation.
    Event<> OnDragEnded;
    /// Before OnDragEnded, when the touch was short.
    Event<> OnTapped;

    void Describe(Schema& schema) override;

    /// Raises OnChanged even when the value stays the same.
    void SetValue(float newValue) override;

    bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    bool OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3 position) override;
    bool OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    void OnNavigate(int command, const ClickHandler& handler) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    virtual Vector3 GetAxis() const { return Vector3::right; }

private:
    void PlaceKnob();
    void EndDrag();
    void StepBy(float change);
    void PlaySound(const Shared<AudioClip>& clip);

    float length = 10;
    /// Scaled by the value along the axis.
    Ref<Transform> fill;
    /// Played by the AudioSource on the same object.
    Shared<AudioClip> pressClip, releaseClip, tapClip;
    /// Of one navigation command.
    float step = 0.1f;

    Ref<Camera> dragCamera;
    Vector3 lastPointerPosition;
    /// Along the axis. Read on first use, since a value may be set before the slider wakes.
    std::optional<float> knobStart;
};

/// The same along y.
class VerticalSliderControl : public SliderControl {
public:
    /// Raises OnChanged only for a change.
    void SetValue(float newValue) override;

protected:
    Vector3 GetAxis() const override { return Vector3::up; }
};
