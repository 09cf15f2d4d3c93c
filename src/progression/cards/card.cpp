/*
 * Keeps a card's five pieces in two preferences: a bit mask under CardPieces(key) and the number
 * of pieces under the key itself. Changes to the pieces go through ApplyPieceMask, which fills
 * `pieces` and saves the count; SetPieceMask saves the mask as well. GetPieceCount, and with it
 * IsComplete and CanDrop, reads the saved count and not the list, so a change that skips
 * SavePieceCount would go unnoticed there.
 */
#include "progression/cards/card.h"

#include "foundation/localization/localization.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/material.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"

VELTRANE_COMPONENT(Card);

namespace {

constexpr int headStartLevel = 10;
constexpr float quickBeamFactor = 0.6f;
constexpr int cardsNeededForBonusForm = 2;

// Piece 0 is 16 and piece 4 is 1, so owning pieces 0 and 3 makes the mask 18.
constexpr int BitOf(int piece) { return 1 << (Card::PiecesPerCard - 1 - piece); }

std::string TextOf(std::string_view kind, int number) {
    return Localization::Get(Text::Format("cards.{}{}", kind, number));
}

}  // namespace

void Card::Describe(Schema& schema) {
    schema.Field("key", key).Required();
    schema.Field("number", number);
    schema.Field("altTextNumber", altTextNumber);
    schema.Field("healthFactor", healthFactor);
    schema.Field("speedFactor", speedFactor);
    schema.Field("weaponValue", weaponValue);
    schema.Field("itemDropBonus", itemDropBonus);
    schema.Field("effects", effects);
    schema.Field("weights", weights.byDifficulty);
    schema.Field("levelAvailability", levelAvailability);
    schema.Field("materials", materials);
    schema.Field("wingmanMaterial", wingmanMaterial);
    schema.Field("slotMaterial", slotMaterial);
    schema.Field("pendingCard", pendingCard);
    schema.Field("bonusForm", bonusForm);
}

// The count is worked out anew from the mask, so a saved count that disagrees with it is replaced
// here.
void Card::Load() { ApplyPieceMask(PrefsStore::GetScrambledInt(PrefKeys::CardPieces(key))); }

bool Card::CanDrop(PlayMode mode, int difficulty, int level) const {
    return mode == PlayMode::Campaign && !IsComplete() && IsAvailableAtLevel(level) && GetWeight(difficulty) > 0;
}

bool Card::IsAvailableAtLevel(int level) const {
    return levelAvailability.HasIndex(level - 1) && levelAvailability[level - 1];
}

int Card::GetPieceCount() const { return PrefsStore::GetScrambledInt(key); }

bool Card::AddPiece(int index) {
    // Read before the mask is set, after which the piece is owned in either case.
    const bool isNew = !HasPiece(index);
    SetPieceMask(GetPieceMask() | BitOf(index));
    return isNew;
}

void Card::CompleteAll() { SetPieceMask((1 << PiecesPerCard) - 1); }

int Card::GetPieceMask() const {
    int mask = 0;
    for (int piece = 0; piece < PiecesPerCard; ++piece) mask |= pieces[piece] ? BitOf(piece) : 0;
    return mask;
}

void Card::SetPieceMask(int mask) {
    ApplyPieceMask(mask);
    // The mask is read back from the list, so bits beyond the five pieces are not saved: 63 is
    // stored as 31.
    PrefsStore::SetScrambledInt(PrefKeys::CardPieces(key), GetPieceMask());
}

void Card::ApplyPieceMask(int mask) {
    for (int piece = 0; piece < PiecesPerCard; ++piece) pieces[piece] = (mask & BitOf(piece)) != 0;
    SavePieceCount();
}

void Card::SavePieceCount() const {
    PrefsStore::SetScrambledInt(key, static_cast<int>(std::count(pieces.begin(), pieces.end(), true)));
}

// With pieces 3 and 4 owned and 0 lacking, a start of 3 tries 3, 4 and then 0.
int Card::GetMissingPieceFrom(int start) const {
    for (int step = 0; step < PiecesPerCard; ++step) {
        if (const int piece = (start + step) % PiecesPerCard; !pieces[piece]) return piece;
    }
    return 0;
}

// The search never starts at the last piece, which makes that one the hardest to find.
int Card::GetRandomMissingPiece() const { return GetMissingPieceFrom(Random::Range(0, PiecesPerCard - 1)); }

std::string Card::GetTextA() const { return TextOf("name", IsInBonusForm() ? altTextNumber : number); }
std::string Card::GetTextB() const { return TextOf("advantage", number); }
std::string Card::GetTextC() const { return TextOf("drawback", number); }

int Card::GetBonus10() const { return HasEffect(CardEffect::StartAtLevel10) ? headStartLevel : 0; }

float Card::GetBeamFactor() const { return HasEffect(CardEffect::QuickBeam) ? quickBeamFactor : 1; }

bool Card::IsInBonusForm() const {
    // The starter card counts as one of the two. The count dates from the last RebuildPools, so a
    // card completed since then does not bring the form yet.
    return bonusForm && ItemStore::GetInstance().AreAllItemsOwned() &&
           CardManager::GetInstance().GetOwnedCardCount() >= cardsNeededForBonusForm;
}
