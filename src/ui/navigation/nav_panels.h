#pragma once

#include "ui/controls/touch_control_base.h"

class ScreenBase;

/// A stop for the focus that takes sideways commands itself and passes the focus on up and down.
class NavPanel : public TouchControlBase {
public:
    void OnNavigate(int command, const ClickHandler& handler) override;

protected:
    void Awake() override;
    virtual void StepSideways(bool forward) = 0;
    virtual void StepVertically(bool down);
    /// The submit and back commands.
    virtual void Leave() {}
};

class NavSwitchPanel : public NavPanel {
public:
    /// True for forward.
    Event<bool> OnSideStep;

protected:
    void StepSideways(bool forward) override { OnSideStep.Raise(forward); }
};

/// A switch that can be left, and that takes the focus to its first controls when it is shown during an event.
class NavTogglePanel : public NavSwitchPanel {
public:
    void Describe(Schema& schema) override;
    void SetVisible(bool visible) override;

private:
    void Leave() override { FocusFirstUsable(focusNode.submitTargets); }

    FocusNode::Candidates initialFocus;
};

/// Left picks the first choice and right the second.
class NavChoicePanel : public NavPanel {
public:
    /// The number is the touch id, so always noTouch.
    Event<Ref<GameObject>, int> OnChoice;

    void Describe(Schema& schema) override;

private:
    void StepSideways(bool forward) override { OnChoice.Raise(forward ? secondChoice : firstChoice, noTouch); }

    Ref<GameObject> firstChoice, secondChoice;
};

/// Asks for the neighbours of the selected level's tile; it leaves moving there to its listener.
class NavLevelPanel : public NavPanel {
public:
    Event<TouchControlBase&> OnFocusRequested;

    void Describe(Schema& schema) override;

private:
    void StepSideways(bool forward) override;
    void StepVertically(bool down) override;
    void Leave() override { FocusFirstUsable(focusNode.submitTargets); }
    Ref<TouchControlBase> FindTile() const;
    void RequestFirstUsable(const FocusNode::Candidates& candidates);

    Ref<ScreenBase> screen;
};
