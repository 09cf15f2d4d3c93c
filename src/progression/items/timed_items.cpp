/*
 * Registers the timed items as components and holds the availability rules that look beyond the
 * item itself.
 */
#include "progression/items/timed_items.h"

#include "progression/items/item_store.h"
#include "progression/upgrades/upgrade_timers.h"

VELTRANE_COMPONENT(PlainTimedItem);
VELTRANE_COMPONENT(TimedRateItemA);
VELTRANE_COMPONENT(TimedRateItemB);
VELTRANE_COMPONENT(TimedCountItemA);
VELTRANE_COMPONENT(TimedCountItemB);
VELTRANE_COMPONENT(EnergyTimedItem);
VELTRANE_COMPONENT(UpgradeTimedItem);

bool TimedRateItemB::IsAvailable() const {
    // The first grant needs only the base condition; later ones also need a permanent offer to
    // remain.
    return ItemBase::IsAvailable() && (WasNeverGranted() || ItemStore::GetInstance().CountPermanentOffers() > 0);
}

bool UpgradeTimedItem::IsAvailable() const {
    return ItemBase::IsAvailable() && (WasNeverGranted() || UpgradeTimers::AnyUpgradeBelowCap());
}
