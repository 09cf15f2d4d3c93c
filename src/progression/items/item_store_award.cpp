#include "foundation/game_state.h"
#include "progression/cards/card_manager.h"
#include "progression/items/award_card_view.h"
#include "progression/items/item_store.h"

namespace {

/// The award card gets this long to settle before the item's listeners react.
constexpr int awardSettleFrames = 3;

}  // namespace

void ItemStore::OnItemPickupSpawned() {
    luck.NoteDrop();
    if (picked && !picked->IsTimed()) luck.SetLuckBonus(0);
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
    if (GameState::IsMode0() && GameState::GetLevel() == unlockLevel) dropsEnabled = true;
}

Routine ItemStore::AwardSequence(float delay) {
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
    if (item->IsMaxed()) candidates.Remove(key);
    item->HandleGranted();
}

void ItemStore::DressAwardCard(GameObject& card, const ItemBase& item) const {
    AwardCardView& view = *card.GetComponentInChildren<AwardCardView>();
    view.Show(item);
    if (const int icon = item.GetIconIndex() - 1; icons.HasIndex(icon)) view.ShowIcon(*icons[icon]);
    if (item.HasSpecialLook()) view.ShowSpecialLook(highlightColor, accentColor);
}
