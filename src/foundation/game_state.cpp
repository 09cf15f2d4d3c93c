/*
 * Keeps the player's selection in one object, filled from the preferences on first use, and
 * answers reads from memory. A setter changes that object first, then the preferences (Axis
 * steering excepted), and raises its event last, if it has one, so a handler already reads the new
 * value. Stage progress is not held here: each query asks PrefsStore under a key made from mode
 * and level. Mode and level also give the scene names.
 */
#include "foundation/game_state.h"

#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "progression/event_window.h"

namespace {

constexpr int doneState = 2;
constexpr int maxCountedLevels = 13;

// The second argument of each read is the value for a player who has nothing stored yet, such as
// level 1 and music at 0.7.
struct Selection {
    float effectsVolume = PrefsStore::GetFloat(PrefKeys::effectsVolume, 1.0f);
    float musicVolume = PrefsStore::GetFloat(PrefKeys::musicVolume, 0.7f);
    int difficulty = PrefsStore::GetInt(PrefKeys::difficulty, 0);
    ControlMode controlMode{PrefsStore::GetInt(PrefKeys::controlMode, 0)};
    int level = PrefsStore::GetInt(PrefKeys::level, 1);
    PlayMode mode{PrefsStore::GetInt(PrefKeys::mode, 0)};
    int shipIndex = PrefsStore::GetInt(PrefKeys::shipIndex, 0);
};

// Built inside the function, so the preferences are read at the first call and not while the
// program's statics are set up. Later writes that go past the setters do not show up here.
Selection& Current() {
    static Selection selection;
    return selection;
}

// Only logs. The mode comes back unchanged even when it is out of range, so callers carry on with
// it.
PlayMode Checked(PlayMode mode) {
    if (mode < PlayMode::Campaign || mode > PlayMode::Event) Debug::LogError("There is no play mode {}", mode);
    return mode;
}

int GetStageState(PlayMode mode, int level) {
    return PrefsStore::GetInt(PrefKeys::StageState(Checked(mode), level), 0);
}

// Each name makes its own instance of the template and so has its own cached number. A negative
// result is not kept: the next call looks the name up again.
template <const char* const& name>
int CachedLayer() {
    static int layer = -1;
    if (layer < 0) layer = LayerMask::NameToLayer(name);
    return layer;
}

}  // namespace

PlayMode GameState::GetMode() { return Current().mode; }

void GameState::SetMode(PlayMode mode) {
    Current().mode = mode;
    PrefsStore::SetInt(PrefKeys::mode, static_cast<int>(mode));
}

int GameState::GetLevel() { return Current().level; }

void GameState::SetLevel(int level) {
    Current().level = level;
    PrefsStore::SetInt(PrefKeys::level, level);
}

int GameState::GetLevelSetting() { return Current().difficulty; }

void GameState::SetLevelSetting(int difficulty) {
    Current().difficulty = difficulty;
    PrefsStore::SetInt(PrefKeys::difficulty, difficulty);
}

int GameState::GetStoredIndex() { return Current().shipIndex; }

void GameState::SetStoredIndex(int shipIndex) {
    Current().shipIndex = shipIndex;
    PrefsStore::SetInt(PrefKeys::shipIndex, shipIndex);
}

ControlMode GameState::GetControlMode() { return Current().controlMode; }

void GameState::SetControlMode(ControlMode mode) {
    // The new mode is in place before the comparison. Setting the same mode again ends here,
    // without a write or an event.
    if (std::exchange(Current().controlMode, mode) == mode) return;
    // After a switch from Relative to Axis the preferences still hold Relative, and that is what
    // the next session starts with.
    if (mode != ControlMode::Axis) PrefsStore::SetInt(PrefKeys::controlMode, static_cast<int>(mode));
    OnControlModeChanged.Raise(mode);
}

float GameState::GetVolumeA() { return Current().effectsVolume; }

void GameState::SetVolumeA(float volume) {
    Current().effectsVolume = volume;
    PrefsStore::SetFloat(PrefKeys::effectsVolume, volume);
    OnVolumeAChanged.Raise(volume);
}

float GameState::GetVolumeB() { return Current().musicVolume; }

void GameState::SetVolumeB(float volume) {
    Current().musicVolume = volume;
    PrefsStore::SetFloat(PrefKeys::musicVolume, volume);
    OnVolumeBChanged.Raise(volume);
}

void GameState::SaveVolumes() {
    PrefsStore::SetFloat(PrefKeys::effectsVolume, GetVolumeA());
    PrefsStore::SetFloat(PrefKeys::musicVolume, GetVolumeB());
}

std::string GameState::GetLayoutSuffix() { return IsAltLayout() ? SceneNames::altLayoutSuffix : ""; }

std::string GameState::GetModeName(PlayMode mode) { return PrefKeys::ModeName(Checked(mode)); }

std::string GameState::GetSecondModeName(PlayMode mode) { return PrefKeys::SecondModeName(Checked(mode)); }

std::string GameState::GetModeKey() {
    // In Event mode the level comes from the event window, and the selected level plays no part.
    return PrefKeys::ModeKey(Checked(GetMode()), IsMode2() ? EventWindow::GetInstance().GetLevel() : GetLevel());
}

// Arena scenes get no layout suffix.
std::string GameState::GetSceneName() { return GetModeKey() + (IsMode0() || IsMode2() ? GetLayoutSuffix() : ""); }

bool GameState::IsLevelStarted(PlayMode mode, int level) { return GetStageState(mode, level) > 0; }

bool GameState::IsLevelMarkedDone(PlayMode mode, int level) { return GetStageState(mode, level) == doneState; }

void GameState::MarkLevelDone(PlayMode mode, int level) {
    PrefsStore::SetInt(PrefKeys::StageState(Checked(mode), level), doneState);
}

int GameState::CountDoneLevels() {
    // Stops at the first gap: with stages 1, 2 and 4 done the count is 2. Stage 0 is not looked
    // at.
    int count = 0;
    while (count < maxCountedLevels && IsLevelMarkedDone(PlayMode::Campaign, count + 1)) ++count;
    return count;
}

int GameState::GetLayer0() { return CachedLayer<LayerNames::water>(); }
int GameState::GetLayer1() { return CachedLayer<LayerNames::enemies>(); }
int GameState::GetLayer2() { return CachedLayer<LayerNames::shadowCasters>(); }
int GameState::GetLayer3() { return CachedLayer<LayerNames::shadowReceivers>(); }
