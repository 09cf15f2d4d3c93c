/*
 * Answers from an item's content whether it may drop, and reads its count from the saved prefs.
 * CanDrop combines the play mode, the saved count, the list of levels and the weight, and one
 * failing test is enough to refuse.
 */
#include "progression/items/item_base.h"

#include "foundation/prefs_store.h"
#include "platform/graphics/texture.h"
#include "progression/items/item_id.h"

void ItemBase::Describe(Schema& schema) {
    schema.Field("key", key).Required();
    schema.Field("labelNumber", labelNumber);
    schema.Field("maxCount", maxCount);
    schema.Field("nameKey", nameKey);
    schema.Field("value", value);
    schema.Field("weights", weights.byDifficulty);
    schema.Field("levelAvailability", levelAvailability);
    schema.Field("assetPath", assetPath);
    schema.Field("iconColumn", iconColumn);
    schema.Field("iconIndex", iconIndex);
    schema.Field("specialLook", specialLook);
    schema.Method("ResetTextKey", &ItemBase::ResetTextKey);
    schema.Method("RefreshTextKey", &ItemBase::RefreshTextKey);
}

// Reads the prefs at each call, so IsMaxed follows the count last saved and not the one held in an
// ItemEntry.
int ItemBase::GetSavedCount() const { return PrefsStore::GetScrambledInt(key); }

bool ItemBase::CanDrop(PlayMode mode, int difficulty, int level) const {
    return mode == PlayMode::Campaign && IsAvailable() && IsAllowedAt(level, difficulty) && GetWeight(difficulty) > 0;
}

bool ItemBase::IsAllowedAt(int level, int difficulty) const {
    // Level 1 is at index 0. Level 0 and levels past the end of the list are refused before the
    // list is read.
    if (!levelAvailability.HasIndex(level - 1)) return false;
    if (weights.Covers(difficulty)) return levelAvailability[level - 1].at(difficulty);
    Debug::LogWarning("{} has no availability for difficulty {}", NameOfType(typeid(*this)), difficulty);
    return true;
}

bool ItemBase::IsWithinWeight(int difficulty, float limit) const {
    return weights.Covers(difficulty) && weights.Get(difficulty) <= limit;
}

int ItemBase::GetShownNumber() const {
    // With 24 permanent items, number 25 is shown as 1 and 30 as 6, while 24 stays 24.
    return labelNumber > permanentItemCount ? labelNumber - permanentItemCount : labelNumber;
}

void ItemBase::RefreshTextKey() { textKey = nameKey + ".text"; }

Shared<Texture> ItemBase::FindAsset() const { return Resources::Load<Texture>(assetPath + "/" + key); }

Shared<Texture> ItemBase::LoadAsset() const { return Resources::Load<Texture>(assetPath); }
