/*
 * Holds the count and remaining time of one item in memory; writing them to the prefs is left to
 * the owner.
 */
#include "progression/items/item_entry.h"

#include "progression/items/item_id.h"

ItemEntry::ItemEntry(int count, ItemBase& definition, float timeLeft) : definition(definition), count(count) {
    // SetTimeLeft turns a negative time into 0, as when an item ran out while the game was closed.
    SetTimeLeft(timeLeft);
}

float ItemEntry::GetTimeFraction() const {
    // Grants add up, so the time left can exceed one duration: 7200 seconds of a 3600 second item
    // is clamped from 2 to 1.
    return GetDuration() > 0 ? Mathf::Clamp01(GetTimeLeft() / GetDuration()) : 0;
}

float ItemEntry::GetEffectValue() const {
    return IsTimed() && !IsRunning() ? 0 : static_cast<float>(count) * definition->GetValue();
}

void ItemEntry::AddUnit() {
    if (IsTimed()) {
        count = timedItemUnits;
        timeLeft += GetDuration();
    } else if (!IsMaxed()) {
        ++count;
    }
    newlyGranted = true;
}

void ItemEntry::Tick(float seconds) {
    if (!IsRunning() || !IsTimed()) return;
    timeLeft = std::max(timeLeft - seconds, 0.0);
    // Still running means nothing to report. As a stopped item returns at the top, each expiry is
    // announced once.
    if (IsRunning()) return;
    definition->HandleExpired();
    OnExpired.Raise(*this);
}

void ItemEntry::ResetForRun() {
    if (IsTimed()) timeLeft = GetDuration();
    newlyGranted = false;
}

void ItemEntry::ClearState() {
    count = 0;
    timeLeft = 0;
}
