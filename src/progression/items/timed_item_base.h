#pragma once

#include "progression/items/item_base.h"

/// An item that works while its time runs. It can always be granted again, and the times add up.
class TimedItemBase : public ItemBase {
public:
    void Describe(Schema& schema) override;

    bool IsMaxed() const override { return false; }
    bool IsTimed() const override { return true; }
    float GetDuration() const override { return duration; }

private:
    float duration = 3600;
};

/// Gives the timed item class `Self` events of its own for both ends of its time.
template <class Self>
class ExpiringItem : public AnnouncedItem<Self, TimedItemBase> {
public:
    static inline Event<> OnExpired;

    void HandleExpired() override { OnExpired.Raise(); }
};
