/*
 * Builds the set of items that can drop in a run and makes the weighted draws from it, and also
 * chooses rewards and gifts. PrepareRun fills candidates and must come before the draws. A draw
 * filters the pool by roll and luck, then chooses by weight among what qualifies; success sets
 * itemPicked, which makes RollItemDrop refuse until the next PrepareRun. Rewards and random gifts
 * choose from definitions instead.
 */
#include "foundation/game_state.h"
#include "foundation/names.h"
#include "foundation/pending_offer_slots.h"
#include "platform/core/excerpt.h"
#include "progression/cards/card_manager.h"
#include "progression/gifts.h"
#include "progression/items/item_store.h"

namespace {

using Items = List<Ref<ItemBase>>;

/// Rewards outside a level are drawn with this difficulty's weights.
constexpr int rewardDifficulty = 0;

template <class Predicate>
Items Where(Items items, Predicate keeps) {
    items.RemoveIf([&](const Ref<ItemBase>& item) { return !keeps(*item); });
    return items;
}

bool IsTimed(const ItemBase& item) { return item.IsTimed(); }
bool IsPermanent(const ItemBase& item) { return !item.IsTimed(); }
bool IsAvailable(const ItemBase& item) { return item.IsAvailable(); }

Items ToList(const ItemStore::Definitions& definitions) {
    Items items;
    for (const auto& [key, item] : definitions) items.push_back(item);
    return items;
}

/// Draws a point along the summed weights and gives the first item whose running sum `reaches` it.
template <class Compare>
Ref<ItemBase> ChooseByWeight(const Items& items, int difficulty, Compare reaches) {
    // With weights 1 and 3 the total is 4; a point of 2.5 lies beyond the first sum, 1, and goes
    // to the second item at 4. An empty list gives null.
    float total = 0;
    for (const Ref<ItemBase>& item : items) total += item->GetWeight(difficulty);
    const float point = Random::Range(0.0f, total);
    float sum = 0;
    for (const Ref<ItemBase>& item : items) {
        sum += item->GetWeight(difficulty);
        if (reaches(sum, point)) return item;
    }
    return nullptr;
}

// With >= a point equal to the total still finds an item, so a list that is not empty gives a
// result. PickWeightedFrom relies on that when it dereferences the choice.
Ref<ItemBase> ChooseDrop(const Items& items) {
    return ChooseByWeight(items, GameState::GetLevelSetting(), std::greater_equal());
}

// With > an item of zero weight cannot win, and a list whose weights are all zero gives null.
Ref<ItemBase> ChooseReward(const Items& items) { return ChooseByWeight(items, rewardDifficulty, std::greater()); }

}  // namespace

void ItemStore::PrepareRun() {
    itemPicked = false;
    indicatorShown = false;
    picked = nullptr;
    flight.Forget();

    candidates.clear();
    maxedKeys.clear();
    const bool isTimedItemRunning = AnyTimedItemRunning();
    for (const Ref<ItemBase>& item : definitions) {
        // One running timed item keeps all timed items out of this run's candidates.
        if (item->IsTimed() && isTimedItemRunning) continue;
        if (item->CanDrop(GameState::GetMode(), GameState::GetLevelSetting(), GameState::GetLevel())) {
            candidates[item->GetKey()] = item;
        } else if (item->IsMaxed()) {
            maxedKeys.push_back(item->GetKey());
        }
    }
    // Needs the finished loop, since it counts maxedKeys and removes from candidates.
    WithholdSpecialCandidates();
    dropsEnabled = GameState::IsLevelMarkedDone(PlayMode::Campaign, unlockLevel);
}

/// The fallback item ends the collection: it waits for all the others, and after it better luck is of no use.
void ItemStore::WithholdSpecialCandidates() {
    const std::string fallback = KeyOf(ItemId::Fallback);
    // With 10 permanent items, 8 maxed keys are below 9 and the fallback is taken out; at 9 it
    // stays.
    if (maxedKeys.Count() < Where(definitions, IsPermanent).Count() - 1) candidates.Remove(fallback);
    if (maxedKeys.Contains(fallback)) candidates.Remove(KeyOf(ItemId::TimedLuck));
}

Items ItemStore::GetCandidateArray() const { return ToList(candidates); }

// Decides only whether an item falls; which one is left to a later draw such as TryPickForDrop.
bool ItemStore::RollItemDrop(bool useBadLuckLimit, float baseChance) {
    if (!dropsEnabled || itemPicked || candidates.empty() || CardManager::GetInstance().IsCardPicked()) return false;
    const float chance = DropLuck::TuneChance(SettingNames::itemDropChance, baseChance) + GetItemDropBonus();
    if (!luck.Roll(useBadLuckLimit && luck.IsAtLimit() ? 1 : chance)) return false;
    LogWithPrefix("the drop roll succeeded");
    return true;
}

bool ItemStore::TryPickForDrop(int difficulty, bool useRemoteRoll) {
    return dropsEnabled && PickWithRoll(difficulty, useRemoteRoll, Random::Value());
}

bool ItemStore::PickWithRoll(int difficulty, bool useRemoteRoll, float roll) {
    if (!dropsEnabled) return false;
    picked = PickWeighted(difficulty, useRemoteRoll, roll);
    return static_cast<bool>(picked);
}

// Leaves picked alone, yet a success still sets itemPicked and so blocks later drop rolls in the
// run.
Ref<ItemBase> ItemStore::PickRandom(int difficulty, bool useRemoteRoll) {
    return PickWeighted(difficulty, useRemoteRoll, Random::Value());
}

Ref<ItemBase> ItemStore::PickWeighted(int difficulty, bool useRemoteRoll, float roll) {
    if (useRemoteRoll) roll = DropLuck::TuneRoll(SettingNames::itemRoll, roll);
    return PickWeightedFrom(difficulty, candidates, roll);
}

Ref<ItemBase> ItemStore::PickWeightedFrom(int difficulty, const Definitions& pool, float roll) {
    // An empty pool is not noted as an empty draw; only a pool in which nothing qualified is.
    if (pool.empty()) return nullptr;
    const Items items = ToList(pool);
    const Items qualified = GetQualified(difficulty, items, roll);
    if (qualified.empty()) {
        luck.NoteEmptyDraw();
        return nullptr;
    }
    itemPicked = true;
    // The redraw below takes the timed items of the whole pool, not just the qualified ones: with
    // a roll of 0.5, one of weight 0.1 can still win after one of 0.6 has qualified.
    const Ref<ItemBase> chosen = ChooseDrop(qualified);
    // A timed item only wins the draw for its kind, which gives the rare ones among them a chance too.
    return chosen->IsTimed() ? ChooseDrop(Where(items, IsTimed)) : chosen;
}

Items ItemStore::GetQualified(int difficulty, const Items& pool, float roll) const {
    if (luck.IsAtLimit()) {
        // At the limit the roll is ignored and every permanent item qualifies; if the pool has
        // none, the usual test applies.
        if (Items permanent = Where(pool, IsPermanent); !permanent.empty()) return permanent;
    }
    return Where(pool, [&](const ItemBase& item) {
        // With a roll of 0.5 and a bonus of 0.25, a weight of 0.3 passes for a permanent item, at
        // 0.55, and fails for a timed one.
        return item.GetWeight(difficulty) + (item.IsTimed() ? 0 : luck.GetLuckBonus()) >= roll;
    });
}

Items ItemStore::GetPermanentOffers() const {
    return Where(definitions, [](const ItemBase& item) {
        return IsPermanent(item) && item.IsAvailable() && item.GetKey() != KeyOf(ItemId::Fallback);
    });
}

Items ItemStore::GetTimedOffers() const { return Where(Where(definitions, IsTimed), IsAvailable); }

Ref<ItemBase> ItemStore::PickRewardPermanent() const { return ChooseReward(GetPermanentOffers()); }

Ref<ItemBase> ItemStore::PickRewardTimed() const { return ChooseReward(GetTimedOffers()); }

// Prefers available items without a special look, then any but the fallback. The fallback comes
// last, and only if the player lacks it; otherwise nothing is granted.
void ItemStore::GrantRandomGift() {
    const Items available = Where(definitions, IsAvailable);
    Items choice = Where(available, [](const ItemBase& item) { return !item.HasSpecialLook(); });
    if (choice.empty()) {
        constexpr int fallbackNumber = static_cast<int>(ItemId::Fallback);
        choice = Where(available, [](const ItemBase& item) { return item.GetLabelNumber() != fallbackNumber; });
    }
    if (!choice.empty()) {
        GrantItem(choice[Random::Range(0, choice.Count())]->GetKey(), true);
    } else if (!HasFallbackItem()) {
        GrantItem(KeyOf(ItemId::Fallback), true);
    }
}

void ItemStore::ReceiveItemGift(const std::string& message) {
    LogWithPrefix("a gift has come: " + Text::Excerpt(message));
    const std::optional<Gifts::Fields> fields = Gifts::SplitOffFirst(message);
    if (!fields) return Debug::LogError("Dropped a malformed item gift: {}", Text::Excerpt(message));
    const auto& [key, sender] = *fields;
    LogWithPrefix(Text::Format("the gift is item '{}' from '{}'", Text::Excerpt(key), Text::Excerpt(sender)));
    const Ref<ItemBase> item = GetDefinition(key);
    if (!item) return Debug::LogWarning("Dropped a gift of an unknown item: {}", Text::Excerpt(message));

    CardManager& cards = CardManager::GetInstance();
    // While a timed item runs, even a gift of a permanent item turns into an offer of stars.
    if (AnyTimedItemRunning() || !item->IsAvailable()) {
        Gifts::OfferStars(PendingOfferSlots::giftSlot, sender);
    } else if (cards.IsOfferPending()) {
        LogWithPrefix("the gift gives way to the offer on show");
    } else {
        // Set before the offer is made, so that a further gift finds it pending and gives way.
        cards.SetOfferPending();
        PendingOfferSlots::GetInstance().OfferKind1(PendingOfferSlots::giftSlot, key, sender);
    }
}
