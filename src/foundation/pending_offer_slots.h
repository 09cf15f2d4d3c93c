#pragma once

#include "foundation/singleton_behaviour.h"

/// A reward that has been granted and not yet shown.
struct PendingOffer {
    enum class Kind { Card = 0, Item = 1, Stars = 2, Notice = 3 };

    Kind kind = Kind::Card;
    int slot = 0;
    /// A text key, or what identifies the reward.
    std::string text;
    /// The key of the card or item.
    std::string object;
    /// Which piece of the card, 0 to 4.
    int value = 0;
    /// How many stars.
    int amount = 0;
};

/// Where rewards wait for the reveal screen. They are not saved.
class PendingOfferSlots : public SingletonBehaviour<PendingOfferSlots> {
public:
    static constexpr int executionOrder = -100;
    static constexpr int slotCount = 3;
    static constexpr int rewardSlot = 0;
    static constexpr int giftSlot = 1;
    static constexpr int pendingCardSlot = 2;

    /// An offer was placed in this slot.
    static inline Event<int, PendingOffer::Kind> OnChanged;

    /// A piece of a card.
    void OfferKind0(int slot, std::string cardKey, int piece, std::string text);
    /// An item.
    void OfferKind1(int slot, std::string itemKey, std::string text);
    /// Stars.
    void OfferKind2(int slot, int stars, std::string text);
    /// A notice.
    void OfferKind3(int slot, std::string text);
    /// Waiting stars or a notice give way to the newcomer; a waiting card or item stays and the newcomer is dropped.
    void Place(PendingOffer offer);

    /// False, whatever waits, until the player has played enough for rewards to be shown.
    bool HasAny() const;
    /// Null when all are empty.
    Shared<PendingOffer> FirstFilled() const;
    bool IsFilled(int slot) const { return slots[slot] != nullptr; }
    Shared<PendingOffer> GetSlot(int slot) const { return slots[slot]; }
    void ClearSlot(int slot) { slots[slot] = nullptr; }

private:
    List<Shared<PendingOffer>> slots = List<Shared<PendingOffer>>(slotCount);
};
