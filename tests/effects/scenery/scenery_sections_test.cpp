/*
 * Drives the streaming of level sections by moving an eye along z, and checks which sections show,
 * where they stand and what the level is told. Build makes the rig and starts the streaming,
 * LookFrom moves the eye and waits for a step, and the tests then look sections up by name. Scene
 * objects that the sections are to take up are spawned before Build. The later tests cover the
 * endless loop, its cut when the waves are cleared, and the merging of meshes.
 */
#include "effects/scenery/scenery_sections.h"

#include "effects/animation/animation_cue_relay.h"
#include "online/friends/online_records.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/field_test.h"

namespace {

/// Sections along z, streamed by the depth of an object called Eye that stands in for the camera.
class ScenerySectionsTest : public FieldTest {
protected:
    // At speed 0 the level does not scroll by itself, so the fixed z values in the tests hold.
    void SetUp() override { Prepare("{baseSpeed: 0, levelStartSpeed: 0}", "{scrollRig: ., relayFlag: true}"); }

    /// Streams from the start of play, or else from the first cue of a scripted opening, which leaves the waves
    /// that the level requires undone.
    void Build(const std::string& fields, const std::string& children, bool play = true) {
        scenery = Spawn<ScenerySections>(
            "{name: Scenery, components: {ScenerySections: {cameraTransform: ./Eye, stepInterval: 0.5, " + fields +
            "}}, children: [{name: Eye}, " + children + "]}");
        RunFrames();
        if (play) return Begin();
        AnimationCueRelay::OnCue1.Raise();
    }
    /// Moves the eye and lets a streaming step pass.
    void LookFrom(float z) {
        Part("Eye")->SetPosition({0, 0, z});
        // Longer than the stepInterval of 0.5, so at least one step sees the new position.
        RunSeconds(0.6f);
    }
    Ref<Transform> Part(const std::string& name) const { return scenery->GetTransform().Find(name); }
    bool IsActive(const std::string& name) const { return Part(name)->GetGameObject().IsActiveSelf(); }

    Ref<ScenerySections> scenery;
};

TEST_F(ScenerySectionsTest, SectionsFollowTheCameraAndTheLastOneStartsTheNextSegment) {
    Spawn(R"(
name: Terrain
children:
  - {name: Near, position: [0, 0, 10.5], components: {MeshRenderer: {mesh: cube}}}
  - {name: Far, position: [0, 0, 10.51], components: {MeshRenderer: {mesh: cube}}}
  - {name: Smoke, position: [0, 0, 32.5], components: {ParticleSystem: {}}}
)");
    Build("sections: [./S0, ./S1, ./S2], activeDistance: 15",
          "{name: S0}, {name: S1, position: [0, 0, 20]}, {name: S2, position: [0, 0, 40]}");
    const auto objects = [&](const char* section) {
        List<std::string> names;
        for (const Ref<GameObject>& object : scenery->GetRegistered(*Part(section))) names.push_back(object->GetName());
        return names;
    };
    // The border lies between 10.5 and 10.51: a unit cube reaches 0.5 toward the eye, to 10 and
    // 10.01, and 10 is halfway from S0 to S1. Smoke at 32.5 belongs to S1 although S2 at 40 is
    // nearer.
    EXPECT_EQ(objects("S0"), List<std::string>{"Near"});
    EXPECT_EQ(objects("S1"), (List<std::string>{"Far", "Smoke"}));

    LookFrom(0);
    // Find passes over inactive objects, so it tells whether an object's section is on. From z 0
    // with a reach of 15, S0 is in and S1 at 20 is out.
    EXPECT_TRUE(GameObject::Find("Near"));
    EXPECT_FALSE(GameObject::Find("Far"));
    EXPECT_EQ(OnlineRecords::Instance->GetSegment(), 0);

    LookFrom(30);
    EXPECT_FALSE(IsActive("S0"));
    EXPECT_TRUE(GameObject::Find("Smoke"));
    EXPECT_EQ(OnlineRecords::Instance->GetSegment(), 1);
    LookFrom(60);
    EXPECT_TRUE(scenery->IsLooping());
    EXPECT_EQ(OnlineRecords::Instance->GetSegment(), 2);
}

TEST_F(ScenerySectionsTest, ACinematicCameraSeesFartherTheShallowerItLooks) {
    Build("sections: [./S0], activeDistance: 15", "{name: S0}");
    LevelManager::ScriptedSequenceFlag = true;
    Part("Eye")->SetEulerAngles({62.5f, 0, 0});
    LookFrom(0);
    // While the flag is set the pitch decides, and the 15 from the text does not apply.
    EXPECT_NEAR(scenery->GetActiveDistance(), 55, 1e-3f);
}

TEST_F(ScenerySectionsTest, TheLevelHearsOfEachCycleWhenTheThirdLastLoopSectionMovesAhead) {
    // Five sections have a third last, L2 at 60; two have none, and there the move of L0 already
    // gives the signal.
    for (const int count : {5, 2}) {
        std::string loops, children = "{name: Start}";
        for (int i = 0; i < count; ++i) {
            loops += Text::Format("./L{}, ", i);
            children += Text::Format(", {{name: L{}, position: [0, 0, {}]}}", i, 20 * (i + 1));
        }
        Build("sections: [./Start], loopSections: [" + loops + "], activeDistance: 15, sectionStep: [0, 0, 20]",
              children);
        const EventCounter cycles(LevelManager::OnRelayEvent);
        LookFrom(0);
        LookFrom(36);
        ASSERT_TRUE(scenery->IsLooping());
        LookFrom(36);
        // From 36, L0 at 20 is 16 behind, past the reach of 15, and jumps by the length of the
        // whole loop: to 120 with five sections, to 60 with two. From 76, L2 is 16 behind in its
        // turn.
        EXPECT_FLOAT_EQ(Part("L0")->GetPosition().z, 20 + 20.0f * count);
        EXPECT_EQ(cycles.Count(), count == 2 ? 1 : 0) << count;
        LookFrom(76);
        EXPECT_EQ(cycles.Count(), count == 2 ? 2 : 1) << count;
        // Removed at once, so that the next round does not meet a second set of objects with the
        // same names.
        DestroyImmediate(scenery->GetGameObject());
    }
}

TEST_F(ScenerySectionsTest, TheLoopIsCutOutOfSightAndTheEndingFollowsTheCut) {
    const float shipZ = ship->GetPosition().z;
    Build(
        "sections: [./Start], loopSections: [./Behind, ./Ahead, ./Around], endingSections: [./End0, ./End1], "
        "activeDistance: 100, sectionStep: [0, 0, 30]",
        Text::Format("{{name: Start}}, {{name: Behind, position: [0, 0, {}]}}, {{name: Ahead, position: [0, 0, {}]}}, "
                     "{{name: Around, position: [0, 0, {}]}}, {{name: End0}}, {{name: End1}}",
                     shipZ - 30, shipZ + 40, shipZ + 10),
        false);
    EXPECT_FLOAT_EQ(Part("End0")->GetPosition().z, 1000);
    LookFrom(shipZ);
    EXPECT_FALSE(IsActive("End0"));

    LevelManager::OnAllWavesCleared.Raise();
    // The section around the ship keeps its near half, and the ending begins where that half ends.
    EXPECT_FLOAT_EQ(Part("Around")->GetLocalScale().z, 0.5f);
    // Sections are 30 long about their middle, so Around reached from shipZ - 5 to shipZ + 25. Its
    // near half ends at shipZ + 10 and has its middle at 2.5; End0 follows at 10 + 15 = 25 and
    // End1 at 25 + 30 = 55.
    EXPECT_FLOAT_EQ(Part("Around")->GetPosition().z, shipZ + 2.5f);
    EXPECT_FLOAT_EQ(Part("End0")->GetPosition().z, shipZ + 25);
    EXPECT_FLOAT_EQ(Part("End1")->GetPosition().z, shipZ + 55);
    EXPECT_TRUE(IsActive("End0"));
    // Ahead began at shipZ + 25, beyond the cut, and is switched off; Behind stays where it was.
    EXPECT_FALSE(IsActive("Ahead"));
    EXPECT_FLOAT_EQ(Part("Behind")->GetPosition().z, shipZ - 30);
}

TEST_F(ScenerySectionsTest, EachSectionsMeshesAreMergedButForMarkedOnesWhichLargeAreCutIntoPieces) {
    Spawn("components: {MeshCombiner: {}}");
    Spawn(R"(
name: Terrain
children:
  - {name: Rock, position: [0, 0, 2], components: {MeshRenderer: {mesh: cube}}}
  - {name: Reef, position: [0, 0, 4], components: {MeshRenderer: {mesh: cube}}}
  - {name: Mill, position: [0, 0, 6], components: {MeshRenderer: {mesh: cube}, KeepMeshSeparate: {}}}
  - {name: Dyke, position: [0, 0, 8], components: {MeshRenderer: {mesh: plane}, KeepMeshSeparate: {}}}
  - {name: Tower, position: [0, 0, 25], components: {MeshRenderer: {mesh: cube}}}
)");
    Build("sections: [./S0, ./S1], activeDistance: 15, combineMeshes: true",
          "{name: S0}, {name: S1, position: [0, 0, 20]}");
    RunFrames(4);
    EXPECT_FALSE(GameObject::Find("Rock"));
    EXPECT_FALSE(GameObject::Find("Reef"));
    EXPECT_TRUE(GameObject::Find("Mill"));
    EXPECT_THAT(GameObject::Find("Mill")->GetComponent<MeshRenderer>()->GetSharedMesh()->GetPieces(),
                testing::IsEmpty());
    EXPECT_THAT(GameObject::Find("Dyke")->GetComponent<MeshRenderer>()->GetSharedMesh()->GetPieces(),
                testing::SizeIs(testing::Gt(1)));
    const Ref<Transform> merged = Part("S0/CombinedMeshes");
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->GetChildCount(), 1);
    // Rock and Reef, two cubes of 24 vertices each, in one mesh.
    EXPECT_EQ(merged->GetChild(0).GetGameObject().GetComponent<MeshRenderer>()->GetSharedMesh()->GetVertexCount(), 48);
    EXPECT_EQ(Part("S1/CombinedMeshes")->GetChildCount(), 1);
}

}  // namespace
