/*
 * Puts a turret and a gunboat under the same kill zone and expects only the turret to die. The box
 * reaches from -1.5 to 1.5 in height, while both units are placed at -4.
 */
#include "world/triggers/kill_zone.h"

#include "support/field_test.h"
#include "world/units/unit_base.h"

namespace {

using KillZoneTest = FieldTest;

TEST_F(KillZoneTest, MeetsGroundUnitsByTheirHitColliderAndSparesBoats) {
    Play();
    const Ref gun = Place("units/turret", {-1, -4, 4}).GetComponent<UnitBase>();
    const Ref boat = Place("units/gunboat", {1, -4, 4}).GetComponent<UnitBase>();
    RunSeconds(1.5f);  // past their first moments, when nothing hurts them
    Spawn("{layer: PlayerShots, position: [0, 0, 3], components: {BoxCollider: {size: [6, 3, 6]}, KillZone: {}}}");
    RunSeconds(0.2f);
    // A killed unit may already be destroyed, so an empty reference counts as dead too.
    EXPECT_TRUE(!gun || gun->IsDead());
    ASSERT_TRUE(boat);
    EXPECT_FALSE(boat->IsDead());
}

}  // namespace
