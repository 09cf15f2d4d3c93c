#pragma once

#include "ui/controls/audible_control.h"

class ParticleSystem;

/// A push button with a look for each state, sounds, particles while it is held, and a hard press.
class TouchButton : public AudibleControl {
public:
    /// Pressed or submitted; true when that was already the click.
    Event<bool> OnPressChanged;
    /// True when the release clicked.
    Event<bool> OnReleased;
    Event<> OnHardPress;

    void Describe(Schema& schema) override;

    bool IsInteractable() const override { return interactable; }
    bool GetInteractable() const { return interactable; }
    /// A button that is not interactable still shows and sounds a press, but never clicks.
    virtual void SetInteractable(bool value);
    /// Chooses the second set of looks.
    void SetAlternate(bool value);
    bool IsPressed() const { return IsTracking(); }
    virtual void UpdateStateObjects();
    virtual void SetFocusedState(bool focused) { SetFocused(focused); }

    /// The root object is an extra, such as a badge, that is hidden at first.
    void SetRootActive(bool active);
    bool IsRootActive() const;

    /// Does nothing while the button is not interactable.
    void SetParticlesPlaying(bool play, bool clear);
    virtual void StopParticles() { SetParticlesPlaying(false, clearParticlesOnStop); }

    bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    void OnTouchMoved(const TouchMoveArgs& args) override;
    bool OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3 position) override;
    bool OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    void Submit(const ClickHandler& handler) override;
    virtual void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler);

    void Log(std::string_view message) const { Debug::Log("{}: {}", GetType().name, message); }

protected:
    void Awake() override { Init(); }
    void OnDestroy() override { OnBaseHook(); }
    /// A button switched off mid-press would otherwise leave its particles running.
    void OnDisable() override { StopParticles(); }
    /// The button's Awake.
    virtual void Init();
    /// The button's Start.
    void AssignDefaultSounds() override;
    /// The button's OnDestroy.
    virtual void OnBaseHook() {}
    std::optional<float> ChoosePitch() const override;

    Shared<AudioClip> clickClip;
    bool customPitch = false;
    /// Lowest and highest.
    Vector2 pitchRange{1, 1};

    // One object may serve for several looks.
    Ref<GameObject> normalObject, pressedObject, normalDisabledObject, pressedDisabledObject;
    Ref<GameObject> normalAltObject, pressedAltObject, normalDisabledAltObject, pressedDisabledAltObject;
    Ref<GameObject> rootObject;

    List<Ref<ParticleSystem>> particles;
    bool clearParticlesOnStop = true;
    bool hardPressEnabled = false;
    /// Any press counts as hard, provided that the device can measure pressure at all.
    bool hardPressWithoutThreshold = false;
    bool interactable = true;
    bool alternate = false;

private:
    void Press(int touchId, Camera& camera, const ClickHandler& handler);
    void DropTouch();

    /// The hard press has fired, so the release will not click.
    bool hardPressLatched = false;
    int hardPressTouchId = noTouch;
};
