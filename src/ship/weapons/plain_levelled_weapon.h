#pragma once

#include "ship/weapons/levelled_weapon_base.h"

/// Fills an equipment slot without firing any shots.
class PlainLevelledWeapon : public LevelledWeaponBase {};
