/*
 * Decides whether a unit carries a card, which card that is, and when its piece is granted.
 * PrepareLevel resets the level's state, RollCardDrop answers the first question and
 * PickCardForUnit the second. Collecting the pickup just sets cardCollected; the piece itself is
 * granted after a win, at the end of CardRevealRoutine.
 */
#include "effects/cards/card_reveal.h"
#include "foundation/game_state.h"
#include "foundation/names.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"

void CardManager::RebuildPools() {
    cardPicked = false;
    cardCollected = false;
    pickedCard = nullptr;
    flight.Forget();

    dropPool.clear();
    ownedCardCount = 0;
    for (const Ref<Card>& card : cards) {
        if (card->CanDrop(GameState::GetMode(), GameState::GetLevelSetting(), GameState::GetLevel())) {
            dropPool.push_back(card);
        } else if (card->IsComplete()) {
            ++ownedCardCount;
        }
    }
}

void CardManager::PrepareLevel() {
    RebuildPools();
    cardsUnlocked = GameState::IsLevelMarkedDone(PlayMode::Campaign, unlockLevel);
}

bool CardManager::RollCardDrop(bool useRemoteChance, float baseChance) {
    if (!cardsUnlocked || cardPicked || dropPool.empty() || ItemStore::GetInstance().IsItemPicked()) return false;
    if (useRemoteChance) baseChance = DropLuck::TuneChance(SettingNames::cardDropChance, baseChance);
    return luck.Roll(luck.IsAtLimit() ? 1 : baseChance + ItemStore::GetInstance().GetCardDropBonus());
}

bool CardManager::PickCardForUnit(int difficulty, bool useRemoteRoll) {
    if (!cardsUnlocked) return false;
    pickedCard = PickCard(difficulty, useRemoteRoll, Random::Value());
    return static_cast<bool>(pickedCard);
}

Ref<Card> CardManager::PickCard(int difficulty, bool useRemoteRoll, float roll) {
    if (dropPool.empty()) return nullptr;
    if (useRemoteRoll) roll = DropLuck::TuneRoll(SettingNames::cardRoll, roll);

    List<Ref<Card>> qualified = dropPool;
    // With a luck bonus of 0.1 and a roll of 0.35, a card of weight 0.3 stays and one of 0.2 goes.
    // Weight decides who stays, not the odds among those left.
    qualified.RemoveIf([&](const Ref<Card>& card) { return card->GetWeight(difficulty) + luck.GetLuckBonus() < roll; });
    if (qualified.empty() && luck.IsAtLimit()) qualified = dropPool;
    if (qualified.empty()) {
        luck.NoteEmptyDraw();
        return nullptr;
    }
    cardPicked = true;
    return qualified[Random::Range(0, qualified.Count())];
}

void CardManager::OnCardPickupSpawned() {
    luck.NoteDrop();
    if (pickedCard) luck.SetLuckBonus(0);
}

void CardManager::OnCardPickupCollected(Vector3 pickupPosition) {
    cardCollected = true;
    flight.FlyToCorner(pickedCard ? flyingCardPrefab : nullptr, pickupPosition);
}

void CardManager::OnLevelWon() {
    if (cardCollected && pickedCard) StartReveal(flight.GetRevealDelay());
    // Comes before the unlocking below, so the win that unlocks cards still ends as a locked run.
    luck.EndRun(cardsUnlocked);
    if (GameState::IsMode0() && GameState::GetLevel() == unlockLevel) cardsUnlocked = true;
}

void CardManager::OnLevelCompleted() { luck.EndRun(cardsUnlocked); }

Routine CardManager::CardRevealRoutine(float delay) {
    // Held in a local because RebuildPools may clear pickedCard during the waits.
    const Ref<Card> card = pickedCard;
    co_await NextFrame{};
    OnRevealStarting.Raise();
    co_await WaitForSeconds{delay};

    // Chosen after the waits, so pieces gained meanwhile are taken into account; the same piece is
    // highlighted and granted.
    const int piece = card->GetRandomMissingPiece();
    if (const Ref<GameObject> shown = flight.Reveal(revealPrefab)) {
        CardReveal& reveal = *shown->GetComponentInChildren<CardReveal>();
        reveal.cardId = card->GetKey();
        reveal.highlightSlot = piece;
        reveal.Prepare();
    }
    GrantPiece(card->GetKey(), piece, false);
    SupersedeGift();
    if (card->IsComplete()) dropPool.Remove(card);
}
