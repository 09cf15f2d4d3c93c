/*
 * Places offers of card pieces, stars, items and a whole card in the shared pending-offer slots,
 * and follows one card's reward from server check to grant. Gift messages come in through
 * FetchGifts, are routed by tag in OnIncomingMessages, and a card gift ends as an offer in the
 * gift slot. The reward runs on saved flags: CheckCardReward leads to the card being marked due,
 * ScheduleReminderOnce marks the reminder sent, and UpdatePendingOffer and GrantPendingCard need
 * both marks. offerPending keeps a gifted piece from being offered while another offer waits.
 */
#include "foundation/localization/localization.h"
#include "foundation/pending_offer_slots.h"
#include "foundation/prefs_store.h"
#include "online/device/native_utils.h"
#include "online/social/social_data_service.h"
#include "online/social/social_identity.h"
#include "platform/core/excerpt.h"
#include "progression/cards/card_manager.h"
#include "progression/gifts.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "progression/reward_manager.h"

namespace {

constexpr int reminderDelaySeconds = 3600;

struct CardGift {
    std::string cardKey;
    int piece;
    std::string sender;
};

// Splits twice, into card key, piece number and sender, where the sender is all that remains after
// the second split. A failed step passes an empty optional down to the one check at the end, which
// also turns away a piece outside 0 to PiecesPerCard - 1.
std::optional<CardGift> ParseCardGift(const std::string& text) {
    const std::optional<Gifts::Fields> head = Gifts::SplitOffFirst(text);
    const std::optional<Gifts::Fields> tail = head ? Gifts::SplitOffFirst(head->rest) : std::nullopt;
    const std::optional<int> piece = tail ? Text::ParseInt(tail->first) : std::nullopt;
    if (!piece || *piece < 0 || *piece >= Card::PiecesPerCard) return std::nullopt;
    return CardGift{head->first, *piece, tail->rest};
}

PendingOfferSlots& Offers() { return PendingOfferSlots::GetInstance(); }

bool HasPlayedEnough() { return RewardManager::GetInstance().IsPlayThresholdReached(); }

}  // namespace

void CardManager::RefreshForMenu() {
    PrepareLevel();
    if (PlayerProgress::GetPhase() == PlayerProgress::phaseRegular && HasPlayedEnough()) UpdatePendingOffer();
}

void CardManager::SupersedeGift() {
    SetOfferPending();
    Offers().ClearSlot(PendingOfferSlots::giftSlot);
}

void CardManager::OfferBestPiece(int slot, const std::string& text) {
    ClearOfferPending();
    const Ref<Card> card = FindFullestIncompleteCard();
    // Stars stand in for a piece when no card is incomplete, and also when the fullest incomplete
    // card is the first in the list.
    if (!card || card == cards.front()) return Gifts::OfferStars(slot, text);
    Offers().OfferKind0(slot, card->GetKey(), card->GetMissingPieceFrom(Random::Range(0, Card::PiecesPerCard)), text);
}

/// The search starts at a random card, so that ties go to any of them.
Ref<Card> CardManager::FindFullestIncompleteCard() const {
    const int start = Random::Range(0, cards.Count());
    Ref<Card> fullest;
    for (int step = 0; step < cards.Count(); ++step) {
        // The modulo wraps the walk round the list: with 5 cards and a start of 3 it visits 3, 4,
        // 0, 1 and 2.
        const Ref<Card>& card = cards[(start + step) % cards.Count()];
        if (!card->IsComplete() && (!fullest || card->GetPieceCount() > fullest->GetPieceCount())) fullest = card;
    }
    return fullest;
}

void CardManager::OfferItem(const ItemBase& item) {
    ClearOfferPending();
    Offers().OfferKind1(PendingOfferSlots::rewardSlot, item.GetKey(), "");
}

void CardManager::AskFriendsForPiece(const std::string& key, int piece) {
    Gifts::SendToFriends([&](std::string_view sender) { return Gifts::ComposeCardGift(key, piece, sender); });
}

void CardManager::FetchGifts() {
    const List<std::string> ids = SocialIdentity::GetSignedInIds();
    if (ids.empty()) return;
    SocialDataService::PostIdsForList(ids, [self = Ref<CardManager>(this)](const List<std::string>& messages) {
        if (self) self->OnIncomingMessages(messages);
    });
}

// Handles the first message alone. Its tag picks the receiver, which gets the text without the
// tag.
void CardManager::OnIncomingMessages(const List<std::string>& messages) {
    if (messages.empty()) return;
    Debug::Log("Received a gift: {}", Text::Excerpt(messages.front()));
    const std::optional<Gifts::Fields> fields = Gifts::SplitOffFirst(messages.front());
    if (!fields) return Debug::LogError("Dropped a gift without a tag: {}", Text::Excerpt(messages.front()));
    if (fields->first.starts_with(PrefKeys::cardPrefix)) {
        ReceiveCardGift(fields->rest);
    } else {
        ItemStore::GetInstance().ReceiveItemGift(fields->rest);
    }
}

void CardManager::ReceiveCardGift(const std::string& text) {
    const std::optional<CardGift> gift = ParseCardGift(text);
    if (!gift) return Debug::LogError("Dropped a malformed card gift: {}", Text::Excerpt(text));
    Debug::Log("The gift is piece {} of {}, from {}", gift->piece, Text::Excerpt(gift->cardKey),
               Text::Excerpt(gift->sender));

    const Ref<Card> card = GetCardDefinitionById(gift->cardKey);
    if (card && !card->HasPiece(gift->piece)) {
        // A useful piece that meets a pending offer ends here without an event, whereas the stars
        // below are offered whatever offerPending says.
        if (offerPending) return;
        SetOfferPending();
        Offers().OfferKind0(PendingOfferSlots::giftSlot, gift->cardKey, gift->piece, gift->sender);
    } else {
        Debug::Log("The gift's piece is of no use, so stars are offered for it");
        Gifts::OfferStars(PendingOfferSlots::giftSlot, gift->sender);
    }
    OnGiftOffered.Raise();
}

void CardManager::CheckCardReward() {
    const List<std::string> ids = SocialIdentity::GetSignedInIds();
    if (IsPendingCardComplete() || ids.empty()) return;
    // Once the reward has been confirmed, the saved flag spares the server request. This marks the
    // card as due and grants nothing yet.
    if (PlayerProgress::GetCardRewardFlag()) return SetPendingGrantFlag(1);
    SocialDataService::PostIdsForFlag(ids, &CardManager::OnCardRewardChecked);
}

void CardManager::OnCardRewardChecked(bool confirmed) {
    if (!confirmed) return;
    PlayerProgress::SetCardRewardFlag(true);
    SetPendingGrantFlag(1);
}

void CardManager::SetPendingGrantFlag(int due) { PrefsStore::SetScrambledInt(PrefKeys::pendingCardDue, due); }

void CardManager::ScheduleReminderOnce() {
    if (PrefsStore::GetScrambledInt(PrefKeys::cardReminderSent) != 0 || !HasPlayedEnough()) return;
    // Besides preventing a second reminder, this mark is a condition of CanGrantPendingCard, so
    // the card cannot be offered before the reminder has been scheduled.
    PrefsStore::SetScrambledInt(PrefKeys::cardReminderSent, 1);
    NativeUtils::ScheduleLocalNotification(reminderDelaySeconds, Localization::Get("cards.reminder"));
}

bool CardManager::CanGrantPendingCard() const {
    return !IsPendingCardComplete() && HasPlayedEnough() &&
           PrefsStore::GetScrambledInt(PrefKeys::pendingCardDue) == 1 &&
           PrefsStore::GetScrambledInt(PrefKeys::cardReminderSent) == 1;
}

// A completed card takes its offer out of the slot. When the card is neither complete nor ready to
// grant, the slot stays as it is.
void CardManager::UpdatePendingOffer() {
    if (IsPendingCardComplete()) {
        Offers().ClearSlot(PendingOfferSlots::pendingCardSlot);
    } else if (CanGrantPendingCard()) {
        SetOfferPending();
        Offers().Place({.kind = PendingOffer::Kind::Card, .slot = PendingOfferSlots::pendingCardSlot});
    }
}

void CardManager::GrantPendingCard() {
    if (!pendingCard || !CanGrantPendingCard()) return;
    pendingCard->CompleteAll();
    AnnouncePiece(*FindEntry(pendingCard->GetKey()), 0);
    // Dropping the due mark makes CanGrantPendingCard false, so a repeated call does nothing.
    SetPendingGrantFlag(0);
}
