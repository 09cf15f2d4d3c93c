/*
 * Measures what a damaging zone does to the ship as it enters, leaves and enters again, by the
 * health lost in half a second and by the lines that end at the ship. The zone is moved while the
 * ship is left where it is, and a few frames run after each move so that the overlap is noticed
 * before anything is measured.
 */
#include "platform/graphics/line_renderer.h"
#include "support/field_test.h"
#include "world/hazards/damage_zone.h"
#include "world/hazards/lightning_zone.h"

namespace {

class HazardsTest : public FieldTest {
protected:
    void SetUp() override { Play(); }

    void Move(GameObject& zone, bool ontoShip) {
        zone.GetTransform().SetPosition(ontoShip ? ship->GetPosition() : farFromShip);
        RunFrames(3);
    }
    float LossInHalfASecond() {
        const float before = ship->GetHealth();
        RunSeconds(0.5f);
        return before - ship->GetHealth();
    }
    // A line counts only if it is enabled and its last point is within 0.1 of the ship. Points of
    // a line that is not in world space are relative to its transform, so they are converted
    // before the distance is taken.
    static int CountLinesToShip(GameObject& zone, Vector3 shipPosition) {
        return std::ranges::count_if(zone.GetComponentsInChildren<LineRenderer>(), [&](const Ref<LineRenderer>& line) {
            if (!line->IsEnabled()) return false;
            const Vector3 end = line->GetPosition(line->GetPositionCount() - 1);
            return Vector3::Distance(line->useWorldSpace ? end : line->GetTransform().TransformPoint(end),
                                     shipPosition) < 0.1f;
        });
    }
};

TEST_F(HazardsTest, DrainTheShipWhileItIsInside) {
    // The losses are for half a second: 1.0 and 1.5 mean 2 and 3 health per second.
    for (const auto& [prefab, loss, lines] :
         {std::tuple{"hazards/beam_tower", 1.0f, 1}, {"hazards/lightning_gate", 1.5f, 4}}) {
        SCOPED_TRACE(prefab);
        GameObject& zone = Place(prefab, farFromShip);
        EXPECT_EQ(LossInHalfASecond(), 0);
        // The second entry comes while the bolts of the first still linger.
        for (const bool inside : {true, false, true}) Move(zone, inside);
        EXPECT_NEAR(LossInHalfASecond(), loss, 0.01f);
        EXPECT_EQ(CountLinesToShip(zone, ship->GetPosition()), lines);
        Move(zone, false);
        EXPECT_EQ(LossInHalfASecond(), 0);
        EXPECT_EQ(CountLinesToShip(zone, ship->GetPosition()), 0);
    }
}

TEST_F(HazardsTest, AZoneDisabledWithTheShipInsideLetsGoForGood) {
    GameObject& zone = Place("hazards/beam_tower", farFromShip);
    RunFrames();
    Move(zone, true);
    // Only the component is disabled. The object still moves off the ship and back on, and that
    // second entry must not start the drain again.
    zone.GetComponent<DamageZone>()->Disable();
    EXPECT_EQ(LossInHalfASecond(), 0);
    Move(zone, false);
    Move(zone, true);
    EXPECT_EQ(LossInHalfASecond(), 0);
}

TEST_F(HazardsTest, LightningNeedsTwoBolts) {
    GameObject& zone =
        Spawn("{prefab: hazards/lightning_gate, position: [9, 0, 0], components: {LightningZone: {boltCount: 1}}}");
    RunFrames();
    // A single bolt is reported as one error, and the zone then does no damage even with the ship
    // inside.
    EXPECT_EQ(TakeErrors().Count(), 1);
    Move(zone, true);
    EXPECT_EQ(LossInHalfASecond(), 0);
}

}  // namespace
