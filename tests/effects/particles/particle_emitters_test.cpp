/*
 * Checks three components that drive the particle system on their own object: one follows its
 * movement, one a timer and one a touch. Each test runs a known number of frames or seconds and
 * then reads the system's emission flag or its particles.
 */
#include "effects/particles/motion_trail_emitter.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"
#include "support/hand.h"

namespace {

using ParticleEmittersTest = GameTest;

// Emits nothing by itself, and its particles outlive the tests that use it, so each particle
// counted there came from the emitter under test.
constexpr const char* quietSystem = "ParticleSystem: {playOnAwake: false, emissionRate: 0, startLifetime: 10}";

TEST_F(ParticleEmittersTest, AMovingTrailKeepsItsHeadingLevelAndStopsInTheFirstFrameThatItStandsStill) {
    const Ref<MotionTrailEmitter> still =
        Spawn("components: {ParticleSystem: {}, MotionTrailEmitter: {}}").GetComponent<MotionTrailEmitter>();
    auto& moving = Spawn<MotionTrailEmitter>(
        "{rotation: [-30, 40, 0], components: {ParticleSystem: {}, MotionTrailEmitter: {levelHeading: true}}}");
    for (int frame = 1; frame <= 5; ++frame) {
        // A step of 0.1 before each frame keeps the trail moving up to the fifth. The single frame
        // run after the loop is then the first without movement, and it must already end the
        // emission.
        moving.GetTransform().SetPosition({0, 0, 0.1f * static_cast<float>(frame)});
        RunFrames();
    }
    EXPECT_FALSE(still->IsEnabled());
    EXPECT_FALSE(still->GetComponent<ParticleSystem>()->emissionEnabled);
    EXPECT_TRUE(moving.GetComponent<ParticleSystem>()->emissionEnabled);
    EXPECT_THAT(moving.GetTransform().GetEulerAngles(), IsNear(Vector3{0, 40, 0}, 1e-3f));

    RunFrames();
    EXPECT_FALSE(moving.GetComponent<ParticleSystem>()->emissionEnabled);
}

TEST_F(ParticleEmittersTest, TheRotatingEmitterTurnsEachParticleByTheNextAngleOfItsList) {
    const ParticleSystem& system = *Spawn(std::string("components: {") + quietSystem +
                                          ", RotatingParticleEmitter: {angles: [0, 90, 45], interval: 0.1}}")
                                        .GetComponent<ParticleSystem>();
    // Emissions at 0, 0.1, 0.2 and 0.3 seconds fit into 0.35. The fourth particle has angle 0
    // again, since the list of three starts over.
    RunSeconds(0.35f);
    List<float> rotations;
    for (const Particle& particle : system.GetParticles()) rotations.push_back(particle.rotation);
    EXPECT_THAT(rotations, testing::ElementsAre(0, 90, 45, 0));
}

TEST_F(ParticleEmittersTest, ATouchEmitsAParticleInEachFrameThatItLasts) {
    const ParticleSystem& system = *Spawn(std::string("components: {") + quietSystem + ", TouchParticleEmitter: {}}")
                                        .GetComponent<ParticleSystem>();
    RunFrames(3);
    Hand::Press({100, 100});
    RunFrames(3);
    Hand::Release();
    RunFrames(3);
    // Three frames with the finger down give three particles, and the frame that sees it lifted
    // gives the fourth. The frames before and after add none.
    EXPECT_EQ(system.GetParticleCount(), 4);
}

}  // namespace
