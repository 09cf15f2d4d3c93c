// The pieces of a cliff that falls when its powder store goes up, as the stages put them together.
#include "support/field_test.h"
#include "world/units/unit_base.h"

namespace {

using ClearingZoneTest = FieldTest;

TEST_F(ClearingZoneTest, APowderStoreBlastSetsOffTheActivatorAroundIt) {
    Play();
    UnitBase& store = *Place("units/powder_store", {0, -2, 4}).GetComponent<UnitBase>();
    const GameObject& trigger = Spawn(R"(
position: [0, -2, 4]
components: {SphereCollider: {radius: 1}, TriggerActivator: {revealedObjects: [./Fall]}}
children: [{name: Fall, active: false}]
)");
    const GameObject& fall = trigger.GetTransform().GetChild(0).GetGameObject();
    RunFrames(3);
    EXPECT_FALSE(fall.IsActiveSelf());
    store.Kill(store.GetPosition());
    EXPECT_TRUE(RunUntil([&] { return fall.IsActiveSelf(); }, 0.5f));
}

TEST_F(ClearingZoneTest, AKillZoneMeetsGroundUnitsByTheirHitColliderAndSparesBoats) {
    Play();
    const Ref gun = Place("units/turret", {-1, -4, 4}).GetComponent<UnitBase>();
    const Ref boat = Place("units/gunboat", {1, -4, 4}).GetComponent<UnitBase>();
    RunSeconds(1.5f);  // past their first moments, when nothing hurts them
    Spawn("{layer: PlayerShots, position: [0, 0, 3], components: {BoxCollider: {size: [6, 3, 6]}, KillZone: {}}}");
    RunSeconds(0.2f);
    EXPECT_TRUE(!gun || gun->IsDead());
    ASSERT_TRUE(boat);
    EXPECT_FALSE(boat->IsDead());
}

}  // namespace
