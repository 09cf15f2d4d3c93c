/*
 * Shows one card, looked up again by its number at each Refresh, as either owned or locked. While
 * the tile is enabled, events from the card manager and the card select screen drive it. Refresh
 * replays the current choice through OnCardSelected, so a tile enabled late still agrees with the
 * others. That method also decides whether this tile holds the shared marker, which PlaceMarker
 * then keeps in position.
 */
#include "effects/cards/card_tile_view.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/animation/animator.h"
#include "platform/graphics/renderer.h"
#include "progression/cards/card_manager.h"
#include "screens/hangar/card_select_screen.h"

VELTRANE_COMPONENT(CardTileView);

namespace {

/// The animator's flag of the active card.
constexpr const char* activeParameter = "Active";

}  // namespace

void CardTileView::Describe(Schema& schema) {
    schema.Field("selectionMarker", selectionMarker);
    schema.Field("lockedObject", lockedObject).Required();
    schema.Field("ownedObject", ownedObject).Required();
    schema.Field("slotRenderers", slotRenderers);
    schema.Field("faceRenderer", faceRenderer).Required();
    schema.Field("ownedLook", ownedLook).Required();
    schema.Field("alternateObject", alternateObject);
    schema.Field("lockedLook", lockedLook).Required();
    schema.Field("cardNumber", cardNumber);
    schema.Field("hiddenMaterial", hiddenMaterial).Required();
    schema.Field("newBadge", newBadge).Required();
    schema.Method("Refresh", &CardTileView::Refresh);
}

void CardTileView::OnEnable() {
    // This has to come before Refresh, which reaches the animator through OnCardSelected.
    animator = GetComponent<Animator>();
    CardManager::OnCardSelected.AddWhileEnabled(this, &CardTileView::OnCardSelected);
    Refresh();
    CardSelectScreen::OnOpened.AddWhileEnabled(this, &CardTileView::Refresh);
}

const Card* CardTileView::FindCard() const {
    const Shared<CardEntry> entry = CardManager::GetInstance().GetCardEntryByNumber(cardNumber);
    return entry ? &entry->GetCard() : nullptr;
}

void CardTileView::Refresh() {
    const Card* card = FindCard();
    // A number without an entry leaves the tile looking as it did, and the choice is not replayed.
    if (!card) return;
    const bool isOwned = card->IsComplete();
    lockedObject->SetActive(!isOwned);
    lockedLook->SetActive(!isOwned);
    ownedObject->SetActive(isOwned);
    ownedLook->SetActive(isOwned);
    faceRenderer->SetSharedMaterial(card->GetMaterials().front());
    // Slots are dressed only while a piece is missing; a complete card leaves their materials as
    // they were.
    if (!isOwned) {
        for (int slot = 0; slot < slotRenderers.Count(); ++slot)
            slotRenderers[slot]->SetSharedMaterial(card->HasPiece(slot) ? card->GetSlotMaterial() : hiddenMaterial);
    }
    OnCardSelected(CardManager::GetInstance().GetActiveCard().GetNumber(), true);
    newBadge->SetActive(card->GetNumber() == PrefsStore::GetInt(PrefKeys::newestCard));

    // Without an alternate object the bonus form counts as the normal one, so the owned look keeps
    // its renderer on.
    const bool isAlternate = card->IsInBonusForm() && alternateObject;
    if (const Ref<Renderer> look = ownedLook->GetComponent<Renderer>()) look->SetEnabled(!isAlternate);
    if (alternateObject) alternateObject->SetActive(isAlternate);
}

void CardTileView::OnCardSelected(int number, bool isSelected) {
    // Each listening tile compares the number with its own. When the choice moves from 2 to 3,
    // tile 2 sets its flag to false and tile 3 to true.
    if (isSelected && animator && animator->IsInitialized() && animator->IsActiveAndEnabled())
        animator->SetBool(activeParameter, number == cardNumber);
    holdsMarker = number == cardNumber;
    PlaceMarker();
}

void CardTileView::LateUpdate() { PlaceMarker(); }

void CardTileView::PlaceMarker() {
    if (!holdsMarker || !selectionMarker) return;
    const Ref<Transform> parent = GetTransform().GetParent();
    // The marker goes to the parent's position, or to the tile's own if it has no parent.
    selectionMarker->SetPosition((parent ? *parent : GetTransform()).GetPosition());
}
