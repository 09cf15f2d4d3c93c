/*
 * Spawns particle systems under quality presets that draw all or only a share of soft particles,
 * and compares their settings. Thinning lowers the emission and the particle limit by the share
 * and raises the opacity to make up for it. The choice is made for a system as it comes up, so the
 * tests apply the preset before they spawn the system it should affect. The last two tests check
 * that this happens ahead of the prewarm and that large puffs are sampled from the full-size
 * picture.
 */
#include "effects/quality/thinned_particles.h"

#include "foundation/display/quality_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/full_size_sampling.h"
#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"

namespace {

using ThinnedParticlesTest = GameTest;

// Switches its target on in a routine, after the frame's updates, as the scenery streamer does with a section.
class StreamingSwitch : public Script {
public:
    // Not owned. It must be set before the routine resumes, which uses it unchecked.
    GameObject* target = nullptr;

protected:
    void Start() override { StartCoroutine(SwitchOn()); }

private:
    Routine SwitchOn() {
        // Waiting a frame moves the activation out of Start, so the target wakes at a point where
        // the ordinary start of the frame has passed.
        co_await NextFrame{};
        target->SetActive(true);
    }
};
VELTRANE_COMPONENT(StreamingSwitch);

TEST_F(ThinnedParticlesTest, APresetDrawingHalfTheMistEmitsHalfOfItTwiceAsDense) {
    Spawn("components: {QualityManager: {startPresetId: 4, presets: [{id: 4}, {id: 5, softParticleShare: 0.5}]}}");
    const std::string mist =
        "components: {ThinnedParticles: {}, ParticleSystem: {emissionRate: 4, emissionPerDistance: 2, burst: [2, 6], "
        "bursts: [{time: 1, count: 8}], maxParticles: 10, colorOverLife: [[0, '#ffffff00'], [1, '#ffffff80']]}}";
    const Ref<ParticleSystem> whole = Spawn(mist).GetComponent<ParticleSystem>();
    RunFrames();
    // The whole mist has already had its frame under preset 4, and the checks below show that a
    // later change of preset does not touch it.
    QualityManager::GetInstance().ApplyPresetById(5);
    const Ref<ParticleSystem> thinned = Spawn(mist).GetComponent<ParticleSystem>();
    RunFrames();

    EXPECT_EQ(whole->emissionRate, 4);
    EXPECT_EQ(whole->maxParticles, 10);
    EXPECT_NEAR(whole->look.colorOverLife.keys[1].color.a, 0.502f, 0.001f);
    // With a share of 0.5 each amount is halved: the rate from 4 to 2, the limit from 10 to 5, the
    // emission per distance from 2 to 1, the burst from 2-6 to 1-3 and the timed burst from 8 to
    // 4.
    EXPECT_EQ(thinned->emissionRate, 2);
    EXPECT_EQ(thinned->maxParticles, 5);
    EXPECT_EQ(thinned->emissionPerDistance, 1);
    EXPECT_EQ(std::pair(thinned->burst.min, thinned->burst.max), std::pair(1.0f, 3.0f));
    EXPECT_EQ(thinned->bursts[0].count.max, 4);
    // Two layers of alpha a let through (1 - a) squared.
    EXPECT_EQ(thinned->look.colorOverLife.keys[0].color.a, 0);
    // The alpha 80 in hex is 128 / 255 = 0.502, which lets 0.498 through. One puff now stands for
    // two, so its alpha becomes 1 - 0.498 x 0.498 = 0.752.
    EXPECT_NEAR(thinned->look.colorOverLife.keys[1].color.a, 1 - 0.498f * 0.498f, 0.001f);
}

TEST_F(ThinnedParticlesTest, AFaintMistsOwnShareReplacesThePresetsOnlyWhereThePresetThins) {
    Spawn("components: {QualityManager: {startPresetId: 4, presets: [{id: 4}, {id: 5, softParticleShare: 0.5}]}}");
    const std::string mist =
        "components: {ThinnedParticles: {share: 0.25}, ParticleSystem: {emissionRate: 4, maxParticles: 12, "
        "colorOverLife: [[0, '#ffffff00'], [1, '#ffffff40']]}}";
    const Ref<ParticleSystem> whole = Spawn(mist).GetComponent<ParticleSystem>();
    RunFrames();
    QualityManager::GetInstance().ApplyPresetById(5);
    const Ref<ParticleSystem> thinned = Spawn(mist).GetComponent<ParticleSystem>();
    RunFrames();

    // Preset 4 does not thin, so the mist's own share of 0.25 has no effect here.
    EXPECT_EQ(std::pair(whole->emissionRate, whole->maxParticles), std::pair(4.0f, 12));
    EXPECT_NEAR(whole->look.colorOverLife.keys[1].color.a, 0.251f, 0.001f);
    // The own share of 0.25 counts instead of the preset's 0.5 and is not multiplied with it: the
    // rate falls from 4 to 1 and the limit from 12 to 3. A product of 0.125 would give a rate of
    // 0.5.
    EXPECT_EQ(std::pair(thinned->emissionRate, thinned->maxParticles), std::pair(1.0f, 3));
    // Four layers of alpha a let through (1 - a) to the fourth.
    EXPECT_NEAR(thinned->look.colorOverLife.keys[1].color.a, 1 - std::pow(1 - 0.251f, 4.0f), 0.001f);
}

TEST_F(ThinnedParticlesTest, AMistFirstSwitchedOnByTheStreamerIsThinnedBeforeItsPrewarm) {
    Spawn("components: {QualityManager: {startPresetId: 5, presets: [{id: 4}, {id: 5, softParticleShare: 0.5}]}}");
    QualityManager::GetInstance().ApplyPresetById(5);
    GameObject& mist = Spawn(
        "{active: false, components: {ThinnedParticles: {}, ParticleSystem: {prewarm: true, emissionRate: 10, "
        "maxParticles: 10, startLifetime: [5, 5]}}}");
    // The target is handed over before any frame runs. The frames after it cover the start of the
    // switch, its wait and the first activation of the mist.
    Spawn("components: {StreamingSwitch: {}}").GetComponent<StreamingSwitch>()->target = &mist;
    RunFrames(3);
    // The particles of the prewarm live on for their whole life, so a cap lowered after it comes too late.
    EXPECT_EQ(mist.GetComponent<ParticleSystem>()->GetParticleCount(), 5);
}

TEST_F(ThinnedParticlesTest, PuffsNeverDrawnSmallerThanTheirPictureTakeTheNearestTexelOfItsFullSize) {
    Spawn("components: {QualityManager: {startPresetId: 5, presets: [{id: 4}, {id: 5, softParticleShare: 0.5}]}}");
    QualityManager::GetInstance().ApplyPresetById(5);
    // Looks straight down on puffs that lie flat, so the camera's height alone sets their size on
    // the screen.
    Camera& camera = Spawn<Camera>(
        "{tag: MainCamera, rotation: [90, 0, 0], components: {Camera: {fieldOfView: 60, backgroundColor: '#000000'}}}");
    const std::string smoke = "ParticleSystem: {material: effects/smoke, startSize: 2, facing: Flat}";
    // The least size of a puff on the screen in pixels, against the picture's 128 a side.
    for (const auto& [pixels, isFullSize] : {std::pair(200.0f, true), std::pair(50.0f, false)}) {
        // At height h the view spans 2 x h x tan(30°), so a puff of size 2 covers 2 x screen
        // height / span pixels; this is solved for h. On a screen 600 high, 200 pixels need 1200 /
        // (1.1547 x 200) = 5.2 units.
        const float height = 2 * Screen::GetHeight() / (2 * std::tan(30 * Mathf::Deg2Rad) * pixels);
        // The camera has to be in place before the spawn, because the sampling is checked straight
        // after it, with no frame run between. At 200 pixels the picture of 128 is enlarged and
        // its full size is enough; at 50 it is shrunk and needs its smaller levels.
        camera.GetTransform().SetPosition({0, height, 0});
        const Ref<ParticleSystem> mist =
            Spawn("components: {ThinnedParticles: {}, " + smoke + "}").GetComponent<ParticleSystem>();
        EXPECT_EQ(mist->GetSharedMaterial()->GetFloat(fullSizeMainTextureProperty), isFullSize ? fullSizeNearest : 0)
            << pixels;
    }
    // The picture's other users still choose their levels.
    const Ref<ParticleSystem> other = Spawn("components: {" + smoke + "}").GetComponent<ParticleSystem>();
    EXPECT_EQ(other->GetSharedMaterial()->GetFloat(fullSizeMainTextureProperty), 0);
}

}  // namespace
