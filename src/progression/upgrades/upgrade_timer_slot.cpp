/*
 * Binds a slot's kind and curves to the schema and works out the price that affordability is
 * judged by.
 */
#include "progression/upgrades/upgrade_timer_slot.h"

#include "online/notifications/reminder_scheduler.h"
#include "progression/items/item_store.h"

void UpgradeTimerSlot::Describe(Schema& schema) {
    schema.Field("kind", kind);
    schema.Field("prices", prices).Required();
    schema.Field("durations", durations).Required();
}

int UpgradeTimerSlot::GetPrice(int level) const {
    const bool isOnSale =
        ReminderScheduler::Exists() && ReminderScheduler::GetInstance().IsUpgradeBelowCap(GetKindName());
    // Halves without dropping the half star first: 75 on sale at a factor of 0.9 is 33.75, so 34.
    return Mathf::RoundToInt(prices->GetValue(level) * (isOnSale ? 0.5f : 1) *
                             ItemStore::GetInstance().GetPriceFactor());
}
