/*
 * Packs four kinds of offer into one record type and holds at most one per slot. Each offer method
 * goes through Place, which alone decides whether the newcomer gets in. Reading an offer leaves it
 * waiting until its slot is cleared.
 */
#include "foundation/pending_offer_slots.h"

#include "progression/reward_manager.h"

VELTRANE_COMPONENT(PendingOfferSlots);

using Kind = PendingOffer::Kind;

void PendingOfferSlots::OfferKind0(int slot, std::string cardKey, int piece, std::string text) {
    Place({.kind = Kind::Card, .slot = slot, .text = std::move(text), .object = std::move(cardKey), .value = piece});
}

void PendingOfferSlots::OfferKind1(int slot, std::string itemKey, std::string text) {
    Place({.kind = Kind::Item, .slot = slot, .text = std::move(text), .object = std::move(itemKey)});
}

void PendingOfferSlots::OfferKind2(int slot, int stars, std::string text) {
    Place({.kind = Kind::Stars, .slot = slot, .text = std::move(text), .amount = stars});
}

void PendingOfferSlots::OfferKind3(int slot, std::string text) {
    Place({.kind = Kind::Notice, .slot = slot, .text = std::move(text)});
}

void PendingOfferSlots::Place(PendingOffer offer) {
    Shared<PendingOffer>& waiting = slots[offer.slot];
    // A dropped newcomer raises no event: stars offered over a waiting card vanish, while a card
    // replaces waiting stars.
    if (waiting && (waiting->kind == Kind::Card || waiting->kind == Kind::Item)) return;
    waiting = std::make_shared<PendingOffer>(std::move(offer));
    OnChanged.Raise(waiting->slot, waiting->kind);
}

bool PendingOfferSlots::HasAny() const {
    return RewardManager::GetInstance().IsPlayThresholdReached() && FirstFilled();
}

Shared<PendingOffer> PendingOfferSlots::FirstFilled() const {
    // The lowest slot wins: with 1 and 2 filled, slot 1 is returned.
    for (const Shared<PendingOffer>& offer : slots) {
        if (offer) return offer;
    }
    return nullptr;
}
