#include "effects/quality/thinned_particles.h"

#include "foundation/display/quality_manager.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"

namespace {

using ThinnedParticlesTest = GameTest;

TEST_F(ThinnedParticlesTest, APresetDrawingHalfTheMistEmitsHalfOfItTwiceAsDense) {
    Spawn("components: {QualityManager: {startPresetId: 4, presets: [{id: 4}, {id: 5, softParticleShare: 0.5}]}}");
    const std::string mist =
        "components: {ThinnedParticles: {}, ParticleSystem: {emissionRate: 4, maxParticles: 10, "
        "colorOverLife: [[0, '#ffffff00'], [1, '#ffffff80']]}}";
    const Ref<ParticleSystem> whole = Spawn(mist).GetComponent<ParticleSystem>();
    RunFrames();
    QualityManager::GetInstance().ApplyPresetById(5);
    const Ref<ParticleSystem> thinned = Spawn(mist).GetComponent<ParticleSystem>();
    RunFrames();

    EXPECT_EQ(whole->emissionRate, 4);
    EXPECT_EQ(whole->maxParticles, 10);
    EXPECT_NEAR(whole->look.colorOverLife.keys[1].color.a, 0.502f, 0.001f);
    EXPECT_EQ(thinned->emissionRate, 2);
    EXPECT_EQ(thinned->maxParticles, 5);
    // Two layers of alpha a let through (1 - a) squared.
    EXPECT_EQ(thinned->look.colorOverLife.keys[0].color.a, 0);
    EXPECT_NEAR(thinned->look.colorOverLife.keys[1].color.a, 1 - 0.498f * 0.498f, 0.001f);
}

}  // namespace
