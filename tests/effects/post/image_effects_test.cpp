#include "effects/post/fixed_image_effect.h"
#include "effects/post/ghost_trail_effect.h"
#include "effects/post/screen_to_particles.h"
#include "effects/post/slow_motion_trail_effect.h"
#include "effects/weather/storm_effect.h"
#include "levels/hud/hud_controller.h"
#include "platform/core/first_use.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/services/system_info.h"
#include "support/picture_test.h"

namespace {

class ImageEffectsTest : public PictureTest {
protected:
    /// Switched off, as the game's camera holds it, over a black background.
    SlowMotionTrailEffect& AddTrail() {
        return *AddCamera(
                    "backgroundColor: '#000000'}, SlowMotionTrailEffect: {compositeShader: trail_composite, "
                    "blurShader: trail_blur, enabled: false")
                    .GetComponent<SlowMotionTrailEffect>();
    }
};

TEST_F(ImageEffectsTest, WhatMovesLeavesAFadingGhostUntilTheTrailStartsAfresh) {
    const Ref<GhostTrailEffect> trail =
        AddCamera(
            "backgroundColor: '#000000'}, GhostTrailEffect: {shader: ghost_trail, tint: '#ffffff80', effectAmount: 0")
            .GetComponent<GhostTrailEffect>();
    GameObject& quad = AddQuad("position: [-5, 0, 0], scale: 8", "color: '#ffffff'");
    EXPECT_THAT(At(Draw(), -5, 0), Shows(Color::white));
    EXPECT_EQ(trail->GetAccumulation()->GetWidth(), side);

    quad.GetTransform().SetPosition({5, 0, 0});
    Texture2D picture = Draw();
    EXPECT_THAT(At(picture, -5, 0), Shows(Color::gray));
    EXPECT_THAT(At(picture, 5, 0), Shows(Color::gray));
    EXPECT_THAT(At(Draw(), -5, 0), Shows(Color{0.25f, 0.25f, 0.25f}));

    trail->SetEnabled(false);
    trail->SetEnabled(true);
    quad.GetTransform().SetPosition({-5, 0, 0});
    picture = Draw();
    EXPECT_THAT(At(picture, 5, 0), Shows(Color::black));
    EXPECT_THAT(At(picture, -5, 0), Shows(Color::white));
}

TEST_F(ImageEffectsTest, WithoutImageEffectsTheTrailLeavesThePictureAlone) {
    SystemInfo::Edit().supportsImageEffects = false;
    AddCamera("backgroundColor: '#000000'}, GhostTrailEffect: {shader: ghost_trail, tint: '#ffffff80'");
    GameObject& quad = AddQuad("position: [-5, 0, 0], scale: 8", "color: '#ffffff'");
    Draw();
    quad.GetTransform().SetPosition({5, 0, 0});
    EXPECT_THAT(At(Draw(), -5, 0), Shows(Color::black));
}

TEST_F(ImageEffectsTest, AFixedImageHidesTheSceneBehindItsTexture) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixel(0, 0, Color::green);
    texture->Apply();
    Resources::Provide("probe", texture);
    AddCamera("backgroundColor: '#000000'}, FixedImageEffect: {texture: probe");
    AddQuad("scale: 8", "color: '#ffffff'");
    const Texture2D picture = Draw();
    EXPECT_THAT(At(picture, 0, 0), Shows(Color::green));
    EXPECT_THAT(At(picture, 9, 9), Shows(Color::green));
}

// Warmed while off, the trail has its programs when slow motion begins. It makes its textures over the frames that
// follow, a few in each, and its after-image starts from the picture of the frame it is first drawn in, not from one
// of the frames it got ready in nor from the one it was warmed with.
TEST_F(ImageEffectsTest, SlowMotionBeginsWithNothingToBuildAndNoOlderPicture) {
    FirstUse::Enable();
    SlowMotionTrailEffect& trail = AddTrail();
    GameObject& quad = AddQuad("position: [-5, 0, 0], scale: 6", "color: '#ffffff'");
    Draw();
    Draw();
    FirstUse::Take();
    const auto expectLittleNew = [](const FirstUse::Tally& tally) {
        EXPECT_EQ(tally.counts[int(FirstUse::Kind::Program)], 0) << tally.longest;
        EXPECT_EQ(tally.counts[int(FirstUse::Kind::DrawState)], 0) << tally.longest;
        EXPECT_LE(tally.counts[int(FirstUse::Kind::Texture)], 2) << tally.longest;
    };

    HudController::OnSlowMotionChanged.Raise(true);
    Time::SetTimeScale(0.3f);
    // Reading the screen makes a texture of its own, so each frame's tally is taken first.
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames();
        expectLittleNew(FirstUse::Take());
        EXPECT_FALSE(trail.IsReady());
        EXPECT_THAT(At(Read(), -5, 0), Shows(Color::white));
        FirstUse::Take();
    }
    quad.GetTransform().SetPosition({5, 0, 0});
    RunFrames();
    expectLittleNew(FirstUse::Take());
    EXPECT_TRUE(trail.IsReady());
    const Texture2D picture = Read();
    EXPECT_THAT(At(picture, -5, 0), Shows(Color::black));
    EXPECT_THAT(At(picture, 5, 0), Shows(Color::white));
}

// Told that it will flash in play, the storm warms up while off: its first flash has no program to build and finds
// the pictures of the screen's size that it draws through made.
TEST_F(ImageEffectsTest, AStormThatWarmsUpHasNothingToMakeAtItsFirstFlash) {
    FirstUse::Enable();
    auto& storm = *AddCamera(
                       "backgroundColor: '#000000'}, StormEffect: {enabled: false, warmUp: true, material: {shader: "
                       "storm}")
                       .GetComponent<StormEffect>();
    AddQuad("scale: 6", "color: '#808080'");
    Draw();
    const Color unlit = At(Draw(), 0, 0);
    FirstUse::Take();

    storm.Flash(Color::white, 1, 1);
    RunFrames();
    const FirstUse::Tally tally = FirstUse::Take();
    EXPECT_EQ(tally.counts[int(FirstUse::Kind::Program)], 0) << tally.longest;
    EXPECT_EQ(tally.counts[int(FirstUse::Kind::DrawState)], 0) << tally.longest;
    EXPECT_EQ(tally.counts[int(FirstUse::Kind::Texture)], 0) << tally.longest;
    EXPECT_GT(At(Read(), 0, 0).r, unlit.r + 0.1f);
}

TEST_F(ImageEffectsTest, SlowMotionLeavesAnAfterImageThatGoesWithTheTimeScale) {
    SlowMotionTrailEffect& trail = AddTrail();
    GameObject& quad = AddQuad("position: [-5, 0, 0], scale: 6", "color: '#ffffff'");
    HudController::OnSlowMotionChanged.Raise(true);
    Time::SetTimeScale(0.3f);
    RunUntil([&] { return trail.IsReady(); });
    quad.GetTransform().SetPosition({5, 0, 0});
    Texture2D picture = Draw();
    EXPECT_THAT(At(picture, -5, 0), Shows(Color{0.75f, 0.75f, 0.75f}));
    EXPECT_THAT(At(picture, 5, 0), Shows(Color{0.25f, 0.25f, 0.25f}));

    HudController::OnSlowMotionChanged.Raise(false);
    Time::SetTimeScale(0.5f);
    RunFrames();
    EXPECT_TRUE(trail.IsEnabled());
    Time::SetTimeScale(1);
    quad.GetTransform().SetPosition({-5, 0, 0});
    picture = Draw();
    EXPECT_FALSE(trail.IsEnabled());
    EXPECT_THAT(At(picture, 5, 0), Shows(Color::black));
}

// The screen changes its size after the accumulation was made ahead: the one made again at the new size holds the
// first drawn picture, and the after-image builds on it from then on.
TEST_F(ImageEffectsTest, AfterAResizeWhileGettingReadyTheAfterImageStillBuildsFromItsFirstPicture) {
    SlowMotionTrailEffect& trail = AddTrail();
    GameObject& quad = AddQuad("position: [-5, 0, 0], scale: 6", "color: '#ffffff'");
    HudController::OnSlowMotionChanged.Raise(true);
    Time::SetTimeScale(0.3f);
    RunFrames(2);
    Screen::SetResolution(side / 2, side / 2);
    RunUntil([&] { return trail.IsReady(); });
    quad.GetTransform().SetPosition({5, 0, 0});
    const Texture2D picture = Draw();
    EXPECT_THAT(At(picture, -5, 0), Shows(Color{0.75f, 0.75f, 0.75f}));
    EXPECT_THAT(At(picture, 5, 0), Shows(Color{0.25f, 0.25f, 0.25f}));
}

// The window is resized behind the pause screen, keeping its shape: the after-image begun again at the new size is kept
// only once it has settled, with its whole glow, as before.
TEST_F(ImageEffectsTest, AfterAResizeInAPauseTheAfterImageSettlesAgainBeforeItIsKept) {
    SlowMotionTrailEffect& trail = AddTrail();
    AddQuad("position: [0, 0, 0], scale: 12", "color: '#404040'");
    HudController::OnSlowMotionChanged.Raise(true);
    Time::SetTimeScale(0.3f);
    RunUntil([&] { return trail.IsReady(); });
    Time::SetTimeScale(0);
    RunUntil([&] { return trail.IsPictureKept(); });
    const Color settled = At(Read(), 0, 0);
    ASSERT_GT(settled.b, 0.3f) << "the glow adds to the scene";

    Screen::SetResolution(side / 2, side / 2);
    Draw();
    EXPECT_FALSE(trail.IsPictureKept());
    RunUntil([&] { return trail.IsPictureKept(); });
    EXPECT_THAT(At(Draw(), 0, 0), Shows(settled));
}

// Behind the pause screen time stands still: once the after-image has settled, the camera gives it again without
// drawing its scene, until its view moves or time runs again.
TEST_F(ImageEffectsTest, WithTimeStoppedTheSettledAfterImageIsKeptInPlaceOfTheScene) {
    SlowMotionTrailEffect& trail = AddTrail();
    GameObject& quad = AddQuad("position: [-5, 0, 0], scale: 6", "color: '#ffffff'");
    HudController::OnSlowMotionChanged.Raise(true);
    Time::SetTimeScale(0.3f);
    RunUntil([&] { return trail.IsReady(); });
    quad.GetTransform().SetPosition({5, 0, 0});
    Time::SetTimeScale(0);
    RunUntil([&] { return trail.IsPictureKept(); });
    const Texture2D settled = Read();
    EXPECT_THAT(At(settled, 5, 0), Shows(Color::white));
    EXPECT_THAT(At(settled, -5, 0), Shows(Color::black));

    quad.GetTransform().SetPosition({-5, 0, 0});
    EXPECT_TRUE(Draw().GetPixels() == settled.GetPixels()) << "the scene is not drawn";

    Camera& camera = *FindObjectOfType<Camera>();
    camera.GetTransform().SetPosition(camera.GetTransform().GetPosition() + Vector3{0.5f, 0, 0});
    EXPECT_FALSE(trail.IsPictureKept());
    camera.GetTransform().SetPosition(camera.GetTransform().GetPosition() - Vector3{0.5f, 0, 0});
    Time::SetTimeScale(0.3f);
    EXPECT_FALSE(trail.IsPictureKept());
    EXPECT_THAT(At(Draw(), -5, 0), Shows(Color{0.25f, 0.25f, 0.25f}));
}

class ScreenToParticlesTest : public PictureTest {
protected:
    ScreenToParticles& AddEffect(const std::string& offsets) {
        return *AddCamera(
                    "backgroundColor: '#000000'}, ParticleSystem: {playOnAwake: false, simulationSpace: World, "
                    "startLifetime: 5}, ScreenToParticles: {sourceCamera: ., sampleOffsets: " +
                    offsets)
                    .GetComponent<ScreenToParticles>();
    }
    static int CountParticles() { return FindObjectOfType<ParticleSystem>()->GetParticleCount(); }
};

TEST_F(ScreenToParticlesTest, OnlyBrightPointsBecomeParticlesOneUnitBeforeTheCamera) {
    ScreenToParticles& effect = AddEffect("[[50, 50]]");
    AddQuad("position: [5, 5, 0], scale: 10", "color: '#ffffff'");
    effect.StartEffect();
    RunFrames(3);
    EXPECT_EQ(effect.GetCapture()->GetWidth(), side / 2);
    ASSERT_EQ(CountParticles(), 1);
    EXPECT_THAT(FindObjectOfType<ParticleSystem>()->GetParticles()[0].position, IsNear(Vector3{5, 5, -9}));
}

TEST_F(ScreenToParticlesTest, StoppingEndsARunAtItsNextFrameAndTheNextStartClearsTheFlag) {
    std::string grid = "[";
    for (int y = 5; y < 100; y += 10) {
        for (int x = 5; x < 100; x += 10) grid += Text::Format("[{}, {}], ", x, y);
    }
    ScreenToParticles& effect = AddEffect(grid + "]");
    AddQuad("scale: 20", "color: '#ffffff'");
    effect.StartEffect();
    RunFrames();
    EXPECT_EQ(CountParticles(), 65);
    effect.SetStopped(true);
    RunFrames(2);
    EXPECT_EQ(CountParticles(), 65);

    effect.StartEffect();
    EXPECT_FALSE(effect.IsStopped());
    RunFrames(10);
    EXPECT_EQ(CountParticles(), 65 + 400);
}

}  // namespace
