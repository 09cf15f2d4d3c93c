/*
 * Registers the component, whose behaviour all comes from LevelledWeaponBase.
 */
#include "ship/weapons/plain_levelled_weapon.h"

VELTRANE_COMPONENT(PlainLevelledWeapon);
