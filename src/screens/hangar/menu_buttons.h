#pragma once

#include "screens/hangar/hangar_button.h"

class ValueControlBase;

class PlainMenuButton : public TouchButton {};

/// Usable once the selected campaign stage is finished.
class LevelStateButton : public TouchButton {
protected:
    void Start() override;
};

/// A button that tells everybody of its clicks, interactable or not.
class PressReportButton : public TouchButton {
public:
    static inline Event<TouchButton&> OnPressed;

    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;
};

class ParticleBurstButton : public TouchButton {
public:
    void Describe(Schema& schema) override;
    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

private:
    Ref<ParticleSystem> burst;
};

/// Shown on the idle map unless an event is selected.
class ModeVisibleButton : public HangarButton {
protected:
    void Init() override;
    virtual bool IsForEvents() const { return false; }

private:
    bool FitsMode() const;
    void FollowOffers();
    void FollowSelection(bool follow);
    void OnPageSelected();
};

/// Shown on the idle map while an event is selected.
class Mode2VisibleButton : public ModeVisibleButton {
protected:
    bool IsForEvents() const override { return true; }
};

/// Takes its alternate look when a control reaches one value, and its normal look at another.
class ValueToggleButton : public TouchButton {
public:
    void Describe(Schema& schema) override;

protected:
    void Init() override;

private:
    void OnValueChanged(float value);

    Ref<ValueControlBase> valueControl;
    float alternateValue = 1;
    float normalValue = 0;
};
