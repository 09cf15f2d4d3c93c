/*
 * Feeds bullets to a particle stream by hand and reads back the ship's health and the number of
 * bullets left. The stream's own emission rate is 0 and a bullet lives 5 seconds, so within these
 * few frames a bullet can vanish only by hitting something.
 */
#include "effects/particles/particle_emission_switch.h"

#include "platform/particles/particle_system.h"
#include "ship/projectiles/blast_projectile.h"
#include "support/ship_test.h"

namespace {

class ParticleEmissionSwitchTest : public ShipTest {
protected:
    void SetUp() override {
        Launch();
        stream = Spawn<ParticleEmissionSwitch>(R"(
components:
  ParticleSystem: {simulationSpace: World, playOnAwake: false, emissionRate: 0, startLifetime: 5}
  ParticleEmissionSwitch: {mainSystem: ., damagePerParticle: 1.5, hitRadius: 0.5}
)");
        RunFrames();
    }

    ParticleSystem& Particles() const { return *stream->GetComponent<ParticleSystem>(); }
    void EmitAt(Vector3 position) const { Particles().Emit({.position = position}); }

    Ref<ParticleEmissionSwitch> stream;
};

TEST_F(ParticleEmissionSwitchTest, BulletsInSightHurtAShipOnceAFrameForAllThatReachIt) {
    const float health = ship->GetHealth();
    const Vector3 centre = ship->GetTransform().GetPosition();
    for (const float x : {0.0f, 0.2f, -0.3f}) EmitAt(centre + Vector3{x, 0, 0});
    EmitAt(centre + Vector3{0, 0, 0.6f});
    RunFrames(3);
    EXPECT_TRUE(stream->IsEnabled());
    EXPECT_EQ(ship->GetHealth(), health - 4.5f);
    EXPECT_EQ(Particles().GetParticleCount(), 1);
}

// The blast goes off 8 units from the ship, so the bullet on the ship is outside it: that one
// neither hurts nor disappears, while the one at the blast's centre does.
TEST_F(ParticleEmissionSwitchTest, WhileABlastLastsAnywhereBulletsHurtNoShipAndThoseInsideItBurst) {
    stream->SetEmitting(true);
    EXPECT_TRUE(stream->IsEnabled());
    const Vector3 far = ship->GetPosition() + Vector3{0, 0, 8};
    Instantiate(Resources::Load<BlastProjectile>("shots/blast"), far, {})->Activate();
    const float health = ship->GetHealth();
    EmitAt(ship->GetTransform().GetPosition());
    EmitAt(far);
    RunFrames(2);
    EXPECT_EQ(ship->GetHealth(), health);
    EXPECT_EQ(Particles().GetParticleCount(), 1);
}

}  // namespace
