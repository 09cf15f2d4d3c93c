/*
 * Keeps one ItemEntry for each item key, runs timed items down, saves grants and turns counts and
 * strengths into the factors that the game reads. Awake loads the entries before it subscribes to
 * pickup, level, menu and sync events, because the handlers look items up in them. Counts are
 * saved at each grant, but remaining times only in Save, together with a time stamp. Load and a
 * resume use that stamp to take off the time spent away.
 */
#include "progression/items/item_store.h"

#include "effects/collectibles/radius_zone.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "online/sync/cloud_save_sync.h"
#include "online/sync/server_save_sync.h"
#include "platform/graphics/sprite.h"
#include "progression/cards/card_manager.h"
#include "progression/gifts.h"
#include "progression/saved_moments.h"
#include "ui/ui_manager.h"
#include "world/pickups/pickup_kinds.h"

VELTRANE_COMPONENT(ItemStore);

namespace {

// These caps leave at least a hundredth of a wait and a tenth of a catch time, so the factors stay
// above 0 however many units add up.
constexpr float maxWaitReduction = 0.99f;
constexpr float maxCatchTimeReduction = 0.9f;

// Turns a reduction into a factor to multiply by. With a cap of 0.99, a reduction of 0.3 gives
// 0.7, one of 1.2 gives 0.01, and a negative one gives 1.
float FactorAfter(float reduction, float maxReduction) { return 1 - Mathf::Clamp(reduction, 0.0f, maxReduction); }

float SecondsSinceSave() { return static_cast<float>(SavedMoments::SecondsSince(PrefKeys::itemsSavedAt)); }

}  // namespace

void ItemStore::Describe(Schema& schema) {
    schema.Field("definitions", definitions).Required();
    schema.Field("rescueShieldTime", rescueShieldTime);
    schema.Field("unlockLevel", unlockLevel);
    schema.Field("zoneCoinAmount", zoneCoinAmount);
    schema.Field("indicatorPrefab", indicatorPrefab);
    schema.Field("awardPrefab", awardPrefab);
    schema.Field("timedIndicatorPrefab", timedIndicatorPrefab);
    schema.Field("timedAwardPrefab", timedAwardPrefab);
    schema.Field("icons", icons);
    schema.Field("highlightColor", highlightColor);
    schema.Field("accentColor", accentColor);
    luck.Describe(schema);
    flight.Describe(schema);
}

void ItemStore::Awake() {
    SingletonBehaviour::Awake();
    // A store that is not the registered one stops here, so it neither loads entries nor handles
    // events.
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    Load();
    Subscribe();
}

void ItemStore::Subscribe() {
    ItemPickup::OnCollected.Add(this, [this](ItemPickup& pickup) { OnItemPickupCollected(pickup.GetPosition()); });
    ItemPickup::OnSpawned.Add(this, &ItemStore::OnItemPickupSpawned);
    LevelManager::OnResultsSaved.Add(this, &ItemStore::EndRunWithAward);
    LevelManager::OnLevelCompleted.Add(this, &ItemStore::EndRun);
    UiManager::OnStartPressed.Add(this, &ItemStore::PrepareRun);
    RadiusZone::OnZoneEvent0.Add(this, &ItemStore::OnZoneReached);
    CloudSaveSync::OnItemValueRaised.Add(this, &ItemStore::RefreshItemCount);
    ServerSaveSync::OnItemValueRaised.Add(this, &ItemStore::RefreshItemCount);
}

void ItemStore::Update() { Tick(Time::GetDeltaTime()); }

void ItemStore::OnApplicationPause(bool paused) {
    if (paused) {
        Save();
    } else {
        // Save ran at the pause, so the stamp measures the time away. Going through Tick means
        // that an item which ran out meanwhile still announces its expiry, which Load does not do.
        Tick(SecondsSinceSave());
    }
}

void ItemStore::OnApplicationQuit() { Save(); }

void ItemStore::Tick(float seconds) {
    for (const auto& [key, entry] : entries) entry->Tick(seconds);
}

void ItemStore::Load() {
    // Read once, so that the same absence is taken from every item.
    const float elapsed = SecondsSinceSave();
    for (const Ref<ItemBase>& item : definitions) {
        const std::string& key = item->GetKey();
        // Only logged: the later definition then replaces the earlier one's entry.
        if (entries.Contains(key)) Debug::LogError("Two items have the key {}", key);
        const float timeLeft = item->IsTimed() ? PrefsStore::GetScrambledFloat(PrefKeys::ItemTimeLeft(key)) : 0;
        // The entry clamps the result at 0. With 600 seconds saved, an absence of 250 leaves 350
        // and one of 900 leaves 0; a permanent item starts from 0 and stays there.
        entries[key] = std::make_shared<ItemEntry>(item->GetSavedCount(), *item, timeLeft - elapsed);
    }
    luck.Load();
}

void ItemStore::Save() const {
    // An unregistered store has no entries, yet without this check it would renew the time stamp
    // and overwrite the saved luck with its own.
    if (!IsRegistered()) return;
    for (const auto& [key, entry] : entries) {
        if (entry->IsTimed()) PrefsStore::SetScrambledFloat(PrefKeys::ItemTimeLeft(key), entry->GetTimeLeft());
    }
    // The stamp must be renewed whenever the times are written. New times with an old stamp would
    // lose the same seconds twice, and a new stamp with old times would give spent seconds back.
    SavedMoments::Write(PrefKeys::itemsSavedAt);
    luck.Save();
}

void ItemStore::GrantItem(const std::string& key, bool activate) {
    const Shared<ItemEntry> entry = FindEntry(key);
    if (!entry || entry->IsMaxed()) return;

    // Has to come before AddUnit, since a count of 0 is what marks the first grant.
    if (entry->GetCount() == 0) PrefsStore::SetInt(PrefKeys::newItemWaiting, 1);
    entry->AddUnit();
    // IsMaxed reads the saved count, so the limit on the next grant depends on this write.
    PrefsStore::SetScrambledInt(key, entry->GetCount());
    if (entry->IsTimed()) {
        // With the count saved and the time not, a crash would use up an item that is granted only once.
        Save();
    } else {
        PrefsStore::SetInt(PrefKeys::ItemIsNew(key), 1);
    }
    if (activate) entry->GetDefinition().HandleGranted();
    if (!activate && entry->IsTimed()) ShareTimedItem(key);
    // Raised last, so listeners find the count and, for a timed item, its time already saved.
    OnItemGranted.Raise(*entry);
}

void ItemStore::ShareTimedItem(const std::string& key) {
    // The lambda may hold the key by reference because SendToFriends calls it before returning.
    Gifts::SendToFriends([&](std::string_view sender) { return Gifts::ComposeItemGift(key, sender); });
}

void ItemStore::RefreshItemCount(const std::string& key) {
    const Shared<ItemEntry> entry = FindEntry(key);
    if (!entry) return;
    // Only the count is taken over from the prefs; the time left stays as it was.
    entry->SetCount(entry->GetDefinition().GetSavedCount());
    OnItemCountRefreshed.Raise(*entry);
}

void ItemStore::ResetCounts() {
    // Clears the counts in memory only. Saved counts and remaining times are not touched.
    for (const auto& [key, entry] : entries) entry->SetCount(0);
    dropsEnabled = false;
}

Shared<ItemEntry> ItemStore::FindEntry(const std::string& key) const {
    const Shared<ItemEntry>* entry = entries.Find(key);
    return entry ? *entry : nullptr;
}

const ItemEntry& ItemStore::EntryOf(ItemId id) const {
    // Entries are filed under their definition's own key, so an effect is found only when that key
    // equals KeyOf for its number.
    if (const Shared<ItemEntry>* entry = entries.Find(KeyOf(id))) return **entry;
    throw std::out_of_range("the item store has no definition of " + KeyOf(id));
}

int ItemStore::GetCount(const std::string& key) const {
    const Shared<ItemEntry> entry = FindEntry(key);
    return entry ? entry->GetCount() : 0;
}

Ref<ItemBase> ItemStore::GetDefinition(const std::string& key) const {
    const Shared<ItemEntry> entry = FindEntry(key);
    return entry ? &entry->GetDefinition() : nullptr;
}

Shared<ItemEntry> ItemStore::GetEntryByNumber(int number) const { return FindEntry(PrefKeys::Item(number)); }

bool ItemStore::AnyItemOwned() const {
    // A timed item that has run out still counts as owned, because its count stays at 1. With no
    // entries this is false, while AreAllItemsOwned is true.
    return std::ranges::any_of(entries, [](const auto& entry) { return entry.second->GetCount() > 0; });
}

bool ItemStore::AreAllItemsOwned() const {
    return std::ranges::all_of(entries, [](const auto& entry) { return entry.second->GetCount() != 0; });
}

Shared<ItemEntry> ItemStore::FirstRunningTimedEntry() const {
    const List<Shared<ItemEntry>> running = GetRunningTimedEntries();
    // The first in the map's order, not the one with the least time left.
    return running.empty() ? nullptr : running.front();
}

List<Shared<ItemEntry>> ItemStore::GetRunningTimedEntries() const {
    List<Shared<ItemEntry>> running;
    for (const auto& [key, entry] : entries) {
        if (entry->IsRunning()) running.push_back(entry);
    }
    return running;
}

// Reads the prefs directly, so it needs no loaded store.
bool ItemStore::IsFallbackItemSaved() { return PrefsStore::GetScrambledInt(KeyOf(ItemId::Fallback)) > 0; }

float ItemStore::GetItemDropBonus() const {
    // The bonuses are added, not multiplied: 0.05, 0.1 and 0.02 make 0.17. The timed luck item
    // also counts towards GetCardDropBonus.
    return EffectOf(ItemId::ItemLuck) + EffectOf(ItemId::TimedLuck) + CardManager::GetInstance().GetItemDropBonus();
}

float ItemStore::GetEnergyIntervalFactor() const {
    // Both reductions are added before the cap applies. Two units of 0.1 and a running timed item
    // of 0.5 make 0.7, so the wait shrinks to 0.3 of its length; once the timed item runs out, the
    // factor is 0.8.
    return FactorAfter(EffectOf(ItemId::EnergyRate) + EffectOf(ItemId::TimedEnergyRate), maxWaitReduction);
}

float ItemStore::GetUpgradeTimeFactor() const {
    return FactorAfter(EffectOf(ItemId::UpgradeRate) + EffectOf(ItemId::TimedUpgradeRate), maxWaitReduction);
}

float ItemStore::GetItemReduction() const { return FactorAfter(EffectOf(ItemId::CatchTime), maxCatchTimeReduction); }

void ItemStore::LogWithPrefix(std::string_view text) { Debug::Log("Items: {}", text); }
