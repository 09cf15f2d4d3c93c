#pragma once

#include <array>

/// The enumerators' names key the upgrade timers and their saved values; see PrefKeys::UpgradeName.
enum class UpgradeKind {
    U0 = 0,  ///< Hull.
    U1 = 1,  ///< Main gun.
    U2 = 2,  ///< Second gun.
    U3 = 3,  ///< Magnet.
    U4 = 4,  ///< Side weapon.
    U5 = 5,  ///< Beam.
    U6 = 6,  ///< Shield.
    U7 = 7,  ///< Blast.
};

inline constexpr int upgradeKindCount = 8;
inline constexpr std::array<UpgradeKind, upgradeKindCount> allUpgradeKinds = {
    UpgradeKind::U0, UpgradeKind::U1, UpgradeKind::U2, UpgradeKind::U3,
    UpgradeKind::U4, UpgradeKind::U5, UpgradeKind::U6, UpgradeKind::U7};

/// The level of a kind that has not been bought. Owned levels run from 0 to the cap.
inline constexpr int upgradeNotOwned = -1;

/// The hull and the main gun are owned from the start. No level is saved until it has been raised.
constexpr int GetStartingLevel(UpgradeKind kind) { return kind <= UpgradeKind::U1 ? 0 : upgradeNotOwned; }

/// The highest level.
constexpr int GetUpgradeCap(UpgradeKind kind) {
    constexpr std::array<int, upgradeKindCount> caps = {30, 40, 30, 20, 20, 20, 20, 20};
    return caps.at(static_cast<std::size_t>(kind));
}
