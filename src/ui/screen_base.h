#pragma once

#include "ui/controls/touch_control_base.h"

class ModalPanel;

/// A menu screen, panel or popup. It passes the screen manager's touches on to the controls below it, and gets their
/// clicks in OnClick. docs/screens.md says how to make one. Positions are screen pixels.
class ScreenBase : public Script {
public:
    // All five carry the object's name.
    Event<const std::string&> onOpen;
    Event<const std::string&> onShownNotify;
    Event<const std::string&> onClose;
    Event<const std::string&> onHiddenNotify;
    Event<const std::string&> onDisabledNotify;

    void Describe(Schema& schema) override;

    virtual void Open();
    virtual void OpenImmediate();
    virtual void Close();
    virtual void CloseImmediate();
    /// These two only change the look; Open is what makes a screen the current one.
    virtual void SetVisible(bool visible);
    void ShowImmediate(bool visible);
    /// True while showing and hiding as well.
    virtual bool IsVisible() const;
    /// Fully shown, and so open to touches.
    virtual bool IsShown() const;
    /// For the manager: hides a screen that is to start hidden, and tells nobody. False for any other.
    bool HideAtStart();

    /// While a modal screen is current it gets every touch, and only another modal one can take its place.
    bool IsModal() const { return modal; }
    void SetModal(bool value) { modal = value; }

    /// The first of this name.
    Ref<TouchControlBase> FindControl(std::string_view name) const;
    const List<Ref<TouchControlBase>>& GetControls() const { return controls; }
    void SetControlsVisible(bool visible);

    // What the manager calls. Those that answer say whether a control took the touch.
    virtual bool TouchBegan(int touchId, Camera& camera, Vector3 position);
    virtual bool TouchMoved(int touchId, Camera& camera, Vector3 position);
    virtual bool TouchTapped(int touchId, Camera& camera, Vector3 position);
    virtual bool TouchEnded(int touchId, Camera& camera, Vector3 position);
    /// The screen has become the current one.
    virtual void EmptyHookA() {}
    /// Another screen takes its place as the current one.
    virtual void EmptyHookB() {}
    /// Also the back request: a screen that reacts to that overrides this, and calls the base for the sound.
    virtual void PlayClickSound();
    virtual void SecondaryRequest() {}
    /// Gets the number of ScreenManager::SendValue.
    virtual void NoOp(int /*value*/) {}
    /// A FocusGrid has chosen this control.
    virtual void OnControlActivated(TouchControlBase& /*control*/) {}
    /// Hands a navigation command to the focused control, unless a popup of the screen covers it.
    virtual void Navigate(int command);
    /// False for a control under a visible popup of the screen: it is offered neither touches nor commands.
    bool IsOffered(const TouchControlBase& control) const;

    /// A question whose meaning is each screen's own.
    virtual bool QueryFlag() const { return false; }
    /// Asks the screen to refresh what it shows.
    virtual void EmptyHook() {}

    /// Whether touches that no control takes go on to the game.
    bool passUntakenTouches = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnClick(TouchControlBase& /*control*/, int /*touchId*/, Ref<Camera> /*camera*/) {}
    virtual void OnShown() { onShownNotify.Raise(GetName()); }
    virtual void OnTransitionHideEnd();
    virtual void OnHidden() { onHiddenNotify.Raise(GetName()); }
    /// A control asks for the focus to move to `control`.
    virtual void OnControlFocusRequest(TouchControlBase& /*control*/) {}

    // The four passes over the controls.
    virtual bool DispatchTouchBegan(int touchId, Camera& camera, Vector3 position);
    virtual bool DispatchTouchMoved(int touchId, Camera& camera, Vector3 position);
    /// The index of the control that took the tap, or -1.
    virtual int FindTapReleaseControl(int touchId, Camera& camera, Vector3 position);
    virtual bool OnTouchEnded(int touchId, Camera& camera, Vector3 position);

    /// Leads to OnClick.
    ClickHandler MakeClickHandler();

    /// Without one, showing and hiding switch the screen's own object.
    Ref<ShowHideTransition> transition;
    /// Those that were active when the screen woke, in the order in which they are offered a touch.
    List<Ref<TouchControlBase>> controls;
    /// The popups drawn inside the screen. While one is visible, only the controls inside it are offered touches.
    List<Ref<ModalPanel>> modalPanels;
    Ref<TouchControlBase> focusedControl;
    bool reduceResolutionWhenShown = false;
    bool reduceResolutionAfterHide = false;
    bool modal = false;

private:
    using TouchStep = bool (TouchControlBase::*)(const Ray&, int, Camera&, const ClickHandler&, Vector3);

    bool Offer(TouchStep step, int touchId, Camera& camera, Vector3 position);
    void AnnounceOpening();
    void HandleHidden();

    /// Cleared once the screen has been hidden or opened.
    bool startHidden = false;
};
