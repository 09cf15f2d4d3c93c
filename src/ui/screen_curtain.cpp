/*
 * Covers and uncovers the display through a transition and passes the end of a fade on as a static
 * event. Awake ties the transition's two events to the handlers, so Show only starts a fade and
 * the curtain's event follows when the transition raises its own. Without a transition, the object
 * itself is switched on or off.
 */
#include "ui/screen_curtain.h"

#include "foundation/input_layer.h"
#include "tween/transitions/timed_transition.h"

VELTRANE_COMPONENT(ScreenCurtain);

void ScreenCurtain::Describe(Schema& schema) {
    schema.Field("transition", transition);
    schema.Field("keepInputBlocked", keepInputBlocked);
    schema.Field("blockInputWhileCovered", blockInputWhileCovered);
    schema.Field("duration", duration);
}

void ScreenCurtain::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    if (!transition) return;
    transition->GetGameObject().SetActive(true);
    transition->OnShown.Clear();
    transition->OnShown.Add(this, &ScreenCurtain::HandleCovered);
    transition->OnHidden.Clear();
    transition->OnHidden.Add(this, &ScreenCurtain::HandleUncovered);
    duration = transition->GetDuration();
}

void ScreenCurtain::Show(bool cover) {
    if (!transition) {
        GetGameObject().SetActive(cover);
        return (cover ? OnCovered : OnUncovered).Raise();
    }
    transition->Show(cover);
    if (cover && blockInputWhileCovered) InputLayer::SetTouchEnabled(false);
}

void ScreenCurtain::ShowImmediate(bool cover) {
    if (!transition) return GetGameObject().SetActive(cover);
    // The handlers may run inside this call, and the flag keeps them from raising the curtain's
    // events.
    isSilent = true;
    transition->ShowImmediate(cover);
    isSilent = false;
    // Unlike Show, this sets touches both ways: covering with blockInputWhileCovered off switches
    // them on.
    InputLayer::SetTouchEnabled(!(cover ? blockInputWhileCovered : keepInputBlocked));
}

bool ScreenCurtain::IsVisible() const { return transition ? transition->IsVisible() : GetGameObject().IsActiveSelf(); }

void ScreenCurtain::SetProgress(float fraction) {
    if (transition) transition->SetProgress(fraction);
}

void ScreenCurtain::SetDuration(float seconds) {
    if (const Ref<TimedTransition> timed = transition.As<TimedTransition>()) timed->SetDuration(seconds);
}

void ScreenCurtain::HandleCovered() {
    if (!isSilent) OnCovered.Raise();
}

void ScreenCurtain::HandleUncovered() {
    InputLayer::SetTouchEnabled(!keepInputBlocked);
    if (!isSilent) OnUncovered.Raise();
}
