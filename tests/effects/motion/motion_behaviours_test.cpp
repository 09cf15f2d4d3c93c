/*
 * Runs moving and turning components for a set time and checks where their objects end up. Scenes
 * are written as text, and the expected values follow from speeds, accelerations and curve keys
 * given there. A fly-in either dives in place or lands on a target and follows its path, depending
 * on where the craft is placed. The others cover attracted particles, a thrown object, and
 * rotation that follows a move or is reset.
 */
#include "effects/motion/ballistic_motion.h"
#include "effects/orientation/face_move_direction.h"
#include "effects/orientation/rotation_reset.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"

namespace {

using MotionBehavioursTest = GameTest;

TEST_F(MotionBehavioursTest, ACraftPlacedBeforeTheBandDivesWhileItsSoundFades) {
    WriteAsset("animations/probe/dive.yaml", "length: 5");
    auto& craft = Spawn<Transform>(R"(
position: [0, 2, 70]
components:
  Animation: {clip: probe/dive, playAutomatically: false}
  AudioSource: {clip: world/crackle, loop: true, playOnAwake: true}
  AudioFader: {}
  FlyInSequence: {animation: ., fader: .}
)");
    RunFrames(2);
    // Read after two frames, so that the next frame alone can be measured: it closes a hundredth
    // of the gap to -0.8. From a height of 2 that would be 2 - 2.8 * 0.01 = 1.972.
    const float height = craft.GetPosition().y;
    RunFrames();
    EXPECT_NEAR(craft.GetPosition().y, height + (-0.8f - height) * 0.01f, 1e-5f);
    EXPECT_EQ(craft.GetPosition().z, 70);
    RunSeconds(4);
    EXPECT_NEAR(craft.GetComponent<AudioSource>()->GetVolume(), 0.5f, 0.02f);
    EXPECT_NEAR(craft.GetComponent<AudioSource>()->GetPitch(), 1.375f, 0.02f);
}

TEST_F(MotionBehavioursTest, ACraftPlacedInTheBandLandsOnItsTargetAndFliesAlongTheTargetsPath) {
    Spawn(R"(
tag: FlyInTarget
position: [0, 0, 100]
components: {PathStrip: {}}
children:
  - {name: Landing, rotation: [0, 90, 0]}
  - {position: [4, 0, 4]}
  - {position: [8, 0, 0]}
)");
    // The sequence names no target; the object above carries the tag FlyInTarget instead. At z =
    // 90 the craft is inside the band from 80 to 120, which selects the landing and not the dive.
    auto& craft = Spawn<Transform>(R"(
position: [0, 3, 90]
components:
  AudioSource: {clip: world/crackle, loop: true, playOnAwake: true}
  AudioFader: {}
  FlyInSequence: {fader: ., bandStart: 80, bandEnd: 120, approachSpeed: 10, pathSpeed: 0.25}
)");
    // From (0, 3, 90) to (0, 0, 100) is about 10.44 units, or 1.044 seconds at speed 10.
    RunSeconds(1.05f);
    EXPECT_THAT(craft.GetPosition(), IsNear({0, 0, 100}, 0.25f)) << "landed";
    // Half way along the path, whose middle point lies half way along its length.
    RunSeconds(2);
    // At 0.25 of the path a second, two seconds cover half of it, and the whole takes four.
    EXPECT_THAT(craft.GetPosition(), IsNear({4, 0, 104}, 0.1f));
    RunSeconds(3);
    EXPECT_THAT(craft.GetPosition(), IsNear({8, 0, 100}, 1e-4f));
    // The craft ends with the rotation of the Landing child.
    EXPECT_THAT(craft.GetEulerAngles(), IsNear({0, 90, 0}, 1e-3f));
}

TEST_F(MotionBehavioursTest, TheAttractorPullsOnlyWithinItsRadiusAndSwallowsWhatComesNear) {
    auto& field = Spawn<ParticleSystem>(R"(
children:
  - name: Points
    components:
      ParticleSystem: {playOnAwake: false, simulationSpace: World}
      PointAttractorEmitter: {emitter: ., attractor: ../Attractor, attractRadius: 4, attractStrength: 1, killRadius: 0.5, points: [[4, 0, 0], [0, 0, 2], [0, 0.4, 0]]}
  - name: Attractor
)");
    RunFrames();
    const List<Particle>& particles = field.GetParticles();
    // The point at 0.4 lies within the kill radius of 0.5 and is gone, leaving two particles in
    // the order of the list.
    ASSERT_EQ(particles.Count(), 2);
    // A distance of exactly 4 is already outside the pull. The particle at distance 2 moves 0.25
    // units a second, so one frame of 1/60 second takes it to about 1.99583.
    EXPECT_EQ(particles[0].position, (Vector3{4, 0, 0}));
    EXPECT_NEAR(particles[1].position.z, 2 - 0.25f / 60, 1e-5f);
}

TEST_F(MotionBehavioursTest, ABallisticObjectFallsAndTurnsAlongItsCurveEvenBeyondItsEnd) {
    auto& thrown = Spawn<Transform>(R"(
components:
  BallisticMotion: {speed: 2, acceleration: [0, -1, 0], targetRotation: [0, 90, 0], duration: 2, rotationCurve: [[0, 0], [1, 0.5], [2, 1]]}
)");
    RunSeconds(2);
    // The curve is read at time over duration: 2 / 2 = 1 gives 0.5, half of 90 degrees. Two
    // seconds later it is read at 2, past the duration, and gives the full turn.
    EXPECT_NEAR(thrown.GetEulerAngles().y, 45, 1);
    EXPECT_NEAR(thrown.GetPosition().z, 4, 0.05f);
    // Half the acceleration times the time squared: -0.5 * 1 * 2 * 2 = -2.
    EXPECT_NEAR(thrown.GetPosition().y, -2, 0.05f);
    RunSeconds(2);
    EXPECT_NEAR(thrown.GetEulerAngles().y, 90, 1);
}

TEST_F(MotionBehavioursTest, OrientationsFollowTheMoveOrAreResetAndRestored) {
    auto& mover = Spawn<FaceMoveDirection>("components: {FaceMoveDirection: {}}");
    auto& reset = Spawn<RotationReset>("{rotation: [0, 30, 0], components: {RotationReset: {}}}");
    RunFrames();
    mover.GetTransform().SetPosition({1, 0, 1});
    RunFrames();
    EXPECT_THAT(mover.GetTransform().GetForward(), IsNear(Vector3{1, 0, 1}.Normalized()));
    // A frame without movement has no direction to face, so the last one must be kept.
    RunFrames();
    EXPECT_THAT(mover.GetTransform().GetForward(), IsNear(Vector3{1, 0, 1}.Normalized()));

    EXPECT_THAT(reset.GetTransform().GetForward(), IsNear(Vector3::forward));
    // The starting rotation is remembered across the reset, which is what makes the 30 degrees
    // available again.
    reset.RestoreRotation();
    EXPECT_NEAR(reset.GetTransform().GetEulerAngles().y, 30, 1e-3f);
}

}  // namespace
