#include "effects/textures/detached_trail.h"
#include "effects/textures/texture_scrollers.h"
#include "effects/textures/texture_sweep.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "ship/projectiles/homing_projectiles.h"
#include "support/field_test.h"
#include "ui/widgets/texture_progress_bar.h"

namespace {

using TextureAnimatorsTest = GameTest;

Vector2 OffsetOf(const Component& component) {
    return component.GetComponent<Renderer>()->GetMaterial()->GetMainTextureOffset();
}

TEST_F(TextureAnimatorsTest, DistanceScrollsOnceAMoveIsLongEnoughAndWrapsOnlyOnce) {
    // It runs only in view.
    Spawn("{position: [0, 0, -5], components: {Camera: {}}}");
    auto& scroller = Spawn<DistanceTextureScroller>(R"(
components:
  MeshRenderer: {mesh: quad, material: {mainTexture: {texture: effects/glow, offset: [0, 0.2]}}}
  DistanceTextureScroller: {factor: 1}
)");
    RunFrames();
    Transform& moved = scroller.GetTransform();
    for (int step = 0; step < 10; ++step) {
        moved.SetPosition(moved.GetPosition() + Vector3{0.0009f, 0, 0});
        RunFrames();
    }
    EXPECT_THAT(OffsetOf(scroller), IsNear(Vector2{0, 0.2f}, 1e-6f));
    moved.SetPosition(moved.GetPosition() + Vector3{0, 0, 2.5f});
    RunFrames();
    EXPECT_THAT(OffsetOf(scroller), IsNear(Vector2{0, 1.7f}));
}

TEST_F(TextureAnimatorsTest, AFlipperShowsEachHalfForItsInterval) {
    auto& flipper = Spawn<TextureFlipper>("components: {MeshRenderer: {mesh: quad}, TextureFlipper: {interval: 0.5}}");
    List<float> shown;
    for (int i = 0; i < 4; ++i) {
        RunSeconds(0.5f);
        shown.push_back(OffsetOf(flipper).x);
    }
    EXPECT_EQ(shown, (List<float>{0.5f, 0, 0.5f, 0}));
    flipper.Stop(false);
    EXPECT_FALSE(flipper.GetGameObject().IsActiveSelf());
}

using DetachedTrailTest = FieldTest;

TEST_F(DetachedTrailTest, AHomingShotsTrailStaysBehindAndIsCutOnceWhenTheShotIsGone) {
    Play();
    const Ref<HomingProjectile> shot = Spawn<HomingProjectile>(R"(
prefab: shots/missile
position: [0, 0, 3]
components: {HomingProjectile: {trailPrefab: ./Smoke}}
children:
  - name: Smoke
    scale: 2
    components:
      MeshRenderer: {mesh: quad}
      DetachedTrail: {trailRenderer: ., scrollSpeed: 1, cutFactor: 2, releaseSpeedFactor: 3}
)");
    const Ref<DetachedTrail> trail = FindObjectOfType<DetachedTrail>();
    RunSeconds(0.5f);
    EXPECT_FALSE(trail->GetTransform().GetParent());
    EXPECT_EQ(trail->GetTransform().GetLocalScale(), Vector3::one);
    EXPECT_FALSE(trail->IsReleased());

    DestroyImmediate(shot->GetGameObject());
    RunFrames();
    ASSERT_TRUE(trail->IsReleased());
    const Shared<Material> material = trail->GetComponent<Renderer>()->GetMaterial();
    const float cutAt = material->GetMainTextureOffset().x;
    EXPECT_NEAR(material->GetFloat("cutPosition"), cutAt * 2, 1e-5f);
    RunSeconds(1);
    EXPECT_NEAR(material->GetMainTextureOffset().x, cutAt + 3, 0.06f);
    EXPECT_NEAR(material->GetFloat("cutPosition"), cutAt * 2, 1e-5f);
}

TEST_F(TextureAnimatorsTest, ASweepPassesInRealTimeAndRestsInGameTime) {
    auto& sweep =
        Spawn<TextureSweep>("components: {MeshRenderer: {mesh: quad}, TextureSweep: {speed: 1, renderer: .}}");
    Time::SetTimeScale(0.5f);
    RunSeconds(1);
    EXPECT_NEAR(OffsetOf(sweep).x, 1, 0.02f);
    RunSeconds(0.6f);
    EXPECT_EQ(OffsetOf(sweep).x, 0.5f);
    Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(OffsetOf(sweep).x, 0.5f);
    Time::SetTimeScale(1);
    RunSeconds(0.9f);
    EXPECT_GT(OffsetOf(sweep).x, 0.5f);
}

TEST_F(TextureAnimatorsTest, AProgressBarSkipsTheBandBetweenTheEndsOfItsRange) {
    auto& bar = Spawn<TextureProgressBar>(
        "components: {MeshRenderer: {mesh: quad}, TextureProgressBar: {renderers: [.], rangeStart: 0.4, rangeEnd: "
        "0.6, verticalOffset: 0.25}}");
    for (const auto& [progress, offset] : {std::pair{0.25f, -0.303f}, {0.75f, 0.303f}}) {
        bar.SetProgress(progress);
        EXPECT_THAT(OffsetOf(bar), IsNear(Vector2{offset, 0.25f}, 1e-5f)) << progress;
    }
}

}  // namespace
