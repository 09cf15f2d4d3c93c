#pragma once

#include "foundation/prefs_store.h"
#include "foundation/singleton_behaviour.h"
#include "progression/drop_luck.h"
#include "progression/items/item_entry.h"
#include "progression/items/item_id.h"
#include "progression/reward_flight.h"

class RadiusZone;
class Sprite;

/// The player's items: what is owned and what it does, the one item that may drop in a level, and its award.
/// It survives scene loads.
class ItemStore : public SingletonBehaviour<ItemStore> {
public:
    using Definitions = OrderedMap<std::string, Ref<ItemBase>>;

    /// Wakes before the timers, which read item effects.
    static constexpr int executionOrder = -50;

    /// The small copy of a collected item has reached its corner.
    static inline Event<> OnSignalA;
    static inline Event<> OnAwardStarted;
    /// The award card has reached the middle of the screen.
    static inline Event<> OnSignalB;
    /// A merge with the cloud or the server has changed the count.
    static inline Event<ItemEntry&> OnItemCountRefreshed;
    static inline Event<ItemEntry&> OnItemGranted;

    void Describe(Schema& schema) override;

    // What the player owns.

    /// Adds one unit. Without `activate` the item's own event is left to the caller, and a timed item is shared with
    /// friends. Unknown keys and maxed items are ignored.
    void GrantItem(const std::string& key, bool activate);
    static void ShareTimedItem(const std::string& key);
    /// Reads a count again after a merge has raised it.
    void RefreshItemCount(const std::string& key);
    void ResetCounts();

    int GetCount(const std::string& key) const;
    Ref<ItemBase> GetDefinition(const std::string& key) const;
    /// Null for a number that no item has.
    Shared<ItemEntry> GetEntryByNumber(int number) const;
    bool AnyItemOwned() const;
    bool AreAllItemsOwned() const;
    bool AnyTimedItemRunning() const { return FirstRunningTimedEntry() != nullptr; }
    Shared<ItemEntry> FirstRunningTimedEntry() const;
    List<Shared<ItemEntry>> GetRunningTimedEntries() const;
    static bool IsFallbackItemSaved();
    /// By icon index - 1.
    const List<Shared<Sprite>>& GetIcons() const { return icons; }

    // What the items do. Each query throws when the definitions lack its item.

    bool HasItemA() const { return Owns(ItemId::ChargeShot); }
    /// Levels that the main gun starts with.
    int GetItemSumB() const { return PrefsStore::AddToCount(CountOf(ItemId::StartLevel), GetItemRoundedC()); }
    int GetItemRoundedC() const { return Mathf::RoundToInt(EffectOf(ItemId::TimedStartLevel)); }
    bool HasItemEffectC() const { return GetItemRoundedC() > 0; }
    float GetItemFactorD() const { return 1 + EffectOf(ItemId::HomingDamage); }
    int GetItemValueE() const { return Mathf::RoundToInt(EffectOf(ItemId::TimedMagnet)); }
    bool IsItemActiveF() const { return EntryOf(ItemId::TimedPowerUp).IsActive(); }
    int GetTripleCountG() const { return PrefsStore::AddToCount(0, 3LL * CountOf(ItemId::EnergyCapacity)); }
    float GetItemDropBonus() const;
    float GetCardDropBonus() const { return EffectOf(ItemId::CardLuck) + EffectOf(ItemId::TimedLuck); }
    bool HasItemK() const { return Owns(ItemId::LethalSave); }
    /// The chance of surviving a lethal hit, and the seconds of shield that follow.
    float GetItemValueK() const { return EffectOf(ItemId::LethalSave); }
    float GetRescueShieldTime() const { return rescueShieldTime; }
    float GetEnergyIntervalFactor() const;
    bool HasItemN() const { return Owns(ItemId::LeftWingman); }
    bool HasItemO() const { return Owns(ItemId::RightWingman); }
    float GetUpgradeTimeFactor() const;
    /// Scales the time it takes to catch something in the beam.
    float GetItemReduction() const;
    float GetItemFactorS() const { return 1 + EffectOf(ItemId::CatchRadius); }
    float GetPriceFactor() const { return 1 - EffectOf(ItemId::Discount); }
    bool HasItemU() const { return Owns(ItemId::Regeneration); }
    float GetItemValueU() const { return EffectOf(ItemId::Regeneration); }
    int GetCountV() const { return CountOf(ItemId::BeamBonus); }
    int GetCountW() const { return CountOf(ItemId::BlastBonus); }
    int GetCountX() const { return CountOf(ItemId::ShieldBonus); }
    float GetItemFactorY() const { return 1 + EffectOf(ItemId::Speed); }
    bool IsItemActiveZ() const { return EntryOf(ItemId::Gate).IsActive(); }
    bool IsItemActiveAA() const { return EntryOf(ItemId::BeamCollectible).IsActive(); }
    bool IsItemActiveAB() const { return EntryOf(ItemId::BlastCollectible).IsActive(); }
    bool IsItemActiveAC() const { return EntryOf(ItemId::ShieldCollectible).IsActive(); }
    bool HasFallbackItem() const { return Owns(ItemId::Fallback); }

    // Effects that no item has at present: on coins, shots, effects and add-ons, in this order.
    static float GetNeutralFactor() { return 1; }
    static float GetNeutralFactorA() { return 1; }
    static float GetNeutralFactorB() { return 1; }
    static float GetNeutralFactorC() { return 1; }
    static bool GetConstantFalse() { return false; }

    // The level's drop.

    /// Lists what may drop in the selected level.
    void PrepareRun();
    /// Whether a unit is to carry an item. A pick then says which.
    bool RollItemDrop(bool useBadLuckLimit, float baseChance);
    bool RollWithChanceBonus(float chance) const { return luck.Roll(chance); }
    /// Makes the result of a draw the level's item. False when the draw is empty or drops are off.
    bool TryPickForDrop(int difficulty, bool useRemoteRoll);
    bool PickWithRoll(int difficulty, bool useRemoteRoll, float roll);
    /// Draws by weight among the candidates whose weight, with luck, reaches `roll`. Null when none does.
    Ref<ItemBase> PickWeighted(int difficulty, bool useRemoteRoll, float roll);
    Ref<ItemBase> PickWeightedFrom(int difficulty, const Definitions& pool, float roll);
    Ref<ItemBase> PickRandom(int difficulty, bool useRemoteRoll);

    void OnItemPickupSpawned();
    /// A reminder's cargo has been delivered: it brings the level's item, or else coins.
    void OnZoneReached(RadiusZone& zone);
    void OnItemPickupCollected(Vector3 pickupPosition);
    void EndRun();
    void EndRunWithAward();

    bool AreDropsEnabled() const { return dropsEnabled; }
    void SetDropsEnabled(bool enabled) { dropsEnabled = enabled; }
    bool IsItemPicked() const { return itemPicked; }
    bool IsPickedItemTimed() const { return picked && picked->IsTimed(); }
    int GetCandidateCount() const { return candidates.Count(); }
    int GetMaxedCount() const { return maxedKeys.Count(); }
    List<Ref<ItemBase>> GetCandidateArray() const;
    Definitions CopyCandidates() const { return candidates; }
    float GetLuckBonus() const { return luck.GetLuckBonus(); }
    void SetLuckBonus(float bonus) { luck.SetLuckBonus(bonus); }

    // The award.

    /// The level's item has been collected.
    bool IsIndicatorShown() const { return indicatorShown; }
    void SetAwardIconActive(bool active) { flight.SetShownActive(active); }
    Coroutine StartAwardSequence(float delay) { return StartCoroutine(AwardSequence(delay)); }
    void RaiseSignalA() { OnSignalA.Raise(); }
    void RaiseSignalB() { OnSignalB.Raise(); }

    // Rewards and gifts.

    /// Null when nothing is on offer, or nothing with a weight.
    Ref<ItemBase> PickRewardPermanent() const;
    Ref<ItemBase> PickRewardTimed() const;
    int CountPermanentOffers() const { return GetPermanentOffers().Count(); }
    int CountTimedOffers() const { return GetTimedOffers().Count(); }
    void GrantRandomGift();
    /// Turns "key.sender" into an offer of the item, or of stars when the item is of no use now.
    void ReceiveItemGift(const std::string& message);
    static void LogWithPrefix(std::string_view text);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    const ItemEntry& EntryOf(ItemId id) const;
    int CountOf(ItemId id) const { return EntryOf(id).GetCount(); }
    bool Owns(ItemId id) const { return CountOf(id) > 0; }
    float EffectOf(ItemId id) const { return EntryOf(id).GetEffectValue(); }
    Shared<ItemEntry> FindEntry(const std::string& key) const;

    void Load();
    void Save() const;
    void Subscribe();
    void Tick(float seconds);

    void WithholdSpecialCandidates();
    List<Ref<ItemBase>> GetQualified(int difficulty, const List<Ref<ItemBase>>& pool, float roll) const;
    List<Ref<ItemBase>> GetPermanentOffers() const;
    List<Ref<ItemBase>> GetTimedOffers() const;
    Routine AwardSequence(float delay);
    void DressAwardCard(GameObject& card, const ItemBase& item) const;

    List<Ref<ItemBase>> definitions;
    float rescueShieldTime = 3;
    /// Items drop once this campaign level is won.
    int unlockLevel = 2;
    /// Paid at a delivered cargo that brings no item, and added to the level's obtainable stars.
    int zoneCoinAmount = 50;
    Ref<GameObject> indicatorPrefab;
    Ref<GameObject> awardPrefab;
    Ref<GameObject> timedIndicatorPrefab;
    Ref<GameObject> timedAwardPrefab;
    List<Shared<Sprite>> icons;
    Color highlightColor;
    Color accentColor;
    DropLuck luck{{PrefKeys::itemLuckBonus, PrefKeys::itemChanceBonus, PrefKeys::runsWithoutItem}};
    RewardFlight flight;

    OrderedMap<std::string, Shared<ItemEntry>> entries;
    Definitions candidates;
    List<std::string> maxedKeys;
    Ref<ItemBase> picked;
    bool dropsEnabled = false;
    bool itemPicked = false;
    bool indicatorShown = false;
};
