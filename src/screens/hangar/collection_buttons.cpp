/*
 * Keeps the two collection buttons usable and badged from stored state. In Init each one follows
 * only the view refresh; the refresh then registers for the sync and grant events, with AddUnique
 * so that repeats add nothing, and reads the state afresh. Between refreshes those events turn a
 * button on by themselves.
 */
#include "screens/hangar/collection_buttons.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/sync/cloud_save_sync.h"
#include "online/sync/server_save_sync.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(ItemsButton);
VELTRANE_COMPONENT(CardsButton);

bool ItemsButton::IsNewItemWaiting() { return PrefsStore::GetInt(PrefKeys::newItemWaiting) == 1; }

void ItemsButton::Init() {
    TouchButton::Init();
    UiManager::OnViewRefreshing.Add(this, &ItemsButton::OnViewRefreshing);
}

void ItemsButton::OnViewRefreshing() {
    CloudSaveSync::OnItemValueRaised.AddUnique(this, &ItemsButton::OnItemMerged);
    ServerSaveSync::OnItemValueRaised.AddUnique(this, &ItemsButton::OnItemMerged);
    ItemStore::OnItemGranted.AddUnique(this, &ItemsButton::OnItemGranted);
    SetInteractable(ItemStore::GetInstance().AnyItemOwned());
    SetRootActive(IsNewItemWaiting());
}

// A merged item lights the badge without asking the stored flag, unlike a grant, which follows it.
void ItemsButton::OnItemMerged() {
    SetInteractable(true);
    SetRootActive(true);
}

void ItemsButton::OnItemGranted() {
    SetInteractable(true);
    SetRootActive(IsNewItemWaiting());
}

void ItemsButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    SetRootActive(false);
    // With the flag left at 1, the next view refresh would light the badge again.
    PrefsStore::SetInt(PrefKeys::newItemWaiting, 0);
}

bool CardsButton::IsNewCardWaiting() { return PrefsStore::GetInt(PrefKeys::newestCard) > 0; }

void CardsButton::Init() {
    TouchButton::Init();
    UiManager::OnViewRefreshing.Add(this, &CardsButton::OnViewRefreshing);
}

void CardsButton::OnViewRefreshing() {
    CloudSaveSync::OnSlotValueRaised.AddUnique(this, &CardsButton::OnCardUnlocked);
    ServerSaveSync::OnSlotValueRaised.AddUnique(this, &CardsButton::OnCardUnlocked);
    CardManager::OnPieceAdded.AddUnique(this, &CardsButton::OnCardUnlocked);
    SetInteractable(CardManager::GetInstance().HasPiecesOnExtraCard());
    SetRootActive(IsNewCardWaiting());
}

void CardsButton::OnCardUnlocked() {
    SetInteractable(true);
    SetRootActive(IsNewCardWaiting());
}

void CardsButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    // Only the badge goes off here. The stored card number stays until CardSelectScreen is
    // uncovered, so a view refresh before that lights the badge again.
    SetRootActive(false);
    OnPressed.Raise();
}
