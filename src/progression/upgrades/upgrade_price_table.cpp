/*
 * Finds what a level costs, first among the overrides set at run time and then on the curve, and
 * halves the result while the kind is on sale.
 */
#include "progression/upgrades/upgrade_price_table.h"

#include "online/notifications/reminder_scheduler.h"

VELTRANE_COMPONENT(UpgradePriceTable);

void UpgradePriceTable::Describe(Schema& schema) {
    schema.Field("curve", curve).Required();
    schema.Field("interpolate", interpolate);
}

int UpgradePriceTable::GetValue(int level) const {
    const int value = GetRegularValue(level);
    // Whole-number division drops the odd half: a regular 75 sells for 37.
    return IsOnSale() ? value / 2 : value;
}

int UpgradePriceTable::GetRegularValue(int level) const {
    return overrides.contains(level) ? overrides.at(level)
           : interpolate             ? curve->Interpolate(level)
                                     : curve->GetAnchor(level);
}

bool UpgradePriceTable::IsOnSale() const {
    return ReminderScheduler::Exists() && ReminderScheduler::GetInstance().IsUpgradeBelowCap(GetName());
}
