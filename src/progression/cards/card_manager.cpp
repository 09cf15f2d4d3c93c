/*
 * Loads the cards, keeps one complete card active and takes in new pieces, both granted ones and
 * those from merged saves. `entries` finds a card by its key, while `cards` is in number order, so
 * a card's index is its number minus 1. GrantPiece changes a card and then raises OnPieceAdded;
 * OnSavedValueRaised joins merged pieces to the owned ones and raises OnPiecesRestored. Awake must
 * load the cards before it selects one, since SelectCard looks in `entries` and refuses incomplete
 * cards.
 */
#include "progression/cards/card_manager.h"

#include "foundation/game_state.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "online/sync/cloud_save_sync.h"
#include "online/sync/server_save_sync.h"
#include "ui/ui_manager.h"
#include "world/pickups/pickup_kinds.h"

VELTRANE_COMPONENT(CardManager);

namespace {

constexpr int starterCard = 1;

}  // namespace

void CardManager::Describe(Schema& schema) {
    schema.Field("cards", cards).Required();
    schema.Field("unlockLevel", unlockLevel);
    schema.Field("flyingCardPrefab", flyingCardPrefab);
    schema.Field("revealPrefab", revealPrefab);
    luck.Describe(schema);
    flight.Describe(schema);
}

void CardManager::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    LoadCards();
    luck.Load();
    Subscribe();
    // Without a usable number saved the starter card plays unsaved, so that a number that could not be read keeps its
    // text, and its backup's copy.
    const bool isSaved = PrefsStore::HasScrambledKey(PrefKeys::activeCard);
    // A saved number whose card is unknown or incomplete is replaced by the starter card's, which
    // is then saved. Selecting that card works because LoadCards has completed it.
    if (!isSaved || !SelectActiveCard(PrefsStore::GetScrambledInt(PrefKeys::activeCard)))
        SelectCard(starterCard, isSaved);
    PrepareLevel();
}

void CardManager::LoadCards() {
    for (const Ref<Card>& card : cards) {
        card->Load();
        entries[card->GetKey()] = std::make_shared<CardEntry>(*card);
        if (card->IsPendingCard()) pendingCard = card;
    }
    // Must follow Load, which replaces the pieces with the saved mask.
    cards.front()->CompleteAll();
}

void CardManager::Subscribe() {
    CardPickup::OnCollected.Add(this, [this](CardPickup& pickup) { OnCardPickupCollected(pickup.GetPosition()); });
    CardPickup::OnSpawned.Add(this, &CardManager::OnCardPickupSpawned);
    LevelManager::OnResultsSaved.Add(this, &CardManager::OnLevelWon);
    LevelManager::OnLevelCompleted.Add(this, &CardManager::OnLevelCompleted);
    UiManager::OnStartPressed.Add(this, &CardManager::PrepareLevel);
    UiManager::OnStartPressed.Add(this, &CardManager::ClearOfferPending);
    UiManager::OnViewRefreshing.Add(this, &CardManager::RefreshForMenu);
    for (Event<>* signedIn : {&SocialHub::OnSignedIn, &FacebookService::OnLoggedIn}) {
        signedIn->Add(this, &CardManager::CheckCardReward);
        signedIn->Add(this, &CardManager::FetchGifts);
    }
    CloudSaveSync::OnSlotValueRaised.Add(this, &CardManager::OnSavedValueRaised);
    ServerSaveSync::OnSlotValueRaised.Add(this, &CardManager::OnSavedValueRaised);
}

void CardManager::OnDestroy() {
    // An unregistered manager never loaded its luck and so must not save it.
    if (IsRegistered()) SaveLuck();
    SingletonBehaviour::OnDestroy();
}

void CardManager::OnApplicationPause(bool paused) {
    if (!IsRegistered()) return;
    if (paused) {
        SaveLuck();
        ScheduleReminderOnce();
    } else {
        // Comes first because a pending offer holds back the gifts that FetchGifts may bring.
        ClearOfferPending();
        FetchGifts();
        CheckCardReward();
    }
}

void CardManager::OnApplicationQuit() {
    if (IsRegistered()) SaveLuck();
}

bool CardManager::SelectActiveCard(int number) { return SelectCard(number, true); }

bool CardManager::SelectCard(int number, bool save) {
    const Shared<CardEntry> entry = GetCardEntryByNumber(number);
    if (!entry || !entry->IsComplete()) {
        OnCardSelected.Raise(number, false);
        return false;
    }
    // Set before the events are raised, so that listeners already find the new card active.
    activeCard = entry->GetCard();
    if (save) PrefsStore::SetScrambledInt(PrefKeys::activeCard, number);
    OnCardSelected.Raise(number, true);
    OnActiveCardChanged.Raise(number);
    return true;
}

void CardManager::SelectNeighbour(int step) {
    int index = activeCard->GetNumber() - 1;
    for (int tried = 0; tried < cards.Count(); ++tried) {
        // Adding the count keeps the index from going negative: with 5 cards, a step of -1 from
        // index 0 gives 4. The last try is the active card itself, so it is selected again when no
        // other card is complete.
        index = (index + step + cards.Count()) % cards.Count();
        if (!cards[index]->IsComplete()) continue;
        SelectActiveCard(index + 1);
        return;
    }
}

Shared<CardEntry> CardManager::FindEntry(const std::string& key) const {
    const Shared<CardEntry>* entry = entries.Find(key);
    return entry ? *entry : nullptr;
}

Ref<Card> CardManager::GetCardDefinitionById(const std::string& key) const {
    const Shared<CardEntry> entry = FindEntry(key);
    return entry ? &entry->GetCard() : nullptr;
}

bool CardManager::HasPiecesOnExtraCard() const {
    return std::ranges::any_of(cards,
                               [&](const Ref<Card>& card) { return card != cards.front() && card->HasAnyPiece(); });
}

bool CardManager::HasDroppableCard() const {
    // Asks the cards themselves and not dropPool, which depends on the selected level, and tests
    // them at difficulty 0.
    const int level = GameState::CountDoneLevels();
    return std::ranges::any_of(cards,
                               [&](const Ref<Card>& card) { return card->CanDrop(PlayMode::Campaign, 0, level); });
}

void CardManager::GrantPiece(const std::string& key, int piece, bool fromGift) {
    const Shared<CardEntry> entry = FindEntry(key);
    if (!entry || entry->IsComplete()) return;
    if (!fromGift) AskFriendsForPiece(key, piece);
    // AnnouncePiece has to come after this, because it asks whether the piece has completed the
    // card.
    entry->AddPiece(piece);
    AnnouncePiece(*entry, piece);
}

void CardManager::AnnouncePiece(CardEntry& entry, int piece) {
    if (entry.IsComplete()) PrefsStore::SetInt(PrefKeys::newestCard, entry.GetCard().GetNumber());
    OnPieceAdded.Raise(entry, piece);
}

// The merge has already written its mask to the preferences, so the pieces owned here are taken
// from memory: 16 saved and 3 in memory give 19, which is saved back. A key that does not begin
// with a card's key is ignored.
void CardManager::OnSavedValueRaised(const std::string& prefKey) {
    const Shared<CardEntry> entry = FindEntry(prefKey.substr(0, PrefKeys::cardKeyLength));
    if (!entry) return;
    // A merge keeps the larger number, and the larger mask may lack pieces that are owned here.
    entry->SetPieceMask(PrefsStore::GetScrambledInt(prefKey) | entry->GetCard().GetPieceMask());
    OnPiecesRestored.Raise(*entry);
}

void CardManager::ResetCards() {
    for (const auto& [key, entry] : entries) entry->ClearPieces();
    // The loop emptied the starter card too, and SelectActiveCard below refuses it until it is
    // complete again.
    cards.front()->CompleteAll();
    cardsUnlocked = false;
    SelectActiveCard(starterCard);
}
