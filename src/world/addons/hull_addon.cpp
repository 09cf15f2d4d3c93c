/*
 * Reads the value for a level out of the level table, after holding the level between 0 and the
 * cap of its upgrade.
 */
#include "world/addons/hull_addon.h"

#include "progression/upgrades/upgrade_kind.h"
#include "world/addons/level_table.h"

VELTRANE_COMPONENT(HullAddon);

void HullAddonLevel::Describe(Schema& schema) { schema.Field("value", value); }

void HullAddon::Describe(Schema& schema) { schema.Field("levels", levels).Required(); }

void HullAddon::SetLevel(int level) {
    value = ReadLevelTable(levels, &HullAddonLevel::value, Mathf::Clamp(level, 0, GetUpgradeCap(UpgradeKind::U0)));
}
