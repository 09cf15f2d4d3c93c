/*
 * Takes an item from drop to award: a zone may drop one or coins, collecting it sends an indicator
 * to the corner, and the end of the run reveals the card and grants the item. The handlers share
 * picked and indicatorShown, and the award starts only when both are set.
 */
#include "effects/collectibles/radius_zone.h"
#include "foundation/game_state.h"
#include "levels/level_manager.h"
#include "progression/cards/card_manager.h"
#include "progression/items/award_card_view.h"
#include "progression/items/item_store.h"
#include "world/pickups/bonus_dropper.h"

namespace {

/// The award card gets this long to settle before the item's listeners react.
constexpr int awardSettleFrames = 3;
/// How quickly a delivered item or its coins come to rest.
constexpr float zoneItemDamping = 0.1f;
constexpr float zoneCoinScatter = 2;

}  // namespace

void ItemStore::OnItemPickupSpawned() {
    luck.NoteDrop();
    // A permanent item uses up the luck bonus; a timed one leaves it for later draws.
    if (picked && !picked->IsTimed()) luck.SetLuckBonus(0);
}

void ItemStore::OnZoneReached(RadiusZone& zone) {
    const Ref<BonusDropper> dropper = BonusDropper::Instance;
    if (!dropper) return;
    // A roll of 0 lets every candidate in.
    if (!luck.HasDroppedInRun() && PickWithRoll(GameState::GetLevelSetting(), false, 0)) {
        dropper->Drop(PickupKind::Item, true, false, false, zone.GetPosition(), zoneItemDamping);
        return;
    }
    dropper->DropCoins(zoneCoinAmount, false, zone.GetPosition(), zoneCoinScatter);
    if (LevelManager::Instance) LevelManager::Instance->AddStars(zoneCoinAmount);
}

void ItemStore::OnItemPickupCollected(Vector3 pickupPosition) {
    const Ref<GameObject> prefab = IsPickedItemTimed() ? timedIndicatorPrefab : indicatorPrefab;
    indicatorShown = true;
    flight.FlyToCorner(picked ? prefab : nullptr, pickupPosition, {this, &ItemStore::RaiseSignalA});
}

void ItemStore::EndRun() { luck.EndRun(dropsEnabled); }

void ItemStore::EndRunWithAward() {
    if (indicatorShown && picked) StartAwardSequence(flight.GetRevealDelay());
    EndRun();
    // Set after EndRun, so the run that unlocks drops is still reported to luck with the old
    // value.
    if (GameState::IsMode0() && GameState::GetLevel() == unlockLevel) dropsEnabled = true;
}

Routine ItemStore::AwardSequence(float delay) {
    // Held locally, so that a PrepareRun during the waits, which clears picked, cannot take the
    // item away.
    const Ref<ItemBase> item = picked;
    const std::string key = item->GetKey();
    co_await NextFrame{};
    OnAwardStarted.Raise();
    co_await WaitForSeconds{delay};

    const Ref<GameObject> card =
        flight.Reveal(item->IsTimed() ? timedAwardPrefab : awardPrefab, {this, &ItemStore::RaiseSignalB});
    GrantItem(key, false);
    if (CardManager::Exists()) CardManager::GetInstance().SupersedeGift();
    // The HUD waits for this signal, card or no card.
    if (!card) RaiseSignalB();

    if (card && candidates.Contains(key)) {
        DressAwardCard(*card, *item);
        for (int frame = 0; frame < awardSettleFrames; ++frame) co_await WaitForEndOfFrame{};
    }
    // This must follow the card test above, or an item maxed by this very grant would get an
    // undressed card.
    if (item->IsMaxed()) candidates.Remove(key);
    item->HandleGranted();
}

void ItemStore::DressAwardCard(GameObject& card, const ItemBase& item) const {
    AwardCardView& view = *card.GetComponentInChildren<AwardCardView>();
    view.Show(item);
    // Icon numbers start at 1: 3 shows icons[2], while 0 becomes -1 and shows none.
    if (const int icon = item.GetIconIndex() - 1; icons.HasIndex(icon)) view.ShowIcon(*icons[icon]);
    if (item.HasSpecialLook()) view.ShowSpecialLook(highlightColor, accentColor);
}
