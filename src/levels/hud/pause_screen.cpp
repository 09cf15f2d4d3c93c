/*
 * Runs the pause menu: it shows the level, the missions and the energy, changes volume, steering
 * and hard-press settings, and leads back to the level or out of it. OnClick picks the action by
 * the name of the control. Leaving is a chain of steps: the question is confirmed, the curtain
 * closes, an ad may be shown, and FinishLeave closes the screen. Each step subscribes to the event
 * that starts the next, and the static events tell the rest of the game how far it has come.
 */
#include "levels/hud/pause_screen.h"

#include "effects/materials/material_swap.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "foundation/statistics_tracker.h"
#include "levels/level_manager.h"
#include "online/ads/ad_mediation.h"
#include "platform/audio/audio_listener.h"
#include "platform/graphics/sprite.h"
#include "platform/input/input.h"
#include "platform/text/text_mesh.h"
#include "progression/energy_timer.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/color_holder.h"
#include "ui/controls/slider_control.h"
#include "ui/controls/touch_button.h"
#include "ui/controls/touch_toggle.h"
#include "ui/missions/save_keys.h"
#include "ui/missions/saved_state_widget.h"
#include "ui/screen_curtain.h"
#include "ui/text/text_colors.h"

VELTRANE_COMPONENT(PauseScreen);

namespace {

constexpr const char* yesButton = "Yes";
constexpr const char* noButton = "No";
constexpr int backCommand = 10;
constexpr int missionNumbersPerDifficulty = 5;
/// The share of the way to full volume that each frame covers.
constexpr float volumeRecovery = 0.6f;
constexpr int framesAfterAd = 5;

// Without SaveKeys there are no missions: the list is empty and the count below is 0, so callers
// need no check of their own.
List<Ref<SavedStateWidget>> GetMissions() {
    return SaveKeys::Exists() ? SaveKeys::GetInstance().GetGoals() : List<Ref<SavedStateWidget>>{};
}

int CountMissionsDone() { return SaveKeys::Exists() ? SaveKeys::GetInstance().CountAchieved() : 0; }

void SetFittedText(TextMesh& text, std::string words) {
    text.SetText(std::move(words));
    // Fitting comes after the new words are set, because it has to measure those and not the old
    // ones.
    if (const Ref<LocalizedText> label = text.GetComponent<LocalizedText>()) label->FitToBounds();
}

const char* GetPressureModeKey(PressureMode mode) {
    switch (mode) {
        case PressureMode::Charge: return "pause.pressCharge";
        case PressureMode::Shield: return "pause.pressShield";
        case PressureMode::Beam: return "pause.pressBeam";
        case PressureMode::Blast: return "pause.pressBlast";
        default: return "pause.pressOff";
    }
}

}  // namespace

void PauseScreen::LayoutEntry::Describe(Schema& schema) {
    schema.Field("target", target).Required();
    schema.Field("positions", positions);
    schema.Field("sizes", sizes);
}

void PauseScreen::MissionRow::Describe(Schema& schema) {
    schema.Field("text", text).Required();
    schema.Field("icon", icon).Required();
}

// The lists without Required are only looped over, so an empty one merely shows nothing. GetTitle
// indexes modeNameKeys directly and needs at least one entry.
void PauseScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("musicSlider", musicSlider).Required();
    schema.Field("effectsSlider", effectsSlider).Required();
    schema.Field("controlSwitch", controlSwitch).Required();
    schema.Field("controlModeToggles", controlModeToggles);
    schema.Field("pressureOptions", pressureOptions).Required();
    schema.Field("pressureModeText", pressureModeText).Required();
    schema.Field("pressureLayout", pressureLayout);
    schema.Field("confirmPanel", confirmPanel).Required();
    schema.Field("titleText", titleText).Required();
    schema.Field("energyText", energyText).Required();
    schema.Field("missionNumberText", missionNumberText).Required();
    schema.Field("modeNameKeys", modeNameKeys).Required();
    schema.Field("difficultyBadges", difficultyBadges);
    schema.Field("modeTwoHidden", modeTwoHidden);
    schema.Field("missionRows", missionRows);
    schema.Field("doneColour", doneColour).Required();
    schema.Field("openColour", openColour).Required();
}

void PauseScreen::OnEnable() {
    ScreenBase::OnEnable();
    LevelManager::OnLevelStarted.AddWhileEnabled(this, &PauseScreen::RefreshInfo);
    PlayerShipBase::OnPressureModeChanged.AddWhileEnabled(this, &PauseScreen::ShowPressureModeText);
    // Time away with the pause open fills the energy while it shows the count.
    EnergyTimer::OnCountChanged.AddWhileEnabled(this, &PauseScreen::ShowEnergy);
}

void PauseScreen::OnDisable() {
    ScreenBase::OnDisable();
    // This subscription is made with AddUnique during the leave, not with AddWhileEnabled, so it
    // is removed by hand.
    AdMediation::OnAdSkipped.RemoveAll(this);
}

void PauseScreen::Start() {
    confirmPanel->HideImmediate();
    SetControlModeUi(GameState::GetControlMode());
    ShowPressureModeText(PlayerShipBase::GetPressureMode());
    LayOutPressureOptions();
    // Each slider gets its value before its listener is added, so setting up the screen does not
    // write the volume back to GameState.
    musicSlider->SetValue(GameState::GetVolumeB());
    musicSlider->OnChanged.Add(&GameState::SetVolumeB);
    effectsSlider->SetValue(GameState::GetVolumeA());
    effectsSlider->OnChanged.Add(&GameState::SetVolumeA);
    controlSwitch->OnTapped.Add(this, &PauseScreen::OnSwitchPressed);
    controlSwitch->OnDragEnded.Add(this, &PauseScreen::OnSwitchReleased);
}

void PauseScreen::Open() {
    ScreenBase::Open();
    RefreshInfo();
    ShowEnergy(EnergyTimer::GetInstance().Tick());
}

void PauseScreen::ShowEnergy(int count) { energyText->SetText(EnergyTimer::GetInstance().FormatCount(count)); }

void PauseScreen::Close() {
    // Ends whatever the screen still has running, such as the endless RestoreVolume.
    StopAllCoroutines();
    ScreenBase::Close();
}

void PauseScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    const std::string& name = control.GetName();
    // Leave works only while the question is out of sight, and Yes and No only while it is shown,
    // so a tap on a hidden button does nothing.
    if (name == "Leave" && !confirmPanel->IsVisible()) ShowConfirm(true);
    if (name == "Continue") CloseAndContinue();
    if (name == yesButton && confirmPanel->IsShown()) ConfirmLeave();
    if (name == noButton && confirmPanel->IsShown()) ShowConfirm(false);
    if (name == "NextPressureMode") PlayerShipBase::NextPressureMode();
    if (name == "PreviousPressureMode") PlayerShipBase::PreviousPressureMode();
    if (name == "Absolute") SetControlModeUi(ControlMode::Absolute);
    if (name == "Relative") SetControlModeUi(ControlMode::Relative);
    // Runs after every click, whichever control it was, so the text also follows the next and
    // previous buttons.
    ShowPressureModeText(PlayerShipBase::GetPressureMode());
}

void PauseScreen::PlayClickSound() {
    // Despite its name this carries out the back request: it answers No while the question is
    // visible and otherwise resumes play. SecondaryRequest and Navigate both come through here.
    confirmPanel->IsVisible() ? ShowConfirm(false) : CloseAndContinue();
    ScreenBase::PlayClickSound();
}

void PauseScreen::Navigate(int command) {
    ScreenBase::Navigate(command);
    if (command == backCommand) PlayClickSound();
}

// Settings.

void PauseScreen::SetControlModeUi(ControlMode mode) {
    // The toggles are matched by the number of the mode, while the switch has two ends only:
    // Absolute is 0 and any other mode is 1.
    for (int i = 0; i < controlModeToggles.Count(); ++i) controlModeToggles[i]->SetState(i == static_cast<int>(mode));
    controlSwitch->SetValue(mode == ControlMode::Absolute ? 0 : 1);
    // Marks the new position as settled, so that the next press or release measures only its own
    // move.
    controlSwitch->SetPreviousValue(controlSwitch->GetValue());
    GameState::SetControlMode(mode);
}

void PauseScreen::OnSwitchPressed() {
    const float value = controlSwitch->GetValue();
    // The value has not moved since it last settled, so this is a plain tap and the switch jumps
    // to its other end: 0 becomes 1, and 1 becomes 0.
    if (value == controlSwitch->GetPreviousValue()) controlSwitch->SetValue(value <= 0.5f ? 1 : 0);
}

void PauseScreen::OnSwitchReleased() {
    const float lastMove = controlSwitch->GetValue() - controlSwitch->GetPreviousValue();
    // The direction of the drag counts before the position. From 0 to 0.3 the move is +0.3, which
    // selects Relative although the switch is nearer to 0. Without a move, the nearer end decides.
    const bool isRelative = lastMove != 0 ? lastMove > 0 : controlSwitch->GetValue() > 0.5f;
    SetControlModeUi(isRelative ? ControlMode::Relative : ControlMode::Absolute);
}

void PauseScreen::LayOutPressureOptions() {
    const bool hasOptions = Input::IsTouchPressureSupported() && PlayerShipBase::IsAnyPressureOptionAvailable();
    for (const LayoutEntry& entry : pressureLayout) {
        // hasOptions serves as the index: false takes entry 0 and true entry 1. An entry that
        // lacks the index keeps its present position or size.
        if (entry.positions.HasIndex(hasOptions)) entry.target->SetLocalPosition(entry.positions[hasOptions]);
        if (!entry.sizes.HasIndex(hasOptions)) continue;
        const Ref<SpriteRenderer> sprite = entry.target->GetComponent<SpriteRenderer>();
        if (!sprite) return Debug::LogError("{} has sizes and no sprite", entry.target->GetPath());
        sprite->SetSize(entry.sizes[hasOptions]);
    }
    pressureOptions->SetActive(hasOptions);
}

void PauseScreen::SetPressureMode(PressureMode mode) {
    PlayerShipBase::SetPressureMode(mode);
    ShowPressureModeText(mode);
}

void PauseScreen::ShowPressureModeText(PressureMode mode) {
    pressureModeText->SetText(Localization::Get(GetPressureModeKey(mode)));
}

// The level.

int PauseScreen::MissionNumber(int difficulty) {
    const bool isKnown = difficulty >= 0 && difficulty < GameState::difficultyCount;
    // With five numbers per difficulty, difficulty 2 starts at 11, and three missions done make it
    // 14. An unknown difficulty gives just the count of missions done.
    return (isKnown ? 1 + difficulty * missionNumbersPerDifficulty : 0) + CountMissionsDone();
}

std::string PauseScreen::GetTitle() const {
    const int mode = static_cast<int>(GameState::GetMode());
    if (!modeNameKeys.HasIndex(mode)) Debug::LogError("Play mode {} has no name", mode);
    // A mode without a name of its own is logged and borrows the first name, so the title is never
    // read from outside the list.
    const std::string name = Localization::Get(modeNameKeys[modeNameKeys.HasIndex(mode) ? mode : 0]);
    if (GameState::IsMode2()) return name;
    return name + Formats::groupSeparator + Text::ZeroPadded(GameState::GetLevel(), Formats::numberDigits);
}

void PauseScreen::RefreshInfo() {
    const List<Ref<SavedStateWidget>> missions = GetMissions();
    const int difficulty = GameState::GetLevelSetting();
    // The lowest difficulty earns its badge only when all missions are done: at difficulty 0, two
    // of three show none and three of three show badge 0. Higher difficulties show theirs at once.
    const bool showsBadge = !GameState::IsMode2() && (difficulty != 0 || CountMissionsDone() == missions.Count());
    for (int i = 0; i < difficultyBadges.Count(); ++i) difficultyBadges[i]->SetActive(showsBadge && i == difficulty);
    for (const Ref<GameObject>& object : modeTwoHidden) object->SetActive(!GameState::IsMode2());

    titleText->SetText(GetTitle());
    missionNumberText->SetText(Text::Format(Localization::Get("pause.mission"), MissionNumber(difficulty)));
    for (int i = 0; i < missionRows.Count(); ++i) {
        // The rows are fixed and the missions vary: spare rows are hidden, and missions beyond the
        // last row are not shown.
        missionRows[i].text->GetGameObject().SetActive(missions.HasIndex(i));
        if (missions.HasIndex(i)) ShowMission(missionRows[i], *missions[i]);
    }
}

void PauseScreen::ShowMission(const MissionRow& row, const SavedStateWidget& mission) const {
    SetFittedText(*row.text, mission.GetLabel());
    TextMeshUtil::SetColorKeepAlpha(*row.text, (mission.GetFlag() ? doneColour : openColour)->color);
    MaterialSwap::ReplaceKeepingColor(row.icon, mission.GetFlag() ? mission.doneMaterial : mission.notDoneMaterial);
}

// The ways out.

void PauseScreen::CloseAndContinue() {
    Close();
    OnContinue.Raise();
}

void PauseScreen::ShowConfirm(bool show) {
    for (const Ref<TouchControlBase>& control : controls) {
        const Ref<TouchButton> button = control.As<TouchButton>();
        // While the question is up, the other buttons are blocked and only Yes and No can be
        // pressed. Controls that are not a TouchButton are left as they are.
        if (button && button->GetName() != yesButton && button->GetName() != noButton) button->SetInteractable(!show);
    }
    confirmPanel->Show(show);
}

void PauseScreen::ConfirmLeave() {
    StartCoroutine(RestoreVolume());
    OnLeaveConfirmed.Raise();
    // Subscribed before the curtain is shown, so that its covered event cannot be missed.
    // AddUnique keeps a repeated confirmation from running the next step twice.
    ScreenCurtain::OnCovered.AddUnique(this, &PauseScreen::OnCurtainCovered);
    ScreenCurtain& curtain = ScreenCurtain::GetInstance();
    curtain.SetDuration(curtain.GetDuration());
    curtain.Show(true);
}

Routine PauseScreen::RestoreVolume() {
    while (true) {
        // From 0.2 the volume goes to 0.68 and then 0.872, nearing 1 without a jump. The loop has
        // no end of its own; FinishLeave or Close stops it.
        AudioListener::SetVolume(Mathf::Lerp(AudioListener::GetVolume(), 1, volumeRecovery));
        co_await NextFrame{};
    }
}

void PauseScreen::OnCurtainCovered() {
    // The curtain's event is static and can fire for other uses of it, so this handler serves one
    // leave and then withdraws.
    ScreenCurtain::OnCovered.RemoveAll(this);
    OnLeaveCovered.Raise();
    Time::SetTimeScale(1);
    // With no ad to show, the leave is completed at once; otherwise it waits for OnAdSkipped.
    if (!AdMediation::CanShowPlacement(AdPlacementNames::pause)) return FinishLeave();
    AdMediation::OnAdSkipped.AddUnique(this, &PauseScreen::OnAdSkipped);
    AdMediation::ShowPlacement(AdPlacementNames::pause);
}

void PauseScreen::OnAdSkipped() {
    // Removed first, so that a second ad event cannot start another FinishLeaveAfterAd.
    AdMediation::OnAdSkipped.RemoveAll(this);
    Time::SetTimeScale(1);
    StartCoroutine(FinishLeaveAfterAd());
}

Routine PauseScreen::FinishLeaveAfterAd() {
    for (int frame = 0; frame < framesAfterAd; ++frame) co_await WaitForEndOfFrame{};
    // Set again after the wait, so the game goes on at normal speed even if the time scale was
    // changed during those frames.
    Time::SetTimeScale(1);
    FinishLeave();
}

void PauseScreen::FinishLeave() {
    // Leaving during the first run moves the phase on. The check makes this happen once, since the
    // phase no longer matches on a later leave.
    if (PlayerProgress::GetPhase() == PlayerProgress::phaseFirstRun) {
        PlayerProgress::SetPhase(PlayerProgress::phaseFirstUpgrade);
        StatisticsTracker::MarkOnce();
    }
    StopAllCoroutines();
    CloseImmediate();
    // Follows the stop of RestoreVolume, which only approaches full volume, and so sets it
    // exactly. The event comes last, when the screen is closed and the sound is back.
    AudioListener::SetVolume(1);
    OnLeaveFinished.Raise();
}
