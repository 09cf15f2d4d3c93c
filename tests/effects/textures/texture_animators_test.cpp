#include "effects/textures/detached_trail.h"
#include "effects/textures/texture_scrollers.h"
#include "effects/textures/texture_sweep.h"
#include "platform/graphics/line_renderer.h"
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

TEST_F(DetachedTrailTest, AHomingShotsTrailFollowsItsPathAndStaysBehindCutOnceWhenTheShotIsGone) {
    Play();
    const Ref<HomingProjectile> shot = Spawn<HomingProjectile>(R"(
prefab: shots/missile
position: [0, 0, 3]
components: {HomingProjectile: {minSpeed: 2, maxSpeed: 2}}
)");
    shot->SetVelocity({2, 0, 0});
    const Ref<DetachedTrail> trail = FindObjectOfType<DetachedTrail>();
    const Ref<LineRenderer> ribbon = trail->GetComponentInChildren<LineRenderer>();
    RunSeconds(0.5f);
    EXPECT_FALSE(trail->GetTransform().GetParent());
    EXPECT_EQ(trail->GetTransform().GetLocalScale(), Vector3::one);
    EXPECT_FALSE(trail->IsReleased());
    // It keeps its place behind the shot, and its ribbon runs back along the way that the shot came.
    const Vector3 behind = shot->GetTransform().TransformPoint({0, 0, -0.22f});
    EXPECT_GT(behind.x, 0.5f);
    EXPECT_THAT(trail->GetTransform().GetPosition(), IsNear(behind, 1e-4f));
    const int last = ribbon->GetPositionCount() - 1;
    ASSERT_GT(last, 3);
    EXPECT_TRUE(ribbon->useWorldSpace);
    EXPECT_THAT(ribbon->GetPosition(last), IsNear(behind, 1e-4f));
    EXPECT_LT(ribbon->GetPosition(0).x, ribbon->GetPosition(last - 1).x - 0.3f);

    DestroyImmediate(shot->GetGameObject());
    RunFrames();
    ASSERT_TRUE(trail->IsReleased());
    const Vector3 leftAt = trail->GetTransform().GetPosition();
    const Shared<Material> material = ribbon->GetMaterial();
    const float cutAt = material->GetMainTextureOffset().x;
    EXPECT_NEAR(material->GetFloat("cutPosition"), cutAt, 1e-5f);
    RunSeconds(1);
    EXPECT_NEAR(material->GetMainTextureOffset().x, cutAt + 1, 0.06f) << "half its speed";
    EXPECT_NEAR(material->GetFloat("cutPosition"), cutAt, 1e-5f);
    EXPECT_EQ(trail->GetTransform().GetPosition(), leftAt);
    EXPECT_EQ(ribbon->GetPosition(ribbon->GetPositionCount() - 1), leftAt);
}

TEST_F(DetachedTrailTest, ARibbonKeepsOnlyItsNewestPoints) {
    Play();
    const Ref<HomingProjectile> shot = Spawn<HomingProjectile>(R"(
prefab: shots/missile
components: {HomingProjectile: {minSpeed: 4, maxSpeed: 4}}
)");
    shot->SetVelocity({0, 0, 4});
    const Ref<LineRenderer> ribbon = FindObjectOfType<DetachedTrail>()->GetComponentInChildren<LineRenderer>();
    RunSeconds(2);
    ASSERT_EQ(ribbon->GetPositionCount(), 16);
    // A point is left at the first frame that has gone a spacing on.
    for (int i = 1; i < 15; ++i) {
        const float gap = ribbon->GetPosition(i).z - ribbon->GetPosition(i - 1).z;
        EXPECT_TRUE(gap >= 0.12f && gap < 0.12f + 4.0f / 60) << i << ": " << gap;
    }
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
