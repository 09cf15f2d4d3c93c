/*
 * Builds the settings page from saved state and applies each change as it is made. Start sets the
 * controls first and lifts the curtain afterwards; from then on clicks are told apart by control
 * name, and the two switches act when a drag ends. The cloud buttons and their switch are redrawn
 * from CloudSyncController's state rather than from the touch. Leaving goes through LeaveFor,
 * which keeps the target in nextScreen until the curtain has covered the page.
 */
#include "screens/settings/settings_screen.h"

#include "foundation/input_layer.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/device/native_utils.h"
#include "online/stand_in_server.h"
#include "online/sync/cloud_sync_controller.h"
#include "online/sync/server_save_sync.h"
#include "platform/input/input.h"
#include "ship/player_ship_base.h"
#include "ui/controls/slider_control.h"
#include "ui/controls/touch_button.h"
#include "ui/controls/touch_toggle.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(SettingsScreen);

namespace {

constexpr float restoreDelay = 0.5f;
constexpr const char* cloudOnButton = "CloudOn";
constexpr const char* cloudOffButton = "CloudOff";

void RestSwitch(SliderControl& control, bool isOn) {
    control.SetValue(isOn ? 1 : 0);
    // Making the previous value equal to the current one marks the knob as unmoved, which
    // FlipUnlessMoved and EndsOn rely on.
    control.SetPreviousValue(control.GetValue());
}

bool IsSwitchOn(const SliderControl& control) { return control.GetValue() > 0.5f; }

void FlipUnlessMoved(SliderControl& control) {
    // A plain tap flips the switch: at rest on 1 it goes to 0. After a move the values differ, and
    // the position is left for EndsOn to judge.
    if (control.GetValue() == control.GetPreviousValue()) RestSwitch(control, !IsSwitchOn(control));
}

/// A knob that is let go ends on the side towards which it last moved.
bool EndsOn(const SliderControl& control) {
    // A knob last moved from 0.2 to 0.3 ends on, though it is below the middle. Only a knob
    // without a last move is judged by its position.
    const float lastMove = control.GetValue() - control.GetPreviousValue();
    return lastMove == 0 ? IsSwitchOn(control) : lastMove > 0;
}

void StepCurrentLanguage(int steps) { Localization::SetLanguage(StepLanguage(Localization::GetLanguage(), steps)); }

const char* GetLabelKey(PressureMode mode) {
    switch (mode) {
        case PressureMode::Charge: return "settings.press.charge";
        case PressureMode::Shield: return "settings.press.shield";
        case PressureMode::Beam: return "settings.press.beam";
        case PressureMode::Blast: return "settings.press.blast";
        default: return "settings.off";
    }
}

}  // namespace

void LayoutEntry::Describe(Schema& schema) {
    schema.Field("target", target).Required();
    schema.Field("withoutPressureRow", withoutPressureRow);
    schema.Field("withPressureRow", withPressureRow);
}

void SettingsScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("controlModeToggles", controlModeToggles);
    schema.Field("volumeBSlider", volumeBSlider).Required();
    schema.Field("volumeASlider", volumeASlider).Required();
    schema.Field("cloudSwitch", cloudSwitch).Required();
    schema.Field("controlSwitch", controlSwitch).Required();
    schema.Field("layoutEntries", layoutEntries);
    schema.Field("pressureModeText", pressureModeText).Required();
    schema.Field("pressureRow", pressureRow).Required();
}

void SettingsScreen::OnEnable() {
    ScreenBase::OnEnable();
    CloudSyncController::OnCloudEnabled.AddWhileEnabled(this, &SettingsScreen::RefreshCloudLook);
    Localization::OnTextChanged.AddWhileEnabled(this, &SettingsScreen::ShowPressureModeLabel);
    PlayerShipBase::OnPressureModeChanged.AddWhileEnabled(this, &SettingsScreen::ShowPressureModeLabel);
    ServerSaveSync::OnDownloadMerged.AddWhileEnabled(this, [this] { ShowRestoreOutcome("settings.restore.done"); });
    // The stand-in keeps no saves, so the usual advice to check the connection and try again would never help.
    ServerSaveSync::OnDownloadFailed.AddWhileEnabled(this, [this] {
        ShowRestoreOutcome(StandInServer::IsStandingIn() ? "settings.restore.noServer" : "settings.restore.failed");
    });
}

void SettingsScreen::OnDisable() {
    ScreenBase::OnDisable();
    // LeaveFor subscribes without AddWhileEnabled, so this handler has to be removed by hand.
    ScreenCurtain::OnCovered.RemoveAll(this);
}

void SettingsScreen::Start() {
    ApplyControlMode(GameState::GetControlMode());
    ShowPressureModeLabel();
    RefreshCloudLook();
    ConnectSliders();
    ArrangeRows();
    ScreenCurtain::GetInstance().ShowImmediate(true);
    ScreenCurtain::GetInstance().Show(false);
    Open();
    InputLayer::SetTouchEnabled(true);
}

void SettingsScreen::ConnectSliders() {
    // The saved value is set before the handler is added, so loading it cannot write back through
    // that handler.
    volumeBSlider->SetValue(GameState::GetVolumeB());
    volumeBSlider->OnChanged.Add(&GameState::SetVolumeB);
    volumeASlider->SetValue(GameState::GetVolumeA());
    volumeASlider->OnChanged.Add(&GameState::SetVolumeA);
    cloudSwitch->OnTapped.Add(this, [this] { FlipUnlessMoved(*cloudSwitch); });
    cloudSwitch->OnDragEnded.Add(this, &SettingsScreen::ApplyCloudSwitch);
    controlSwitch->OnTapped.Add(this, [this] { FlipUnlessMoved(*controlSwitch); });
    controlSwitch->OnDragEnded.Add(this, &SettingsScreen::ApplyControlSwitch);
}

void SettingsScreen::ArrangeRows() {
    // The row needs both a screen that senses pressure and an option to choose. Each layout entry
    // stores a position for either case.
    const bool hasRow = Input::IsTouchPressureSupported() && PlayerShipBase::IsAnyPressureOptionAvailable();
    pressureRow->SetActive(hasRow);
    for (const LayoutEntry& entry : layoutEntries) {
        entry.target->SetLocalPosition(hasRow ? entry.withPressureRow : entry.withoutPressureRow);
    }
}

void SettingsScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    // These names must match the names of the control objects; a control with an unlisted name
    // does nothing here.
    const std::string& name = control.GetName();
    if (name == "Back") return GoBack();
    if (name == "NextLanguage") return StepCurrentLanguage(1);
    if (name == "PreviousLanguage") return StepCurrentLanguage(-1);
    if (name == "Languages") return LeaveFor(ScreenNames::language);
    if (name == "About") return LeaveFor(ScreenNames::deviceInfo);
    if (name == "Absolute") return ApplyControlMode(ControlMode::Absolute);
    if (name == "Relative") return ApplyControlMode(ControlMode::Relative);
    if (name == "Axis") return ApplyControlMode(ControlMode::Axis);
    if (name == cloudOnButton) return SwitchCloudOn();
    if (name == cloudOffButton) return SwitchCloudOff();
    if (name == "Reset") return AskResetProgress();
    if (name == "NextPress") return PlayerShipBase::NextPressureMode();
    if (name == "PreviousPress") return PlayerShipBase::PreviousPressureMode();
    if (name == "Restore") StartCoroutine(RestoreRoutine());
}

void SettingsScreen::ApplyControlMode(ControlMode mode) {
    // The toggles must be listed in the order of the ControlMode values, as the index is compared
    // with the mode's number.
    for (int i = 0; i < controlModeToggles.Count(); ++i) controlModeToggles[i]->SetState(i == static_cast<int>(mode));
    // The switch has two positions for three modes: Relative and Axis both rest on. Letting go of
    // it there picks Relative, so the switch itself never selects Axis.
    RestSwitch(*controlSwitch, mode != ControlMode::Absolute);
    GameState::SetControlMode(mode);
}

void SettingsScreen::ApplyControlSwitch() {
    ApplyControlMode(EndsOn(*controlSwitch) ? ControlMode::Relative : ControlMode::Absolute);
}

void SettingsScreen::ApplyCloudSwitch() { EndsOn(*cloudSwitch) ? SwitchCloudOn() : SwitchCloudOff(); }

void SettingsScreen::SwitchCloudOn() {
    // Turning on what is already on neither records a choice nor enables again.
    if (!CloudSyncController::IsCloudEnabled()) {
        PrefsStore::SetInt(PrefKeys::cloudChoiceMade, 1);
        CloudSyncController::GetInstance().Enable();
    }
    // Reads the state back, so the knob returns to off if the cloud is not enabled yet;
    // OnCloudEnabled redraws it later.
    RefreshCloudLook();
}

void SettingsScreen::SwitchCloudOff() {
    // Must be asked before Disable, which is called either way: the choice is recorded only when
    // the cloud was on.
    if (CloudSyncController::IsCloudEnabled()) PrefsStore::SetInt(PrefKeys::cloudChoiceMade, 1);
    CloudSyncController::GetInstance().Disable();
    RefreshCloudLook();
}

void SettingsScreen::RefreshCloudLook() {
    const bool isOn = CloudSyncController::IsCloudEnabled();
    FindControl(cloudOnButton).As<TouchButton>()->SetAlternate(isOn);
    FindControl(cloudOffButton).As<TouchButton>()->SetAlternate(!isOn);
    RestSwitch(*cloudSwitch, isOn);
}

void SettingsScreen::ShowPressureModeLabel() {
    // Finished text is set, not a key, so this has to run again whenever the language or the mode
    // changes.
    pressureModeText->SetText(Localization::Get(GetLabelKey(PlayerShipBase::GetPressureMode())));
    pressureModeText->FitToBounds();
}

Routine SettingsScreen::RestoreRoutine() {
    // Touches are off for the half second before the request, so a second press cannot start
    // another one in that time.
    InputLayer::SetTouchEnabled(false);
    co_await WaitForSeconds{restoreDelay};
    InputLayer::SetTouchEnabled(true);
    // The outcome comes through the events of ServerSaveSync, not from this call. The component
    // must sit on the same object.
    GetComponent<ServerSaveSync>()->RequestDownload();
}

void SettingsScreen::ShowRestoreOutcome(const char* messageKey) {
    NativeUtils::ShowAlert(Localization::Get("settings.restore"), Localization::Get(messageKey),
                           {Localization::Get("ui.ok")});
}

void SettingsScreen::Back() {
    GoBack();
    ScreenBase::PlayClickSound();
}

void SettingsScreen::GoBack() {
    PrefsStore::SetInt(PrefKeys::showMap, 1);
    // Stores 1 on an ordinary return and 0 when progressReset is set.
    PrefsStore::SetInt(PrefKeys::returnedFromLevel, !progressReset);
    LeaveFor("");
    NativeUtils::RemoveAlertHandler(this, &SettingsScreen::OnResetAlertButton);
    OnBackPressed.Raise();
}

void SettingsScreen::LeaveFor(std::string screenName) {
    // Leaving twice before the curtain has covered adds no second handler, and the later target
    // wins.
    nextScreen = std::move(screenName);
    ScreenCurtain::OnCovered.AddUnique(this, &SettingsScreen::OnCurtainCovered);
    ScreenCurtain::GetInstance().Show(true);
}

void SettingsScreen::OnCurtainCovered() {
    ScreenCurtain::OnCovered.RemoveAll(this);
    Close();
    // Without a screen name a scene load is requested and the curtain is not lifted here;
    // otherwise the next screen is shown before the curtain lifts.
    if (nextScreen.empty()) return SceneLoader::GetInstance().RequestLoad();
    ScreenManager::GetInstance().ShowScreen(nextScreen);
    ScreenCurtain::GetInstance().Show(false);
}
