/*
 * Edits a saved game in the preferences: stage states, mission flags, upgrade levels, item counts
 * and card pieces. The methods write each change at once, so the preferences are the working copy,
 * and only the star amount, the selection and the item list live in the object. Start has to fill
 * that list before the item methods index it. Mission flags come back from the popup through its
 * OnApplied event, which ends in ApplyStageFlags.
 */
#include "online/tools/save_data_panel.h"

#include <bit>

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/input/input.h"
#include "platform/services/application.h"
#include "progression/cards/card.h"
#include "progression/items/item_base.h"

VELTRANE_COMPONENT(SaveDataPanel);

namespace {

constexpr int campaignRows = 9;
constexpr int starsPerStep = 5000;

/// Sets every mission at the difficulties from `first` up to, but not including, `end`.
void SetMissions(int stage, PlayMode mode, bool done, int first = 0, int end = GameState::difficultyCount) {
    for (int difficulty = first; difficulty < end; ++difficulty) {
        for (int mission = 0; mission < SaveRegistry::missionCount; ++mission) {
            PrefsStore::SetInt(PrefKeys::Mission(mode, stage, mission, difficulty), done);
        }
    }
}

}  // namespace

void SaveDataPanel::Describe(Schema& schema) {
    schema.Field("stageEditor", stageEditor).Required();
    schema.Field("itemStore", itemStore).Required();
}

void SaveDataPanel::Start() {
    // Inactive children are included, so that an item switched off in the prefab can still be
    // edited.
    for (const Ref<ItemBase>& item : itemStore->GetComponentsInChildren<ItemBase>(Search::IncludeInactive)) {
        // A timed item is either owned or not, whatever its own maximum says.
        const int maximum = item->IsTimed() ? 1 : item->GetMaxCount();
        // The count is read before the record is added, so numbers start at 1.
        items.push_back({item->GetKey(), items.Count() + 1, maximum, item->GetNameKey()});
    }
    stageEditor->OnApplied.Add(this, &SaveDataPanel::ApplyStageFlags);
}

void SaveDataPanel::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
}

List<SaveDataPanel::Stage> SaveDataPanel::ListStages() {
    List<Stage> stages;
    for (int number = 1; number <= campaignRows; ++number) stages.push_back({PlayMode::Campaign, number});
    stages.push_back({PlayMode::Arena, 1});
    return stages;
}

void SaveDataPanel::CycleStageState(int stage, PlayMode mode) {
    constexpr int stateCount = static_cast<int>(StageState::Finished) + 1;
    const std::string key = PrefKeys::StageState(mode, stage);
    const int state = PrefsStore::GetInt(key);
    // Runs 0, 1, 2 and back to 0. A stored value outside that range is left untouched.
    if (state >= 0 && state < stateCount) PrefsStore::SetInt(key, (state + 1) % stateCount);
}

void SaveDataPanel::ClearStageFlags(int stage, PlayMode mode) { SetMissions(stage, mode, false); }
void SaveDataPanel::FillStageFlags(int stage, PlayMode mode) { SetMissions(stage, mode, true); }

void SaveDataPanel::ResetStages() {
    for (const auto [mode, number] : ListStages()) {
        // Only the first campaign stage starts open; the arena is locked like the rest.
        const StageState state = mode == PlayMode::Campaign && number == 1 ? StageState::Unlocked : StageState::Locked;
        PrefsStore::SetInt(PrefKeys::StageState(mode, number), static_cast<int>(state));
        ClearStageFlags(number, mode);
    }
}

void SaveDataPanel::ApplyStageFlags(int stage, int difficulty, PlayMode mode, const StageFlagsEditor::Flags& done) {
    // A difficulty opens only when the one below is complete.
    if (!std::ranges::all_of(done, std::identity())) SetMissions(stage, mode, false, difficulty + 1);
    // Any mission done here implies that the lower difficulties were completed. With difficulty 1
    // and some but not all missions ticked, difficulty 0 is filled and those from 2 up are
    // cleared. With none ticked, the lower ones keep their flags.
    if (std::ranges::any_of(done, std::identity())) SetMissions(stage, mode, true, 0, difficulty);
    // Neither range above includes the edited difficulty itself, so its flags are written one by
    // one.
    for (int mission = 0; mission < std::ssize(done); ++mission) {
        PrefsStore::SetInt(PrefKeys::Mission(mode, stage, mission, difficulty), done[mission]);
    }
    GameState::MarkLevelDone(mode, stage);
}

void SaveDataPanel::OnUpgradeSlider(UpgradeKind kind, int level) {
    PrefsStore::SetScrambledInt(PrefKeys::UpgradeLevel(static_cast<int>(kind)), level);
}

void SaveDataPanel::ResetUpgrades() {
    // Goes back to each kind's own starting level, which need not be the same for all.
    for (const UpgradeKind kind : allUpgradeKinds) OnUpgradeSlider(kind, GetStartingLevel(kind));
}

int SaveDataPanel::GetItemCount() const { return PrefsStore::GetScrambledInt(items[itemIndex].prefsKey); }

void SaveDataPanel::IncreaseItem() {
    const ItemRecord& item = items[itemIndex];
    // A count already at or above the maximum is left as it is, not lowered.
    if (GetItemCount() < item.maximum) PrefsStore::SetScrambledInt(item.prefsKey, GetItemCount() + 1);
}

void SaveDataPanel::DecreaseItem() {
    if (GetItemCount() > 0) PrefsStore::SetScrambledInt(items[itemIndex].prefsKey, GetItemCount() - 1);
}

void SaveDataPanel::ResetItems() {
    for (const ItemRecord& item : items) PrefsStore::SetScrambledInt(item.prefsKey, 0);
}

int SaveDataPanel::GetCardLevel() const {
    // Each set bit is one piece, so pieces 0b101 give level 2.
    return std::popcount(static_cast<unsigned>(PrefsStore::GetScrambledInt(PrefKeys::CardPieces(cardNumber))));
}

void SaveDataPanel::SetCardLevel(int level) {
    // The clamp lets IncreaseCard and DecreaseCard step past either end without harm.
    const int pieces = std::clamp(level, 0, Card::PiecesPerCard);
    // Sets the lowest bits, so level 3 stores 0b111. Which pieces were held is not kept: lowering
    // 0b110 by one level leaves 0b001.
    PrefsStore::SetScrambledInt(PrefKeys::CardPieces(cardNumber), (1 << pieces) - 1);
}

void SaveDataPanel::IncreaseCard() { SetCardLevel(GetCardLevel() + 1); }
void SaveDataPanel::DecreaseCard() { SetCardLevel(GetCardLevel() - 1); }

void SaveDataPanel::ResetCards() {
    for (int card = 1; card <= SaveRegistry::cardCount; ++card)
        PrefsStore::SetScrambledInt(PrefKeys::CardPieces(card), 0);
}

// Kept out of the preferences; GatherValues adds it to the upload. Three presses make 15000.
void SaveDataPanel::AddStarAmount() { starAmount += starsPerStep; }
