#pragma once

#include "progression/cards/card.h"

/// One card of the card manager's collection, as its events and the card screens see it.
class CardEntry {
public:
    explicit CardEntry(Card& card) : card(card) {}

    Card& GetCard() const { return *card; }
    const std::string& GetKey() const { return card->GetKey(); }
    bool IsComplete() const { return card->IsComplete(); }
    bool HasAnyPiece() const { return card->HasAnyPiece(); }

    bool AddPiece(int index) { return card->AddPiece(index); }
    void CompleteAll() { card->CompleteAll(); }
    void SetPieceMask(int mask) { card->SetPieceMask(mask); }
    void ClearPieces() { SetPieceMask(0); }

private:
    Ref<Card> card;
};
