/*
 * Runs a countdown that the player may cut short. Update lowers the remaining time, and after a
 * delay ShowTapArea opens the prompt to taps and controller buttons. Running out and FinishNow
 * both go through End, which shows the finished state and schedules Close. A remaining time of 0
 * is the mark of an ended countdown, and it stops Update from doing more.
 */
#include "screens/shop/countdown_prompt.h"

#include "foundation/input_layer.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/text/text_mesh.h"
#include "progression/upgrades/upgrade_timers.h"
#include "ui/controls/touch_button.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(CountdownPrompt);

namespace {

constexpr float tapAreaDelay = 2;
constexpr float closeDelay = 0.5f;
/// A controller's four face buttons are the commands from submit to this one.
constexpr int lastFaceButton = 4;

}  // namespace

void CountdownPrompt::Describe(Schema& schema) {
    schema.Field("totalTime", totalTime);
    schema.Field("hintDelay", hintDelay);
    schema.Field("timeText", timeText).Required();
    schema.Field("runningObject", runningObject).Required();
    schema.Field("tapArea", tapArea).Required();
    schema.Field("doneObject", doneObject).Required();
    schema.Field("hintObject", hintObject).Required();
    schema.Field("barRenderer", barRenderer).Required();
    schema.Field("button", button).Required();
}

void CountdownPrompt::OnEnable() {
    remaining = totalTime;
    hintTimer = hintDelay;
    doneObject->SetActive(false);
    tapArea->SetActive(false);
}

void CountdownPrompt::Start() { Invoke(&CountdownPrompt::ShowTapArea, tapAreaDelay); }

void CountdownPrompt::ShowTapArea() {
    // A total time shorter than the delay has already ended by now. Without this check the tap
    // area would appear again over the finished state.
    if (remaining <= 0) return;
    InputLayer::OnEvent17.AddWhileEnabled(this, &CountdownPrompt::OnInputEvent);
    tapArea->SetActive(true);
}

void CountdownPrompt::Update() {
    if (remaining <= 0) return;
    remaining -= Time::GetDeltaTime();
    // Running out ends the prompt without raising OnFinished.
    if (remaining <= 0) return End();
    ShowTime();
    CheckTap();
}

void CountdownPrompt::ShowTime() {
    // Rounding up keeps 0 off the display until the end: 14.2 seconds left show as 15. Minutes
    // wrap at 60, so 3725 seconds would read as 2 minutes and 5 seconds.
    const int seconds = Mathf::CeilToInt(remaining);
    timeText->SetText(Text::ZeroPadded(seconds / 60 % 60, Formats::numberDigits) + Formats::timeSeparator +
                      Text::ZeroPadded(seconds % 60, Formats::numberDigits));
    // The offset goes from -0.5 at the full time to 0.5 at zero. With 7.5 of 15 seconds left it is
    // 0.
    barRenderer->GetMaterial()->SetMainTextureOffset({0.5f - remaining / totalTime, 0});
}

/// The popup does not know a button that arrived after it woke, so the prompt looks for the press itself.
void CountdownPrompt::CheckTap() {
    // Until the tap area is there, taps are ignored and the hint's delay stands still.
    if (!tapArea->IsActiveSelf()) return;
    hintTimer -= Time::GetDeltaTime();
    if (hintTimer <= 0) hintObject->SetActive(true);
    if (!Input::GetMouseButtonDown(0)) return;
    const Ray ray = ScreenManager::GetInstance().uiCamera->ScreenPointToRay(Input::GetMousePosition());
    if (button->hitCollider->Raycast(ray)) FinishNow();
}

void CountdownPrompt::OnInputEvent(int command) {
    if (command >= NavigationCommands::submit && command <= lastFaceButton) FinishNow();
}

void CountdownPrompt::FinishNow() {
    // End comes before the event, so listeners find the countdown already stopped and the input
    // handler removed.
    End();
    OnFinished.Raise();
    UpgradeTimers::GetInstance().FinishTimerNow(PrefKeys::UpgradeName(static_cast<int>(UpgradeKind::U0)));
}

void CountdownPrompt::End() {
    remaining = 0;
    InputLayer::OnEvent17.RemoveAll(this);
    runningObject->SetActive(false);
    tapArea->SetActive(false);
    doneObject->SetActive(true);
    // Update no longer draws once the time is 0, so the zero is drawn here.
    ShowTime();
    Invoke(&CountdownPrompt::Close, closeDelay);
}

void CountdownPrompt::Close() {
    button->SetFocusedState(false);
    SetEnabled(false);
    OnClosed.Raise();
}
