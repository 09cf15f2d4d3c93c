/*
 * Stores the live particles of a system in a snapshot, copies the object and checks that the copy
 * starts with the stored particles. An empty snapshot must leave an ordinary looping system as it
 * was.
 */
#include "effects/particles/particle_snapshot.h"

#include "platform/particles/particle_system.h"
#include "support/game_test.h"

namespace {

using ParticleSnapshotTest = GameTest;

TEST_F(ParticleSnapshotTest, KeepsAHundredAndPutsThemBackAtTheStart) {
    WriteAsset("prefabs/probe.yaml",
               "components: {ParticleSystem: {playOnAwake: false, maxParticles: 2000, startLifetime: 100}, "
               "ParticleSnapshot: {}}");
    auto& snapshot = Spawn<ParticleSnapshot>("prefab: probe");
    auto& system = *snapshot.GetComponent<ParticleSystem>();
    // More than the snapshot can hold, so that storing has to stop at its capacity.
    system.Emit(150);
    snapshot.Store();
    ASSERT_EQ(snapshot.GetStored().Count(), ParticleSnapshot::capacity);
    EXPECT_EQ(snapshot.GetStored()[7].position, system.GetParticles()[7].position);

    const Ref<ParticleSnapshot> copy = Instantiate(Ref<ParticleSnapshot>(snapshot));
    RunFrames();
    const ParticleSystem& restored = *copy->GetComponent<ParticleSystem>();
    EXPECT_EQ(restored.GetParticleCount(), ParticleSnapshot::capacity);
    EXPECT_FALSE(restored.loop);

    snapshot.RandomEmit();
    // The 150 particles emitted earlier are within this total, and the system's limit of 2000 is
    // not what ends it.
    EXPECT_EQ(system.GetParticleCount(), 1000);
}

TEST_F(ParticleSnapshotTest, AnEmptySnapshotLeavesTheSystemAlone) {
    auto& system = Spawn<ParticleSystem>(
        "components: {ParticleSystem: {emissionRate: 60, startLifetime: 5}, ParticleSnapshot: {}}");
    RunSeconds(0.5f);
    EXPECT_TRUE(system.loop);
    // Half a second at 60 a second gives about 30, so 20 leaves room for uneven frames.
    EXPECT_GT(system.GetParticleCount(), 20);
}

}  // namespace
