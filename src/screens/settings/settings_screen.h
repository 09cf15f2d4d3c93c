#pragma once

#include "foundation/game_state.h"
#include "ui/screen_base.h"

class LocalizedText;
class SliderControl;
class TouchToggle;

/// Something that makes room for the hard-press row. Both positions are local.
struct LayoutEntry {
    void Describe(Schema& schema);

    Ref<Transform> target;
    Vector3 withoutPressureRow, withPressureRow;
};

/// The player's settings, in a scene of their own. It opens by itself, and leaves by loading the map's scene again.
/// Restoring needs a ServerSaveSync on the same object.
class SettingsScreen : public ScreenBase {
public:
    static inline Event<> OnBackPressed;

    void Describe(Schema& schema) override;
    void PlayClickSound() override { Back(); }

    /// GoBack with the click sound.
    void Back();
    void GoBack();
    void ApplyControlMode(ControlMode mode);
    void SwitchCloudOn();
    void SwitchCloudOff();
    void AskResetProgress();
    void ResetProgress();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    void ConnectSliders();
    void ArrangeRows();
    void ApplyControlSwitch();
    void ApplyCloudSwitch();
    void RefreshCloudLook();
    void ShowPressureModeLabel();
    Routine RestoreRoutine();
    /// Tells the player how a restore from the server ended, which would otherwise show only in their progress.
    void ShowRestoreOutcome(const char* messageKey);
    void OnResetAlertButton(const std::string& title);
    /// With no screen's name it leads to the map.
    void LeaveFor(std::string screenName);
    void OnCurtainCovered();

    /// In the order of the modes.
    List<Ref<TouchToggle>> controlModeToggles;
    /// Music and effects.
    Ref<SliderControl> volumeBSlider, volumeASlider;
    /// Sliders that rest at 0 or 1.
    Ref<SliderControl> cloudSwitch, controlSwitch;
    List<LayoutEntry> layoutEntries;
    Ref<LocalizedText> pressureModeText;
    Ref<GameObject> pressureRow;

    std::string nextScreen;
    bool progressReset = false;
};
