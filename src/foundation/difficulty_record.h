#pragma once

#include "platform/scripting.h"

/// How one difficulty scales a level. The endless mode raises the first record's factors while it runs.
struct DifficultyRecord {
    /// The damage of enemy shots.
    float weaponFactor = 1;
    /// The damage that the ship takes.
    float damageFactor = 1;
    float coinFactor = 1;
    /// The speed of waves along their paths, and of animations that follow the difficulty.
    float speedFactor = 1;

    void Describe(Schema& schema) {
        schema.Field("weaponFactor", weaponFactor);
        schema.Field("damageFactor", damageFactor);
        schema.Field("coinFactor", coinFactor);
        schema.Field("speedFactor", speedFactor);
    }
};
