#include "effects/destruction/arcing_bomb.h"

#include "platform/particles/particle_system.h"
#include "support/ship_test.h"

namespace {

class ArcingBombTest : public ShipTest {
protected:
    /// A bomb thrown straight up from this far beside the ship, across the play plane and in height.
    Ref<ArcingBomb> Throw(Vector3 offset) {
        const Vector3 at = ship->GetPosition() + offset;
        return Spawn<ArcingBomb>(fmt::format(
            "{{position: [{}, {}, {}], components: {{ArcingBomb: {{explosionPrefab: effects/small_blast, trail: "
            "./Trail}}}}, children: [{{name: Trail, components: {{ParticleSystem: {{emissionRate: 30}}}}}}]}}",
            at.x, at.y, at.z));
    }

    /// The damage that the ship took from a bomb thrown from there.
    float DamageFrom(Vector3 offset) {
        const float before = ship->GetHealth();
        Throw(offset);
        RunSeconds(1);
        return before - ship->GetHealth();
    }
};

TEST_F(ArcingBombTest, BurstsOnItsWayDownAndLeavesItsTrailToFade) {
    Launch();
    const Ref<ArcingBomb> bomb = Throw({0, 0, 3});
    const Ref<ParticleSystem> trail = bomb->GetTransform().Find("Trail")->GetComponent<ParticleSystem>();
    RunFrames();
    EXPECT_THAT(bomb->GetVelocity().y, testing::Lt(6));
    EXPECT_THAT(bomb->GetVelocity().y, testing::Gt(5.5f));
    // 6 units a second up; it bursts once it falls at 2, after 8 / 9.81 s.
    RunSeconds(0.78f);
    EXPECT_TRUE(bomb);
    RunSeconds(0.07f);
    EXPECT_FALSE(bomb);
    ASSERT_TRUE(trail);
    EXPECT_FALSE(trail->emissionEnabled);
}

TEST_F(ArcingBombTest, HurtsTheShipByItsDistanceAcrossThePlayPlane) {
    Launch();
    EXPECT_NEAR(DamageFrom({1.5f, 0, 0}), 2.5f, 1e-4f);
    EXPECT_EQ(DamageFrom({0, 0, 3}), 0);
    EXPECT_NEAR(DamageFrom({0, -4, 0}), 5, 1e-4f);
}

TEST_F(ArcingBombTest, AThrowAtTheShipLeansUpThreeTimesAsMuchAsToward) {
    Launch();
    const Ref<ArcingBomb> bomb =
        Spawn<ArcingBomb>(fmt::format("{{position: [{}, 0, {}], components: {{ArcingBomb: {{aimAtShip: true}}}}}}",
                                      ship->GetPosition().x, ship->GetPosition().z + 4));
    RunFrames();
    const Vector3 direction = bomb->GetLaunchVelocity().Normalized();
    EXPECT_NEAR(direction.y / -direction.z, 3, 0.05f);
    EXPECT_NEAR(direction.x, 0, 1e-3f);
}

}  // namespace
