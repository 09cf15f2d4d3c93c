/*
 * Opens and closes a screen and passes touches and navigation commands to its controls. Opening
 * and closing raise their event first and then change the look, through the transition if there is
 * one or by switching the object. Touch calls run through overridable passes over the controls,
 * where IsOffered holds back those under a popup, and clicks come back through the handler made
 * for OnClick. Awake must have filled the control and popup lists before OnEnable subscribes to
 * the controls.
 */
#include "ui/screen_base.h"

#include "foundation/display/screen_resolution_manager.h"
#include "platform/graphics/camera.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/modal_panel.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(ScreenBase);

void ScreenBase::Describe(Schema& schema) {
    schema.Field("transition", transition);
    schema.Field("startHidden", startHidden);
    schema.Field("modal", modal);
    schema.Field("passUntakenTouches", passUntakenTouches);
    schema.Field("focusedControl", focusedControl);
    schema.Field("reduceResolutionWhenShown", reduceResolutionWhenShown);
    schema.Field("reduceResolutionAfterHide", reduceResolutionAfterHide);
    schema.Method("Open", &ScreenBase::Open);
    schema.Method("Close", &ScreenBase::Close);
}

void ScreenBase::Awake() {
    controls = GetComponentsInChildren<TouchControlBase>();
    // Popups are collected even while inactive, since one that appears later must already be in
    // the list that IsOffered checks.
    modalPanels = GetComponentsInChildren<ModalPanel>(Search::IncludeInactive);
}

void ScreenBase::OnEnable() {
    if (transition) {
        // Enabling can happen many times; AddUnique keeps each handler subscribed once.
        transition->OnHidden.AddUnique(this, &ScreenBase::HandleHidden);
        transition->OnShown.AddUnique(this, &ScreenBase::OnShown);
        transition->OnHideAnimationEnd.AddUnique(this, &ScreenBase::OnTransitionHideEnd);
    }
    for (const Ref<TouchControlBase>& control : controls) {
        if (control) control->onFocusRequest.AddUnique(this, &ScreenBase::OnControlFocusRequest);
    }
}

void ScreenBase::OnDisable() { onDisabledNotify.Raise(GetName()); }

bool ScreenBase::HideAtStart() {
    if (!startHidden) return false;
    // The flag is still set during this call, so HandleHidden swallows a hide that the transition
    // reports from within it. Without a transition the object is switched directly, past OnHidden.
    transition ? transition->ShowImmediate(false) : GetGameObject().SetActive(false);
    startHidden = false;
    return true;
}

void ScreenBase::HandleHidden() {
    if (!startHidden) OnHidden();
}

void ScreenBase::AnnounceOpening() {
    // Cleared before anything is shown, so that the next hide is announced even if HideAtStart
    // never ran.
    startHidden = false;
    onOpen.Raise(GetName());
}

void ScreenBase::Open() {
    AnnounceOpening();
    SetVisible(true);
}

void ScreenBase::OpenImmediate() {
    AnnounceOpening();
    ShowImmediate(true);
}

void ScreenBase::Close() {
    onClose.Raise(GetName());
    SetVisible(false);
}

void ScreenBase::CloseImmediate() {
    onClose.Raise(GetName());
    ShowImmediate(false);
}

void ScreenBase::SetVisible(bool visible) {
    // The resolution is chosen before the showing starts; hiding leaves it alone here.
    if (visible)
        reduceResolutionWhenShown ? ScreenResolutionManager::SetReduced(false) : ScreenResolutionManager::Restore();
    transition ? transition->Show(visible) : ShowImmediate(visible);
}

void ScreenBase::ShowImmediate(bool visible) {
    // A transition reports through the handlers added in OnEnable, so calling OnShown or OnHidden
    // here as well would announce the change twice.
    if (transition) return transition->ShowImmediate(visible);
    GetGameObject().SetActive(visible);
    visible ? OnShown() : OnHidden();
}

void ScreenBase::OnTransitionHideEnd() {
    if (transition && reduceResolutionAfterHide) ScreenResolutionManager::SetReduced(false);
}

// Without a transition this and IsShown agree, as there is no state between hidden and shown.
bool ScreenBase::IsVisible() const { return transition ? transition->IsVisible() : GetGameObject().IsActiveSelf(); }

bool ScreenBase::IsShown() const { return transition ? transition->IsShown() : GetGameObject().IsActiveSelf(); }

Ref<TouchControlBase> ScreenBase::FindControl(std::string_view name) const {
    for (const Ref<TouchControlBase>& control : controls) {
        if (control && control->GetName() == name) return control;
    }
    return nullptr;
}

void ScreenBase::SetControlsVisible(bool visible) {
    for (const Ref<TouchControlBase>& control : controls) {
        if (control) control->SetVisible(visible);
    }
}

void ScreenBase::PlayClickSound() { ScreenManager::PlayClickSound(); }

void ScreenBase::Navigate(int command) {
    // A command for a covered control is dropped, not passed to another one.
    if (focusedControl && IsOffered(*focusedControl)) focusedControl->OnNavigate(command, MakeClickHandler());
}

ClickHandler ScreenBase::MakeClickHandler() { return std::bind_front(&ScreenBase::OnClick, this); }

bool ScreenBase::TouchBegan(int touchId, Camera& camera, Vector3 position) {
    return DispatchTouchBegan(touchId, camera, position);
}

bool ScreenBase::TouchMoved(int touchId, Camera& camera, Vector3 position) {
    return DispatchTouchMoved(touchId, camera, position);
}

bool ScreenBase::TouchTapped(int touchId, Camera& camera, Vector3 position) {
    return FindTapReleaseControl(touchId, camera, position) >= 0;
}

bool ScreenBase::TouchEnded(int touchId, Camera& camera, Vector3 position) {
    return OnTouchEnded(touchId, camera, position);
}

bool ScreenBase::DispatchTouchBegan(int touchId, Camera& camera, Vector3 position) {
    // A touch can begin only on a fully shown screen. Moves and ends have no such check, so a
    // touch that began earlier is still followed while the screen hides.
    return IsShown() && Offer(&TouchControlBase::OnTouchBegan, touchId, camera, position);
}

bool ScreenBase::OnTouchEnded(int touchId, Camera& camera, Vector3 position) {
    return Offer(&TouchControlBase::OnTouchEnded, touchId, camera, position);
}

// The passes go by index, since a click may change the list.

bool ScreenBase::Offer(TouchStep step, int touchId, Camera& camera, Vector3 position) {
    const Ray ray = camera.ScreenPointToRay(position);
    // A control that a touch began on before a popup came still gets its end.
    const bool isBegin = step == &TouchControlBase::OnTouchBegan;
    bool isTaken = false;
    for (int i = 0; i < controls.Count(); ++i) {
        TouchControlBase* control = controls[i].Get();
        // Entries can be null, so each pass over the list checks for that.
        if (!control || (isBegin && !IsOffered(*control))) continue;
        if (!(control->*step)(ray, touchId, camera, MakeClickHandler(), position)) continue;
        // A control that takes the touch without blocking lets the pass go on. If the first of
        // three does so and the second blocks, the third is not asked and the answer is true.
        if (control->blocksTouch) return true;
        isTaken = true;
    }
    return isTaken;
}

bool ScreenBase::DispatchTouchMoved(int touchId, Camera& camera, Vector3 position) {
    const TouchMoveArgs args{camera.ScreenPointToRay(position), touchId, camera, position};
    // Moves reach controls under a popup too, as IsOffered is not asked.
    for (int i = 0; i < controls.Count(); ++i) {
        if (controls[i]) controls[i]->OnTouchMoved(args);
    }
    // True whatever the controls did with the move.
    return true;
}

int ScreenBase::FindTapReleaseControl(int touchId, Camera& camera, Vector3 position) {
    for (int i = 0; i < controls.Count(); ++i) {
        if (!controls[i] || !IsOffered(*controls[i])) continue;
        // The first control to take the tap ends the pass, whether or not it blocks touches.
        if (controls[i]->OnTapReleased(touchId, camera, MakeClickHandler(), position)) return i;
    }
    return -1;
}

bool ScreenBase::IsOffered(const TouchControlBase& control) const {
    // With no popup visible nothing is held back. With two visible, a control must be inside both
    // to be offered anything.
    return std::ranges::none_of(modalPanels, [&](const Ref<ModalPanel>& panel) {
        return panel && panel->IsVisible() && !panel->Contains(control);
    });
}
