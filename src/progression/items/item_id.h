#pragma once

#include "foundation/pref_keys.h"

/// The items whose effects the game reads, by their number in the album. The numbers are part of players' saves.
enum class ItemId {
    ChargeShot = 1,
    StartLevel = 2,
    HomingDamage = 3,
    EnergyCapacity = 4,
    ItemLuck = 5,
    CardLuck = 6,
    LethalSave = 7,
    EnergyRate = 8,
    LeftWingman = 9,
    RightWingman = 10,
    UpgradeRate = 11,
    CatchTime = 12,
    CatchRadius = 13,
    Discount = 14,
    Regeneration = 15,
    BeamBonus = 16,
    BlastBonus = 17,
    ShieldBonus = 18,
    Speed = 19,
    Gate = 20,
    BeamCollectible = 21,
    BlastCollectible = 22,
    ShieldCollectible = 23,
    /// The crown of the collection, which comes only when little or nothing else is left to find.
    Fallback = 24,

    TimedStartLevel = 25,
    TimedMagnet = 26,
    TimedPowerUp = 27,
    TimedLuck = 28,
    TimedEnergyRate = 29,
    TimedUpgradeRate = 30,
};

/// The timed items come after these.
inline constexpr int permanentItemCount = 24;
inline constexpr int itemCount = 30;
/// A timed item's count from its first grant on: a grant adds time to it, not units, and its effect is multiplied by
/// its count.
inline constexpr int timedItemUnits = 1;

inline std::string KeyOf(ItemId id) { return PrefKeys::Item(static_cast<int>(id)); }
