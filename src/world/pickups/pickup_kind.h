#pragma once

/// Chooses the prefab that BonusDropper drops, and what a coin is worth. Who reacts to a pickup depends on its class.
enum class PickupKind {
    None = 0,
    Coin = 1,
    ChanceHealth = 3,  ///< Health that drops only some of the time.
    MainGun = 4,
    SecondGun = 5,
    SideWeapon = 7,
    Beam = 8,  ///< Subject to the beam weapon's drop chance.
    Shield = 12,
    Magnet = 13,
    Blast = 14,
    ScoreLabel = 15,
    Health = 16,
    SureBeam = 17,  ///< A beam charge that always drops.
    FiveCoins = 18,
    Item = 19,
    TimedItem = 20,
    Card = 21,
};
