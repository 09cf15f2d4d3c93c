#pragma once

#include "progression/items/timed_item_base.h"

class PlainTimedItem : public TimedItemBase {};

class TimedRateItemA : public AnnouncedItem<TimedRateItemA, TimedItemBase> {
public:
    TimedRateItemA() { value = 1.5f; }
};

class TimedCountItemA : public AnnouncedItem<TimedCountItemA, TimedItemBase> {
public:
    TimedCountItemA() { value = 10; }
};

class TimedCountItemB : public AnnouncedItem<TimedCountItemB, TimedItemBase> {
public:
    TimedCountItemB() { value = 9; }
};

/// Makes drops likelier. It comes again only while there are permanent items left to find.
class TimedRateItemB : public AnnouncedItem<TimedRateItemB, TimedItemBase> {
public:
    TimedRateItemB() { value = 0.5f; }

    bool IsAvailable() const override;
};

/// Shortens the wait for energy. It is granted once at most.
class EnergyTimedItem : public ExpiringItem<EnergyTimedItem> {
public:
    EnergyTimedItem() { value = 0.5f; }

    bool IsAvailable() const override { return ItemBase::IsAvailable() && WasNeverGranted(); }
};

/// Shortens upgrades. It comes again only while there is something left to upgrade.
class UpgradeTimedItem : public ExpiringItem<UpgradeTimedItem> {
public:
    UpgradeTimedItem() { value = 0.5f; }

    bool IsAvailable() const override;
};
