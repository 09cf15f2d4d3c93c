// The small components that scenes are dressed with: scrolling textures, legs, spawners, followers of the volume.

#include "effects/animation/animation_cue_relay.h"
#include "effects/audio/effects_volume_follower.h"
#include "effects/audio/random_sound_repeater.h"
#include "effects/motion/leg_step.h"
#include "effects/orientation/drag_rotator.h"
#include "foundation/game_state.h"
#include "levels/scripted_level_manager.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/hand.h"
#include "support/sound_test.h"

namespace {

using SmallEffectsTest = SoundTest;

TEST_F(SmallEffectsTest, MaterialOffsetsFoldBackWhileMeshCoordinatesGrowForGood) {
    GameObject& panel = Spawn(R"(
components:
  MeshRenderer: {mesh: quad, material: {shader: unlit}}
  TextureScroller:
    entries:
      - {propertyName: mainTexture, speed: [12, 30]}
      - {target: Mesh, speed: [0, 60]}
)");
    const Shared<Material> shared = panel.GetComponent<MeshRenderer>()->GetSharedMaterial();
    const float firstV = panel.GetComponent<MeshRenderer>()->GetSharedMesh()->GetUv()[0].y;
    RunFrames();  // starts
    const Ref<MeshRenderer> renderer = panel.GetComponent<MeshRenderer>();
    Material& own = *renderer->GetSharedMaterial();
    ASSERT_NE(&own, shared.get()) << "scrolls a copy of its own";

    const struct {
        Vector2 before;
        Vector2 after;
    } cases[] = {{{1, 0}, {0.2f, 0.5f}}, {{-1.7f, -0.2f}, {-0.5f, 0.3f}}, {{0.5f, 0}, {0.7f, 0.5f}}};
    for (const auto& [before, after] : cases) {
        own.SetMainTextureOffset(before);
        RunFrames(1);
        EXPECT_THAT(own.GetMainTextureOffset(), IsNear(after)) << before.x;
    }
    EXPECT_EQ(shared->GetMainTextureOffset(), Vector2());
    EXPECT_NEAR(renderer->GetSharedMesh()->GetUv()[0].y - firstV, 4, 1e-3f) << "a unit a frame, four frames";
}

TEST_F(SmallEffectsTest, ASharedMaterialScrollsForEveryRendererThatUsesIt) {
    WriteAsset("materials/probe_band.yaml", "shader: unlit");
    Spawn(R"(
components:
  MeshRenderer: {mesh: quad, material: probe_band}
  TextureScroller: {entries: [{propertyName: mainTexture, speed: [6, 0], materialSource: Shared}]}
)");
    const Ref<GameObject> other = Spawn("components: {MeshRenderer: {mesh: quad, material: probe_band}}");
    RunFrames(5);
    EXPECT_NEAR(other->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetMainTextureOffset().x, 0.5f, 1e-4f);
}

TEST_F(SmallEffectsTest, DecorationsGoOnlyWhereThePresetLeavesThemOut) {
    const std::string scene = R"(
children:
  - {name: Flag, components: {MeshRenderer: {mesh: quad}}}
components: {QualityObjectRemover: {objects: [./Flag]}}
)";
    const Ref<GameObject> everything = Spawn(scene);
    RunFrames(2);
    EXPECT_EQ(everything->GetTransform().GetChildCount(), 1) << "no preset counts as every option on";

    Spawn("components: {QualityManager: {presets: [{id: 3, decorations: false}]}}");
    const Ref<GameObject> bare = Spawn(scene);
    RunFrames(2);
    EXPECT_EQ(bare->GetTransform().GetChildCount(), 0);
}

class LegTest : public SmallEffectsTest {
protected:
    /// A leg of two bones 1 long, whose hip stands 2 above the ground.
    GameObject& SpawnLeg(float footHeight) {
        return Spawn(R"(
children:
  - name: Hip
    position: [0, 2, 0]
    children:
      - name: Upper
        children: [{name: Lower, position: [0, -1, 0]}]
  - {name: Foot, position: [0, )" +
                     Text::FromFloat(footHeight) + R"(, 0]}
components:
  LegSolver: {target: ./Foot, hip: ./Hip, upperBone: ./Hip/Upper, lowerBone: ./Hip/Upper/Lower, upperLength: 1,
              lowerLength: 1, active: true}
)");
    }
};

TEST_F(LegTest, TheSolverBendsTheKneeToReachTheFootAndLeavesALegThatCannotReach) {
    GameObject& leg = SpawnLeg(2 - std::sqrt(2.0f));
    RunFrames();
    const Transform& upper = *leg.GetTransform().Find("Hip/Upper");
    const Transform& lower = *leg.GetTransform().Find("Hip/Upper/Lower");
    EXPECT_NEAR(Mathf::DeltaAngle(0, upper.GetLocalEulerAngles().x), -45, 0.01f);
    EXPECT_NEAR(lower.GetLocalEulerAngles().x, 90, 0.01f);

    leg.GetTransform().Find("Foot")->SetPosition({0, -5, 0});
    RunFrames();
    EXPECT_NEAR(Mathf::DeltaAngle(0, upper.GetLocalEulerAngles().x), -45, 0.01f);
    EXPECT_NEAR(lower.GetLocalEulerAngles().x, 90, 0.01f);
}

TEST_F(LegTest, AFootStepsOnlyOnceItHasFallenBehindOnSomeAxis) {
    GameObject& rig = Spawn(R"(
children:
  - {name: Spot, position: [0, 0, 0]}
  - name: Foot
    components:
      AudioSource: {clip: tone, playOnAwake: false}
      LegStep: {target: ../Spot, landSound: ., speed: 2, minDistance: 0.5, pathCurve: linear, heightCurve: [[0, 0], [0.5, 1], [1, 0]]}
)");
    const Ref<LegStep> step = rig.GetComponentInChildren<LegStep>();
    RunFrames();
    ASSERT_FALSE(step->IsEnabled());
    Transform& spot = *rig.GetTransform().Find("Spot");
    spot.SetPosition({0.5f, 0, -0.5f});
    step->Step();
    EXPECT_FALSE(step->IsEnabled()) << "within its distance on every axis";

    spot.SetPosition({0.6f, 0, 0});
    step->Step();
    ASSERT_TRUE(step->IsEnabled());
    RunSeconds(0.25f);
    EXPECT_NEAR(step->GetTransform().GetPosition().y, 1, 0.05f) << "lifted halfway";
    EXPECT_EQ(VolumeOf("tone"), 0);
    RunSeconds(0.27f);
    EXPECT_THAT(step->GetTransform().GetPosition(), IsNear(Vector3{0.6f, 0, 0}));
    EXPECT_FALSE(step->IsEnabled());
    EXPECT_GT(VolumeOf("tone"), 0) << "lands with a sound";
}

TEST_F(SmallEffectsTest, ASpawnerPutsItsCopyUnderItselfInItsOwnPoseOrThePrefabs) {
    WriteAsset("prefabs/probe_lamp.yaml", "{position: [0, 3, 0], rotation: [0, 90, 0], scale: 2}");
    const Ref<GameObject> own =
        Spawn("{position: [5, 0, 0], scale: 4, components: {PrefabSpawner: {prefab: probe_lamp}}}");
    const Ref<GameObject> kept = Spawn(R"(
position: [5, 0, 0]
scale: 4
components: {PrefabSpawner: {prefab: probe_lamp, useOwnPosition: false, useOwnRotation: false, resetScale: true}}
)");
    RunFrames();
    const Transform& first = own->GetTransform().GetChild(0);
    EXPECT_THAT(first.GetPosition(), IsNear(Vector3{5, 0, 0}));
    EXPECT_THAT(first.GetLossyScale(), IsNear(Vector3::one * 2));
    const Transform& second = kept->GetTransform().GetChild(0);
    EXPECT_THAT(second.GetPosition(), IsNear(Vector3{0, 3, 0}));
    EXPECT_NEAR(second.GetEulerAngles().y, 90, 0.01f);
    EXPECT_THAT(second.GetLossyScale(), IsNear(Vector3::one));
    EXPECT_THAT(second.GetLocalScale(), IsNear(Vector3::one * 0.25f));
}

TEST_F(SmallEffectsTest, AFollowingSoundTakesTheEffectsVolumeAtOnceAndFadesWhenTheScriptedLevelEnds) {
    GameObject& hum = Spawn(R"(
components:
  AudioSource: {clip: tone, loop: true, playOnAwake: true}
  AudioFader: {}
  RandomSoundRepeater: {playOnStart: false}
  EffectsVolumeFollower: {baseVolume: 0.5}
)");
    RunFrames();
    EXPECT_NEAR(VolumeOf("tone"), 0.5f, 1e-4f);
    GameState::SetVolumeA(0.4f);
    EXPECT_NEAR(hum.GetComponent<AudioSource>()->GetVolume(), 0.2f, 1e-4f);

    ScriptedLevelManager::OnScriptedLevelCompleted.Raise();
    EXPECT_FALSE(hum.GetComponent<RandomSoundRepeater>()->IsEnabled());
    RunSeconds(1);
    EXPECT_NEAR(hum.GetComponent<AudioSource>()->GetVolume(), 0.1f, 0.01f);
    GameState::SetVolumeA(1);
    RunSeconds(1.1f);
    EXPECT_EQ(hum.GetComponent<AudioSource>()->GetVolume(), 0);
}

TEST_F(SmallEffectsTest, ADragTurnsTheObjectOnlyWhileTheCinematicAllowsIt) {
    const Ref<GameObject> model = Spawn("components: {DragRotator: {}}");
    const auto roll = [&] { return Mathf::DeltaAngle(0, model->GetTransform().GetLocalEulerAngles().z); };
    Hand::Drag({300, 400}, {0, 400});
    EXPECT_EQ(roll(), 0);

    AnimationCueRelay::OnCue1.Raise();
    Hand::Press({300, 400});
    for (int frame = 0; frame < 10; ++frame) Hand::Move({0, 400});
    const float draggedRoll = roll();
    EXPECT_GT(draggedRoll, 1) << "leftward rolls one way";
    Hand::Release();
    RunSeconds(4);
    const float settledRoll = roll();
    RunSeconds(1);
    EXPECT_NEAR(roll(), settledRoll, 0.1f) << "the turn dies away";

    AnimationCueRelay::OnCue2.Raise();
    EXPECT_FALSE(model->GetComponent<DragRotator>()->IsEnabled());
}

}  // namespace
