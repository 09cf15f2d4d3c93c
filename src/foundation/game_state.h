#pragma once

#include "foundation/play_mode.h"
#include "platform/scripting.h"

/// How the ship follows the player. Axis steering lasts for the session and is never saved.
enum class ControlMode { Absolute = 0, Relative = 1, Axis = 2 };

/// What is selected and how the player wants it. It is read from the preferences once, on first use,
/// and each setter saves at once.
class GameState {
public:
    static constexpr int stageCount = 8;
    static constexpr int difficultyCount = 4;
    /// The ship that the player owns, and the prototype that only the prologue flies.
    static constexpr int playerShipIndex = 0;
    static constexpr int prologueShipIndex = 3;

    /// The effects volume.
    static inline Event<float> OnVolumeAChanged;
    /// The music volume.
    static inline Event<float> OnVolumeBChanged;
    static inline Event<ControlMode> OnControlModeChanged;

    static PlayMode GetMode();
    static void SetMode(PlayMode mode);
    static bool IsMode0() { return GetMode() == PlayMode::Campaign; }
    static bool IsMode1() { return GetMode() == PlayMode::Arena; }
    static bool IsMode2() { return GetMode() == PlayMode::Event; }

    /// Stages are 1 to 8, and 0 is the prologue.
    static int GetLevel();
    static void SetLevel(int level);
    /// The difficulty, 0 to 3.
    static int GetLevelSetting();
    static void SetLevelSetting(int difficulty);
    /// The selected ship, from 0.
    static int GetStoredIndex();
    static void SetStoredIndex(int shipIndex);

    static ControlMode GetControlMode();
    static void SetControlMode(ControlMode mode);
    /// The effects volume.
    static float GetVolumeA();
    static void SetVolumeA(float volume);
    /// The music volume.
    static float GetVolumeB();
    static void SetVolumeB(float volume);
    static void SaveVolumes();

    /// The wide layout, which nothing switches on.
    static bool IsAltLayout() { return false; }
    static std::string GetLayoutSuffix();

    /// Begins the mode's scene names and score keys.
    static std::string GetModeName(PlayMode mode);
    static std::string GetCurrentModeName() { return GetModeName(GetMode()); }
    /// Begins the mode's progress keys.
    static std::string GetSecondModeName(PlayMode mode);
    /// Identifies the selected level in keys and analytics: "stage3".
    static std::string GetModeKey();
    static std::string GetSceneName();

    /// Unlocked or done.
    static bool IsLevelStarted(PlayMode mode, int level);
    static bool IsLevelMarkedDone(PlayMode mode, int level);
    static void MarkLevelDone(PlayMode mode, int level);
    /// The campaign stages that are done without a gap.
    static int CountDoneLevels();

    /// The layer of water.
    static int GetLayer0();
    /// The layer of enemy bodies.
    static int GetLayer1();
    /// The layer of shadow casters.
    static int GetLayer2();
    /// The layer of shadow receivers.
    static int GetLayer3();

    /// Two switches that are always off; level tiles, the ship's set-up and one screen consult them.
    static bool ReturnsFalse() { return false; }
    static bool ReturnsFalse2() { return false; }
};
