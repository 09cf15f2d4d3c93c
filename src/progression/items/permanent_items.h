#pragma once

#include "progression/items/item_base.h"
#include "progression/player_progress.h"

// What an item does follows from its key, by which ItemStore reads it. Its class only gives the usual unit value,
// the condition for offering it and the event that tells of a grant.

/// An item that is of no use, and is not offered, until the player owns an upgrade.
template <UpgradeKind kind>
class UpgradeBoundItem : public ItemBase {
public:
    bool IsAvailable() const override { return ItemBase::IsAvailable() && PlayerProgress::IsUpgradeOwned(kind); }
};

class PlainItem : public ItemBase {};
class U5Item : public UpgradeBoundItem<UpgradeKind::U5> {};
class U6Item : public UpgradeBoundItem<UpgradeKind::U6> {};
class U7Item : public UpgradeBoundItem<UpgradeKind::U7> {};

class EventItemA : public AnnouncedItem<EventItemA> {};
class EventItemB : public AnnouncedItem<EventItemB> {};
class EventItemC : public AnnouncedItem<EventItemC> {};
class EventItemD : public AnnouncedItem<EventItemD> {};
class U5EventItem : public AnnouncedItem<U5EventItem, UpgradeBoundItem<UpgradeKind::U5>> {};
class U6EventItem : public AnnouncedItem<U6EventItem, UpgradeBoundItem<UpgradeKind::U6>> {};
class U7EventItem : public AnnouncedItem<U7EventItem, UpgradeBoundItem<UpgradeKind::U7>> {};

/// Raises the energy capacity.
class EnergyCountItem : public AnnouncedItem<EnergyCountItem> {};

/// Shortens the wait for energy. It is granted once at most.
class EnergyRateItem : public AnnouncedItem<EnergyRateItem> {
public:
    EnergyRateItem() { value = 0.05f; }

    bool IsAvailable() const override { return ItemBase::IsAvailable() && WasNeverGranted(); }
};

/// Shortens upgrades.
class UpgradeRateItem : public AnnouncedItem<UpgradeRateItem> {
public:
    UpgradeRateItem() { value = 0.05f; }
};

/// An item with two settings in place of a unit value.
class PairValueItem : public ItemBase {
public:
    void Describe(Schema& schema) override;

    float GetFirstValue() const { return firstValue; }
    float GetSecondValue() const { return secondValue; }

private:
    float firstValue = 9;
    float secondValue = 1.5f;
};

class QuietRateItem : public ItemBase {
public:
    QuietRateItem() { value = 0.05f; }
};

class U6RateItem : public AnnouncedItem<U6RateItem, UpgradeBoundItem<UpgradeKind::U6>> {
public:
    U6RateItem() { value = 0.2f; }
};

class RateItemA : public AnnouncedItem<RateItemA> {
public:
    RateItemA() { value = 0.1f; }
};

class RateItemB : public AnnouncedItem<RateItemB> {
public:
    RateItemB() { value = 0.05f; }
};

class RateItemC : public AnnouncedItem<RateItemC> {
public:
    RateItemC() { value = 0.01f; }
};

class RateItemD : public AnnouncedItem<RateItemD> {
public:
    RateItemD() { value = 0.1f; }
};

class RateItemE : public AnnouncedItem<RateItemE> {
public:
    RateItemE() { value = 0.1f; }
};

class RateItemF : public AnnouncedItem<RateItemF> {
public:
    RateItemF() { value = 0.1f; }
};

class RateItemG : public AnnouncedItem<RateItemG> {
public:
    RateItemG() { value = 0.05f; }
};

class RateItemH : public AnnouncedItem<RateItemH> {
public:
    RateItemH() { value = 0.05f; }
};

class RateItemI : public AnnouncedItem<RateItemI> {
public:
    RateItemI() { value = 0.1f; }
};

class RateItemJ : public AnnouncedItem<RateItemJ> {
public:
    RateItemJ() { value = 0.1f; }
};
