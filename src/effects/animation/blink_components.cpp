/*
 * Runs three kinds of blink on one timer. Begin enables the script, Update flips the look after
 * each period, and Finish disables it and raises the event. The subclasses supply only the look
 * and whether it is at rest, through ShowLook and IsAtRest.
 */
#include "effects/animation/blink_components.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "tween/transitions/color_fade.h"

VELTRANE_COMPONENT(SingleBlink);
VELTRANE_COMPONENT(BlinkComponent);
VELTRANE_COMPONENT(ColorBlink);

void BlinkBase::Describe(Schema& schema) {
    schema.Field("count", count);
    schema.Field("loop", loop);
    schema.Field("period", period);
    schema.Method("Stop", &BlinkBase::Stop);
}

void BlinkBase::Awake() {
    if (loop) count = std::numeric_limits<int>::max();
    // The enabled flag doubles as the running state, so it must be off until Begin.
    SetEnabled(false);
}

void BlinkBase::Begin(float alreadyElapsed) {
    elapsed = alreadyElapsed;
    counter = 0;
    SetEnabled(true);
}

void BlinkBase::Update() {
    elapsed += Time::GetDeltaTime();
    if (elapsed < period) return;
    // The overshoot is dropped: a period of 0.1 with frames of 0.04 changes every 0.12 seconds.
    elapsed = 0;
    ShowLook(!IsAtRest());
    // Only a return to rest counts. A count of 3 takes six changes from rest, or five from the
    // other look.
    if (IsAtRest() && ++counter >= count) Finish();
}

void BlinkBase::Stop() {
    if (!IsRunning()) return;
    ShowLook(true);
    Finish();
}

void BlinkBase::Finish() {
    // Disabled before the event, so a blink begun by a handler is not switched off again.
    SetEnabled(false);
    OnFinished.Raise();
}

void SingleBlink::Describe(Schema& schema) {
    BlinkBase::Describe(schema);
    schema.Field("target", target);
    schema.Method("StartBlink", &SingleBlink::StartBlink);
}

// Without a target IsAtRest stays true, so each period counts and the blink still ends.
void SingleBlink::ShowLook(bool atRest) {
    if (target) target->SetActive(atRest);
}

void BlinkComponent::Describe(Schema& schema) {
    BlinkBase::Describe(schema);
    schema.Field("targets", targets);
    schema.Method("StartBlink", &BlinkComponent::StartBlink);
}

void BlinkComponent::StartBlink() {
    // Brings the objects and `visible` into agreement, as SetAllActive changes only the objects.
    ShowLook(true);
    Begin();
}

void BlinkComponent::StopAndSetActive(bool active) {
    if (!IsRunning()) return;
    SetAllActive(active);
    Finish();
}

void BlinkComponent::SetAllActive(bool active) {
    for (const Ref<GameObject>& target : targets) {
        if (target) target->SetActive(active);
    }
}

void BlinkComponent::ShowLook(bool atRest) {
    visible = atRest;
    SetAllActive(visible);
}

void ColorBlink::Describe(Schema& schema) {
    BlinkBase::Describe(schema);
    schema.Field("renderers", renderers);
    schema.Field("fade", fade);
    schema.Field("startDelay", startDelay);
}

void ColorBlink::Start(Color first, Color second) {
    firstColour = first;
    secondColour = second;
    delayLeft = startDelay;
    Begin();
}

void ColorBlink::ResumeFrom(bool isFirstShown, float alreadyElapsed, Color first, Color second, float delay) {
    firstColour = first;
    secondColour = second;
    delayLeft = delay;
    ShowLook(isFirstShown);
    Begin(alreadyElapsed);
}

void ColorBlink::Update() {
    if (delayLeft > 0) {
        // The period does not advance during the delay, so time taken over by ResumeFrom is kept.
        delayLeft -= Time::GetDeltaTime();
    } else {
        BlinkBase::Update();
    }
}

void ColorBlink::ShowLook(bool atRest) {
    showingFirst = atRest;
    Color colour = showingFirst ? firstColour : secondColour;
    // The fade is read only when the look changes, so its progress shows in steps.
    if (fade) colour.a *= fade->GetCurveValue();
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->GetMaterial()->SetColor(colour);
    }
}
