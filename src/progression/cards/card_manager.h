#pragma once

#include "foundation/pref_keys.h"
#include "foundation/singleton_behaviour.h"
#include "progression/cards/card_entry.h"
#include "progression/drop_luck.h"
#include "progression/reward_flight.h"

class ItemBase;

/// The player's cards: which is active, the one piece that may drop in a level, and offers and gifts of pieces.
/// Every scene that uses cards has its own.
class CardManager : public SingletonBehaviour<CardManager> {
public:
    /// Wakes before the ship and the screens, which read the active card.
    static constexpr int executionOrder = -50;

    static inline Event<> OnGiftOffered;
    static inline Event<> OnRevealStarting;
    /// A merge with the cloud or the server has changed the pieces.
    static inline Event<CardEntry&> OnPiecesRestored;
    /// With the piece's index. Raised for a piece that was already owned too.
    static inline Event<CardEntry&, int> OnPieceAdded;
    /// With the card's number, and false when it could not be selected.
    static inline Event<int, bool> OnCardSelected;
    static inline Event<int> OnActiveCardChanged;

    void Describe(Schema& schema) override;

    // The active card. There always is one.

    Card& GetActiveCard() const { return *activeCard; }
    /// False, changing nothing, unless the number names a complete card.
    bool SelectActiveCard(int number);
    void SelectNextCard() { SelectNeighbour(1); }
    void SelectPreviousCard() { SelectNeighbour(-1); }

    /// The lowest level that the main gun starts with.
    int GetActiveCardBonus10() const { return activeCard->GetBonus10(); }
    bool HasAltWeaponSetup() const { return activeCard->HasEffect(CardEffect::AltWeaponSetup); }
    bool HasAltProjectiles() const { return activeCard->HasEffect(CardEffect::AltProjectiles); }
    bool HasContactShield() const { return activeCard->HasEffect(CardEffect::ContactShield); }
    bool HasHalfLevelSteps() const { return activeCard->HasEffect(CardEffect::HalfLevelSteps); }
    float GetBeamFactor() const { return activeCard->GetBeamFactor(); }
    float GetItemDropBonus() const { return activeCard->GetItemDropBonus(); }
    float GetWeaponValue() const { return activeCard->GetWeaponValue(); }
    std::string GetActiveTextA() const { return activeCard->GetTextA(); }
    std::string GetActiveTextB() const { return activeCard->GetTextB(); }
    std::string GetActiveTextC() const { return activeCard->GetTextC(); }

    // The collection.

    /// Null for a number or key that no card has.
    Shared<CardEntry> GetCardEntryByNumber(int number) const { return FindEntry(PrefKeys::Card(number)); }
    Ref<Card> GetCardDefinitionById(const std::string& key) const;
    /// Complete cards, as of the last rebuild of the pools.
    int GetOwnedCardCount() const { return ownedCardCount; }
    bool HasPiecesOnExtraCard() const;
    /// Some piece could drop in the last level that the player has finished.
    bool HasDroppableCard() const;
    /// A piece that is no gift is also sent on to the player's friends.
    void GrantPiece(const std::string& key, int piece, bool fromGift);
    /// Takes in the pieces that a merge has saved under this preference key.
    void OnSavedValueRaised(const std::string& prefKey);
    void ResetCards();

    // The level's drop.

    /// Lists what may drop in the selected level.
    void RebuildPools();
    void PrepareLevel();
    void RefreshForMenu();
    int GetPoolCount() const { return dropPool.Count(); }
    /// Whether a unit is to carry a card. A pick then says which.
    bool RollCardDrop(bool useRemoteChance, float baseChance);
    bool PickCardForUnit(int difficulty, bool useRemoteRoll);
    /// Draws evenly among the cards whose weight, with luck, reaches `roll`. Null when none does.
    Ref<Card> PickCard(int difficulty, bool useRemoteRoll, float roll);
    bool IsCardPicked() const { return cardPicked; }
    bool IsCardCollected() const { return cardCollected; }
    void HideFlyingCard(bool active) { flight.SetShownActive(active); }

    void OnCardPickupSpawned();
    void OnCardPickupCollected(Vector3 pickupPosition);
    void OnLevelWon();
    /// The run was lost, and a collected card with it.
    void OnLevelCompleted();
    Coroutine StartReveal(float delay) { return StartCoroutine(CardRevealRoutine(delay)); }
    void SaveLuck() const { luck.Save(); }

    // Offers and gifts.

    /// While an offer or a reveal is pending, gifts of pieces and items are not offered.
    bool IsOfferPending() const { return offerPending; }
    void SetOfferPending() { offerPending = true; }
    void ClearOfferPending() { offerPending = false; }
    /// Something was just won in play, which takes the place of any gift that waits.
    void SupersedeGift();
    /// Offers a piece of the card that is closest to complete, or stars when there is none.
    void OfferBestPiece(int slot, const std::string& text);
    void OfferItem(const ItemBase& item);
    /// Sends the piece to the player's friends as a gift.
    static void AskFriendsForPiece(const std::string& key, int piece);
    void FetchGifts();
    /// Handles the first of the fetched gift messages and drops the rest.
    void OnIncomingMessages(const List<std::string>& messages);
    /// Turns "key.piece.sender" into an offer of the piece, or of stars when it is owned already.
    void ReceiveCardGift(const std::string& text);

    // The pending card, which is given whole as the social reward.

    Card& GetPendingOrFirstCard() const { return *(pendingCard ? pendingCard : cards.front()); }
    bool IsPendingCardComplete() const { return pendingCard && pendingCard->IsComplete(); }
    bool CanGrantPendingCard() const;
    void CheckCardReward();
    static void OnCardRewardChecked(bool confirmed);
    static void SetPendingGrantFlag(int due);
    void UpdatePendingOffer();
    void GrantPendingCard();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Shared<CardEntry> FindEntry(const std::string& key) const;
    void LoadCards();
    void Subscribe();
    void SelectNeighbour(int step);
    /// SelectActiveCard, which saves the number only when asked.
    bool SelectCard(int number, bool save);
    static void AnnouncePiece(CardEntry& entry, int piece);
    Ref<Card> FindFullestIncompleteCard() const;
    Routine CardRevealRoutine(float delay);
    void ScheduleReminderOnce();

    /// In number order. The first is the starter card, which is always complete.
    List<Ref<Card>> cards;
    /// Cards drop once this campaign level is won.
    int unlockLevel = 2;
    Ref<GameObject> flyingCardPrefab;
    Ref<GameObject> revealPrefab;
    DropLuck luck{{PrefKeys::cardLuckBonus, PrefKeys::cardChanceBonus, PrefKeys::runsWithoutCard}};
    RewardFlight flight;

    OrderedMap<std::string, Shared<CardEntry>> entries;
    List<Ref<Card>> dropPool;
    int ownedCardCount = 0;
    Ref<Card> activeCard;
    Ref<Card> pendingCard;
    Ref<Card> pickedCard;
    bool cardsUnlocked = false;
    bool cardPicked = false;
    bool cardCollected = false;
    bool offerPending = false;
};
