/*
 * Counts lost and abandoned runs per level and picks a hint from that count. The level manager's
 * events drive it: a loss or an abandoned run adds an attempt and sets the flag, while a win
 * clears the flag and leaves the count. GetHintText reads both back from the preferences.
 */
#include "levels/level_hint_selector.h"

#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"

VELTRANE_COMPONENT(LevelHintSelector);

namespace {

// Counts 0 and 1 have fixed texts. From 2 on a text is drawn at random from the list that fits the
// last result; an empty list gives no hint.
std::string ChooseKey(const LevelHintSet& set, int attempts, bool failedLast) {
    if (attempts < 0) return "";
    if (attempts < 2) return attempts == 0 ? set.firstText : set.secondText;
    const List<std::string>& keys = failedLast ? set.flaggedTexts : set.clearedTexts;
    return keys.empty() ? "" : keys[Random::Range(0, keys.Count())];
}

}  // namespace

void LevelHintSet::Describe(Schema& schema) {
    schema.Field("firstText", firstText);
    schema.Field("secondText", secondText);
    schema.Field("flaggedTexts", flaggedTexts);
    schema.Field("clearedTexts", clearedTexts);
}

int LevelHintSelector::GetAttempts() { return PrefsStore::GetInt(PrefKeys::HintAttempts(GameState::GetLevel())); }

// The key holds the level but not the difficulty, so failures at one difficulty also advance the
// hints at the others.
void LevelHintSelector::SetAttempts(int attempts) {
    PrefsStore::SetInt(PrefKeys::HintAttempts(GameState::GetLevel()), attempts);
}

int LevelHintSelector::GetLastResultFlag() {
    return PrefsStore::GetInt(PrefKeys::HintLastResult(GameState::GetLevel()));
}

void LevelHintSelector::SetLastResultFlag(int flag) {
    PrefsStore::SetInt(PrefKeys::HintLastResult(GameState::GetLevel()), flag);
}

void LevelHintSelector::OnEnable() {
    LevelManager::OnLevelCompleted.AddWhileEnabled(this, &LevelHintSelector::CountAttempt);
    LevelManager::OnPlayStopped.AddWhileEnabled(this, &LevelHintSelector::CountAttempt);
    LevelManager::OnResultsSaved.AddWhileEnabled(this, &LevelHintSelector::ClearLastResultFlag);
}

void LevelHintSelector::CountAttempt() {
    SetAttempts(PrefsStore::AddToCount(GetAttempts()));
    SetLastResultFlag(1);
}

std::string LevelHintSelector::GetHintText() const {
    const int level = GameState::GetLevel();
    const int difficulty = GameState::GetLevelSetting();
    // Levels or difficulties without an entry have no hint.
    if (!levels.HasIndex(level) || !levels[level].sets.HasIndex(difficulty)) return "";
    const std::string key = ChooseKey(levels[level].sets[difficulty], GetAttempts(), GetLastResultFlag() == 1);
    return key.empty() ? "" : Localization::Get(key);
}
