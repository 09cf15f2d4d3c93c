/*
 * Turns a claim into an entry among the pending offers. GrantReward restarts the wait, raises the
 * claim number and looks for a reward scheduled for that number. When none is scheduled, or the
 * scheduled one has nothing to give, OfferFallback draws from the weighted list instead.
 */
#include "foundation/game_state.h"
#include "foundation/pending_offer_slots.h"
#include "foundation/prefs_store.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/reward_manager.h"

namespace {

// The result tells the caller whether an item was found, which lets GrantReward fall back when
// there was none.
bool OfferItem(Ref<ItemBase> item) {
    if (item) CardManager::GetInstance().OfferItem(*item);
    return static_cast<bool>(item);
}

void OfferStars(int stars) { PendingOfferSlots::GetInstance().OfferKind2(PendingOfferSlots::rewardSlot, stars, ""); }

// Searches down from the last stage, so gaps do not matter: with levels 1, 2 and 5 done it gives
// 5. With none done it gives 1.
int FindBestLevel() {
    int level = GameState::stageCount;
    while (level > 1 && !GameState::IsLevelMarkedDone(PlayMode::Campaign, level)) --level;
    return level;
}

}  // namespace

void ScheduledReward::Describe(Schema& schema) {
    schema.Field("kind", kind);
    schema.Field("claim", claim);
    schema.Field("amount", amount);
    schema.Field("itemKey", itemKey);
}

bool ScheduledReward::Offer() const {
    const ItemStore& items = ItemStore::GetInstance();
    switch (kind) {
        case Kind::PermanentItem: return OfferItem(items.PickRewardPermanent());
        case Kind::Item: return OfferItem(itemKey.empty() ? items.PickRewardTimed() : items.GetDefinition(itemKey));
        case Kind::Stars: OfferStars(amount); return true;
        case Kind::Card:
            // Checked beforehand so that a claim without a card to drop goes to the fallback.
            if (!CardManager::GetInstance().HasDroppableCard()) return false;
            CardManager::GetInstance().OfferBestPiece(PendingOfferSlots::rewardSlot, "");
            return true;
    }
    return false;
}

void FallbackReward::Describe(Schema& schema) {
    schema.Field("kind", kind);
    schema.Field("weight", weight);
    schema.Field("amount", amount);
}

bool FallbackReward::IsAvailable() const {
    if (kind != Kind::TimedItem) return kind == Kind::Stars;
    const ItemStore& items = ItemStore::GetInstance();
    return !items.AnyTimedItemRunning() && items.CountTimedOffers() > 0;
}

int RewardManager::GetStarMultiplier(int index) const {
    // An index outside the list is logged and gets the last multiplier, so the list must never be
    // empty.
    if (starMultipliers.HasIndex(index)) return starMultipliers[index];
    Debug::LogError("The free reward has no star multiplier for level {}", index + 1);
    return starMultipliers.back();
}

void RewardManager::GrantReward() {
    if (!IsReady()) return;
    // Set to 0 before saving, so that the new wait is what gets stored. Update had switched the
    // component off, hence the enabling below.
    elapsed = 0;
    SaveTime();
    SetEnabled(true);
    // Raised before the search, because scheduled claims are numbered from 1.
    SetClaimIndex(PrefsStore::AddToCount(GetClaimIndex()));

    const auto scheduled = std::ranges::find(scheduledRewards, GetClaimIndex(), &ScheduledReward::claim);
    if (scheduled == scheduledRewards.end() || !scheduled->Offer()) OfferFallback();
    OnRewardGranted.Raise();
}

void RewardManager::OfferFallback() const {
    List<FallbackReward> candidates = fallbackRewards;
    candidates.RemoveIf(std::not_fn(&FallbackReward::IsAvailable));
    float totalWeight = 0;
    for (const FallbackReward& reward : candidates) totalWeight += reward.weight;

    float roll = Random::Range(0.0f, totalWeight);
    for (const FallbackReward& reward : candidates) {
        // The roll falls into the entry whose weight takes it below 0. Weights 1 and 3 with a roll
        // of 2.5 leave 1.5, then -1.5, so the second is given. An entry of weight 0 is never
        // chosen.
        roll -= reward.weight;
        if (roll >= 0) continue;
        if (reward.kind == FallbackReward::Kind::Stars) {
            // Level 5 reads the multiplier at index 4; an amount of 20 with a multiplier of 3
            // gives 60 stars.
            OfferStars(Mathf::RoundToInt(reward.amount * GetStarMultiplier(FindBestLevel() - 1)));
        } else {
            OfferItem(ItemStore::GetInstance().PickRewardTimed());
        }
        return;
    }
}
