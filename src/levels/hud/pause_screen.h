#pragma once

#include "ui/screen_base.h"

class ColorHolder;
class Renderer;
class SavedStateWidget;
class SliderControl;
class TextMesh;
class TouchToggle;
enum class ControlMode;
enum class PressureMode;

/// The menu of a paused level: its missions, the settings that matter in flight, and the way out.
class PauseScreen : public ScreenBase {
public:
    /// Play resumes.
    static inline Event<> OnContinue;
    /// The player has agreed to leave the level, and the curtain begins to close.
    static inline Event<> OnLeaveConfirmed;
    /// The player has left the level, and the curtain has covered it.
    static inline Event<> OnLeaveCovered;
    /// Any ad is over, and the curtain is still closed.
    static inline Event<> OnLeaveFinished;

    /// The first mission number of the difficulty, plus the missions that are done.
    static int MissionNumber(int difficulty);

    void Describe(Schema& schema) override;
    void Open() override;
    void Close() override;
    void PlayClickSound() override;
    /// The main buttons, Continue and the question's No, are what the back request does too.
    void SecondaryRequest() override { PlayClickSound(); }
    void Navigate(int command) override;
    void EmptyHook() override { RefreshInfo(); }

    void RefreshInfo();
    void ShowConfirm(bool show);
    void SetControlModeUi(ControlMode mode);
    void SetPressureMode(PressureMode mode);
    void ShowPressureModeText(PressureMode mode);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    struct LayoutEntry {
        void Describe(Schema& schema);

        Ref<Transform> target;
        /// Without the hard-press options, and with them.
        List<Vector3> positions;
        /// The same for the size of the target's sprite, when it has them: the panel shrinks with its rows.
        List<Vector2> sizes;
    };

    struct MissionRow {
        void Describe(Schema& schema);

        /// Its object is the row.
        Ref<TextMesh> text;
        Ref<Renderer> icon;
    };

    void LayOutPressureOptions();
    void ShowEnergy(int count);
    void OnSwitchPressed();
    void OnSwitchReleased();
    std::string GetTitle() const;
    void ShowMission(const MissionRow& row, const SavedStateWidget& mission) const;

    void CloseAndContinue();
    void ConfirmLeave();
    static Routine RestoreVolume();
    void OnCurtainCovered();
    void OnAdSkipped();
    Routine FinishLeaveAfterAd();
    void FinishLeave();

    Ref<SliderControl> musicSlider;
    Ref<SliderControl> effectsSlider;
    Ref<SliderControl> controlSwitch;
    /// By ControlMode.
    List<Ref<TouchToggle>> controlModeToggles;
    Ref<GameObject> pressureOptions;
    Ref<TextMesh> pressureModeText;
    List<LayoutEntry> pressureLayout;
    Ref<ShowHideTransition> confirmPanel;

    Ref<TextMesh> titleText;
    Ref<TextMesh> energyText;
    Ref<TextMesh> missionNumberText;
    /// By PlayMode.
    List<std::string> modeNameKeys;
    List<Ref<GameObject>> difficultyBadges;
    /// Hidden during events, which have no missions.
    List<Ref<GameObject>> modeTwoHidden;
    List<MissionRow> missionRows;
    Shared<ColorHolder> doneColour;
    Shared<ColorHolder> openColour;
};
