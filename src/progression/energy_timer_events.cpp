/*
 * Ties the timer to the rest of the game: a level start spends a unit, a win or a failed start
 * hands one back, item changes move the capacity and the interval, and the server can impose a
 * limit or send a gift. Under a limit SetCount refuses any raise, so a unit handed back then
 * leaves the count alone. isStartUnflown remembers a spent unit between the press of start and the
 * beginning of the flight.
 */
#include "foundation/content_damage.h"
#include "foundation/names.h"
#include "foundation/pending_offer_slots.h"
#include "foundation/prefs_store.h"
#include "levels/hud/pause_screen.h"
#include "levels/level_manager.h"
#include "online/settings/settings_store.h"
#include "online/social/facebook_service.h"
#include "online/social/social_data_service.h"
#include "online/social/social_hub.h"
#include "online/social/social_identity.h"
#include "platform/core/excerpt.h"
#include "progression/energy_timer.h"
#include "progression/gifts.h"
#include "progression/items/item_store.h"
#include "progression/items/permanent_items.h"
#include "progression/items/timed_items.h"
#include "screens/shop/shop_item_visuals.h"
#include "ship/player_ship_base.h"
#include "ui/ui_manager.h"

namespace {

constexpr int highestCountForGifts = 3;
constexpr int capacityAfterLimit = 10;

}  // namespace

void EnergyTimer::Subscribe() {
    UiManager::OnStartPressed.Add(this, &EnergyTimer::OnLevelStarting);
    UiManager::OnViewRefreshing.Add(this, [this] { SetRunning(true); });
    PauseScreen::OnLeaveConfirmed.Add(this, &EnergyTimer::OnRunEnded);
    LevelManager::OnLevelCompleted.Add(this, &EnergyTimer::OnRunEnded);
    LevelManager::OnResultsSaved.Add(this, &EnergyTimer::OnLevelWon);
    // Once the flight has begun, leaving the scene no longer returns the unit.
    LevelManager::OnLevelStarted.Add(this, [this] { isStartUnflown = false; });
    ContentDamage::OnSceneLeft.Add(this, &EnergyTimer::OnStartFailed);
    ShopItemVisuals::OnChanged.Add(this, [this] { interval = ComputeInterval(); });

    EnergyCountItem::OnGranted.Add(this, &EnergyTimer::OnCapacityChanged);
    ItemStore::OnItemCountRefreshed.Add(this, &EnergyTimer::OnCapacityChanged);
    ItemStore::OnItemCountRefreshed.Add(this, &EnergyTimer::RefreshIntervalFactor);
    EnergyRateItem::OnGranted.Add(this, &EnergyTimer::RefreshIntervalFactor);
    EnergyTimedItem::OnGranted.Add(this, &EnergyTimer::RefreshIntervalFactor);
    EnergyTimedItem::OnExpired.Add(this, &EnergyTimer::RefreshIntervalFactor);

    SocialHub::OnSignedIn.Add(this, &EnergyTimer::RequestGifts);
    FacebookService::OnLoggedIn.Add(this, &EnergyTimer::RequestGifts);
    SettingsStore::OnRequestsDone.Add(this, &EnergyTimer::RequestGifts);
    SettingsStore::OnReady.Add(this, &EnergyTimer::RequestGifts);
}

void EnergyTimer::OnLevelStarting() {
    PlayerShipBase::ResetEquipmentLevels();
    // Before the started flag is set, a start costs nothing and leaves nothing to give back.
    if (!PlayerProgress::GetStartedFlag()) return;
    SpendOne();
    isStartUnflown = true;
}

void EnergyTimer::OnStartFailed() {
    // Clearing the mark while reading it means that one start is refunded once at most.
    if (std::exchange(isStartUnflown, false)) SetCount(PrefsStore::AddToCount(count));
}

void EnergyTimer::OnRunEnded() {
    isStartUnflown = false;
    // The limit goes first because it can change both the capacity and the count that IsFull
    // compares.
    ApplyLimitSetting();
    PlayerShipBase::ResetEquipmentLevels();
    if (PlayerProgress::GetStartedFlag() && IsFull()) RestartInterval();
}

void EnergyTimer::OnLevelWon() {
    ApplyLimitSetting();
    SetCount(PrefsStore::AddToCount(count));
}

void EnergyTimer::OnCapacityChanged() {
    const int before = GetCapacity();
    // Has to be read before the bonus changes: 20 of 20 becomes 20 of 23 when the bonus grows by
    // 3, and the wait for the next unit must begin at that moment.
    const bool wasFull = IsFull();
    RefreshBonusCapacity();
    if (GetCapacity() == before) return;
    // Time spent full never counts.
    if (wasFull) RestartInterval();
    if (count > GetCapacity()) {
        count = GetCapacity();
        PrefsStore::SetScrambledInt(PrefKeys::energyCount, count);
    }
    SetRunning(runRequested);
    OnCountChanged.Raise(count);
}

void EnergyTimer::ApplyLimitSetting() {
    const int saved = PrefsStore::GetScrambledInt(PrefKeys::energyLimit);
    const SettingsStore& settings = SettingsStore::GetInstance();
    // Until the settings are ready, the saved limit stays in force.
    const int limit = settings.IsReady() ? settings.GetValue<int>(SettingNames::energyLimit) : saved;
    limited = limit > 0;
    if (limited) capacity = limit;
    // Only a switch between limited and unlimited touches the count. With a bonus of 2, a new
    // limit of 5 gives a capacity of 7 and 7 units. Lifting it sets the capacity to 10 plus the
    // bonus and takes the saved count, clamped to that.
    if (limited != (saved > 0)) {
        if (!limited) capacity = capacityAfterLimit;
        count = limited ? GetCapacity() : GetSavedCount();
        Debug::LogError("The energy limit went from {}, leaving {} units", limited ? "off to on" : "on to off", count);
    }
    // Written last, as the comparison above needs the previous value. Without it the next call
    // would see the same switch again.
    PrefsStore::SetScrambledInt(PrefKeys::energyLimit, limited ? limit : 0);
}

void EnergyTimer::RequestGifts() {
    if (count > highestCountForGifts || !SocialIdentity::GetInstance().IsSignedIn()) return;
    SocialDataService::PostIdsForList(SocialIdentity::GetSignedInIds(),
                                      [self = Ref<EnergyTimer>(this)](const List<std::string>& gifts) {
                                          if (self) self->OnGiftsReply(gifts);
                                      });
}

void EnergyTimer::OnGiftsReply(const List<std::string>& gifts) {
    // The count is tested again because it may have risen since the request. Just the first gift
    // is read, and it becomes an offer, so no energy is added here.
    if (count > highestCountForGifts || gifts.empty()) return;
    Debug::Log("Fetched a gift: {}", Text::Excerpt(gifts.front()));
    const std::optional<Gifts::Fields> gift = Gifts::SplitOffFirst(gifts.front());
    if (!gift || !gift->first.starts_with(GiftTags::energy)) return;
    PendingOfferSlots::GetInstance().OfferKind3(PendingOfferSlots::giftSlot, gift->rest);
}
