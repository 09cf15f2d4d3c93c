/*
 * Decides which touch belongs to a control, when that touch counts as a click, and where the focus
 * should go next. A touch that hits a shown control has its id stored, and the tap and the release
 * are accepted only for that id. Visibility comes from the transition if there is one, and
 * otherwise from the game object. The focus is not moved here: the control raises onFocusRequest
 * and leaves the rest to the listener.
 */
#include "ui/controls/touch_control_base.h"

#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "tween/transitions/show_hide_transition.h"

VELTRANE_COMPONENT(TouchControlBase);

void TouchControlBase::Describe(Schema& schema) {
    schema.Field("hitCollider", hitCollider);
    schema.Field("transition", transition);
    schema.Field("clickMode", clickMode);
    schema.Field("blocksTouch", blocksTouch);
    schema.Field("focusNode", focusNode);
}

void TouchControlBase::HookChildEvents() {
    if (!transition) return;
    transition->OnHidden.AddUnique(this, &TouchControlBase::OnHidden);
    transition->OnShown.AddUnique(this, &TouchControlBase::OnShown);
}

bool TouchControlBase::IsVisibleInHierarchy() const {
    return transition ? transition->IsVisible() : GetGameObject().IsActiveInHierarchy();
}

bool TouchControlBase::IsShown() const { return transition ? transition->IsShown() : GetGameObject().IsActiveSelf(); }

void TouchControlBase::SetVisible(bool visible) { transition ? transition->Show(visible) : SwitchObject(visible); }

void TouchControlBase::ShowImmediate(bool visible) {
    transition ? transition->ShowImmediate(visible) : SwitchObject(visible);
}

void TouchControlBase::SwitchObject(bool visible) {
    GetGameObject().SetActive(visible);
    // There is no transition to report the end of the change, so the hooks are called directly.
    visible ? OnShown() : OnHidden();
}

bool TouchControlBase::IsHitBy(const Ray& ray) const { return hitCollider && hitCollider->Raycast(ray); }

bool TouchControlBase::OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler, Vector3) {
    // Every new touch replaces the stored id, and a miss clears it. The control therefore follows
    // one finger at most, and the release of an earlier one is no longer accepted.
    trackedTouchId = IsShown() && IsHitBy(ray) ? touchId : noTouch;
    if (IsTracking() && handler && clickMode == ClickMode::Press) handler(*this, touchId, camera);
    return IsTracking();
}

bool TouchControlBase::OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3) {
    if (trackedTouchId != touchId) return false;
    if (handler && clickMode == ClickMode::Tap) handler(*this, touchId, camera);
    return true;
}

bool TouchControlBase::OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler, Vector3) {
    if (trackedTouchId != touchId) return false;
    // Cleared before the handler runs, so that the handler finds the control idle.
    trackedTouchId = noTouch;
    // A finger that has slid off makes no click, but the touch was still this control's and the
    // answer is true.
    if (handler && clickMode == ClickMode::Release && IsHitBy(ray)) handler(*this, touchId, camera);
    return true;
}

bool TouchControlBase::IsUsable(Ref<TouchControlBase> control) {
    // The last test is needed for controls with a transition, whose first two answers say nothing
    // about an inactive parent object.
    return control && control->IsVisibleInHierarchy() && control->IsShown() && control->IsInteractable() &&
           control->GetGameObject().IsActiveInHierarchy();
}

void TouchControlBase::SetFocused(bool focused) {
    // Keeps onFocusChanged to real changes.
    if (focusNode.IsHighlighted() == focused) return;
    focusNode.SetHighlighted(focused);
    onFocusChanged.Raise(focused);
}

void TouchControlBase::OnNavigate(int command, const ClickHandler& handler) {
    switch (command) {
        case NavigationCommands::submit: return Submit(handler);
        case NavigationCommands::right: return FocusFirstUsable(focusNode.neighbours1);
        case NavigationCommands::left: return FocusFirstUsable(focusNode.neighbours2);
        case NavigationCommands::up: return FocusFirstUsable(focusNode.neighbours3);
        case NavigationCommands::down: return FocusFirstUsable(focusNode.neighbours4);
        default: return;
    }
}

void TouchControlBase::Submit(const ClickHandler& handler) {
    if (!IsVisibleInHierarchy() || !IsShown()) return;
    // A submit counts as a click in every click mode.
    if (handler) handler(*this, noTouch, nullptr);
    FocusFirstUsable(focusNode.submitTargets);
}

void TouchControlBase::FocusFirstUsable(const FocusNode::Candidates& candidates) {
    // The order of the candidates is their priority. If none is usable, the focus stays and
    // nothing is raised.
    const auto found = std::ranges::find_if(candidates, IsUsable);
    if (found == candidates.end()) return;
    TouchControlBase& next = **found;
    OnFocusMoving();
    onFocusRequest.Raise(next);
}
