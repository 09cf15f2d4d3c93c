#pragma once

#include "ui/controls/touch_args.h"
#include "ui/navigation/focus_node.h"

class Collider;
class ShowHideTransition;

enum class ClickMode {
    Press = 0,
    /// Only while the finger is still on the control.
    Release = 1,
    /// The end of a short press, wherever the finger is by then.
    Tap = 2,
};

/// Something on a screen that takes touches. Its screen offers it each one, and it reports clicks to the handler that
/// comes with the touch. Positions are screen pixels.
class TouchControlBase : public Script {
public:
    // These two carry the object's name.
    Event<const std::string&> onShownNotify;
    Event<const std::string&> onHiddenNotify;
    /// Carries the control that should get the focus.
    Event<TouchControlBase&> onFocusRequest;
    Event<bool> onFocusChanged;

    /// Whether the focus may go there.
    static bool IsUsable(Ref<TouchControlBase> control);

    void Describe(Schema& schema) override;

    /// True while showing and hiding as well.
    virtual bool IsVisibleInHierarchy() const;
    virtual bool IsShown() const;
    virtual bool IsInteractable() const { return true; }
    virtual void SetVisible(bool visible);
    virtual void ShowImmediate(bool visible);

    // Those that answer say whether the touch was this control's.
    virtual bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                              Vector3 position);
    virtual void OnTouchMoved(const TouchMoveArgs& /*args*/) {}
    /// Comes before OnTouchEnded when the press was short.
    virtual bool OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3 position);
    virtual bool OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                              Vector3 position);

    virtual bool IsFocused() const { return focusNode.IsHighlighted(); }
    virtual void SetFocused(bool focused);
    /// SetFocused without the event.
    virtual void SetHighlight(bool highlighted) { focusNode.SetHighlighted(highlighted); }
    virtual void OnNavigate(int command, const ClickHandler& handler);
    virtual void Submit(const ClickHandler& handler);
    virtual void Focus(Ref<TouchControlBase> control) { FocusFirstUsable({control}); }
    void FocusFirstUsable(const FocusNode::Candidates& candidates);

    Ref<Collider> hitCollider;
    Ref<ShowHideTransition> transition;
    ClickMode clickMode = ClickMode::Press;
    /// Whether a touch that this control takes is kept from the controls after it.
    bool blocksTouch = true;
    FocusNode focusNode;

protected:
    void Awake() override { HookChildEvents(); }
    /// Follows the transition's ends with OnShown and OnHidden.
    void HookChildEvents();
    virtual void OnShown() { onShownNotify.Raise(GetName()); }
    virtual void OnHidden() { onHiddenNotify.Raise(GetName()); }
    /// Just before the focus is asked to leave.
    virtual void OnFocusMoving() {}

    bool IsHitBy(const Ray& ray) const;
    bool IsTracking() const { return trackedTouchId != noTouch; }

    int trackedTouchId = noTouch;

private:
    void SwitchObject(bool visible);
};
