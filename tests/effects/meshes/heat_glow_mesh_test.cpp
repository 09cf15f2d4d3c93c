/*
 * Hits, heats and dissolves a plate whose heat is stored in the alpha of its vertex colours.
 * SpawnPlate puts a strip of four vertices in place and runs a frame, after which the tests drive
 * the state from Idle to Cooling or Dissolving and back. The last test draws the shader to a
 * picture and compares pixels.
 */
#include "effects/meshes/heat_glow_mesh.h"

#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "support/picture_test.h"

namespace {

/// Four vertices along x, at 0, 1.5, 3 and 4.
Shared<Mesh> MakeStrip(bool hasColors) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    if (hasColors) mesh->SetColors(List<Color>(4, Color::white));
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    return mesh;
}

class HeatGlowMeshTest : public GameTest {
protected:
    HeatGlowMesh& SpawnPlate(const std::string& fields, bool hasColors = true) {
        HeatGlowMesh& plate = Spawn<HeatGlowMesh>(
            "components: {MeshRenderer: {material: effects/heat_glow}, SphereCollider: {isTrigger: true}, "
            "AudioSource: {clip: ui/click}, HeatGlowMesh: {meshRenderer: ., dissolveRenderer: ., hitCollider: ., "
            "dissolveSound: "
            "., " +
            fields + "}}");
        // The mesh goes in before the first frame, so the component finds these colours when it
        // starts. It then lowers the alpha from 1 to the resting heat of 0.1.
        plate.GetComponent<MeshRenderer>()->SetMesh(MakeStrip(hasColors));
        RunFrames();
        return plate;
    }
    static List<float> Heats(const HeatGlowMesh& plate) {
        List<float> heats;
        for (const Color color : plate.GetComponent<MeshRenderer>()->GetSharedMesh()->GetColors()) {
            heats.push_back(color.a);
        }
        return heats;
    }
};

TEST_F(HeatGlowMeshTest, AHitHeatsTheVerticesWithinReachByTheCubeOfTheirNearness) {
    const std::tuple<float, List<float>> cases[] = {
        {0.8f, {0.9f, 0.2f, 0.1f, 0.1f}},
        {20, {1, 1, 0.1f, 0.1f}},
    };
    for (const auto& [heat, expected] : cases) {
        HeatGlowMesh& plate = SpawnPlate("hitHeat: " + Text::FromFloat(heat));
        EXPECT_THAT(Heats(plate), testing::Each(testing::FloatEq(0.1f)));
        plate.OnHit(plate.GetTransform());
        EXPECT_THAT(Heats(plate), testing::Pointwise(testing::FloatNear(1e-6f), expected)) << heat;
        EXPECT_EQ(plate.GetState(), HeatGlowMesh::State::Cooling);
        DestroyImmediate(plate.GetGameObject());
    }
}

TEST_F(HeatGlowMeshTest, CoolsBackToItsRestingHeat) {
    HeatGlowMesh& plate = SpawnPlate("coolRate: 0.5");
    // The nearest vertex, at x = 4, is 6 away and the reach is 3. As nothing gets warmer, the
    // state stays Idle.
    plate.Heat({10, 0, 0}, 1, 3);
    EXPECT_EQ(plate.GetState(), HeatGlowMesh::State::Idle);
    plate.Heat({4, 0, 0}, 0.4f, 3);
    // The hit is right on the last vertex, which takes the full 0.4 on top of 0.1.
    EXPECT_FLOAT_EQ(Heats(plate)[3], 0.5f);
    RunSeconds(0.5f);
    // Cooling by 0.5 a second takes 0.25 off in half a second. The resting 0.1 is reached after
    // 0.8 seconds, so the plate is Idle by the end of the first second.
    EXPECT_NEAR(Heats(plate)[3], 0.25f, 0.01f);
    EXPECT_EQ(plate.GetState(), HeatGlowMesh::State::Cooling);
    RunSeconds(0.5f);
    EXPECT_EQ(plate.GetState(), HeatGlowMesh::State::Idle);
    EXPECT_NEAR(Heats(plate)[3], 0.1f, 0.01f);
    EXPECT_FLOAT_EQ(Heats(plate)[0], 0.1f);
}

TEST_F(HeatGlowMeshTest, HeatDoesNotInterruptTheDissolve) {
    HeatGlowMesh& plate = SpawnPlate("dissolveTime: 0.5");
    plate.Dissolve();
    // Dissolving sets the heat to full at once, turns the collider off and starts the sound,
    // before another frame runs.
    EXPECT_THAT(Heats(plate), testing::Each(1.0f));
    EXPECT_FALSE(plate.GetComponent<Collider>()->IsEnabled());
    EXPECT_TRUE(plate.GetComponent<AudioSource>()->IsPlaying());
    RunSeconds(0.25f);
    // A hit halfway through must not change the state to Cooling, or the dissolve would never
    // finish.
    plate.OnHit(plate.GetTransform());
    EXPECT_EQ(plate.GetState(), HeatGlowMesh::State::Dissolving);
    RunSeconds(0.3f);
    EXPECT_EQ(plate.GetState(), HeatGlowMesh::State::Idle);
    // After 0.55 of the 0.5 seconds the component has disabled itself, with the dissolve value at
    // 1 or more.
    EXPECT_FALSE(plate.IsEnabled());
    EXPECT_GE(plate.GetComponent<MeshRenderer>()->GetMaterial()->GetFloat(HeatGlowMesh::dissolveProperty), 1);
}

TEST_F(HeatGlowMeshTest, AMeshWithoutColoursIgnoresHeat) {
    HeatGlowMesh& plate = SpawnPlate("", false);
    plate.OnHit(plate.GetTransform());
    EXPECT_EQ(plate.GetState(), HeatGlowMesh::State::Idle);
    // There is no alpha to hold heat, and the hit must not add colours to the mesh.
    EXPECT_TRUE(Heats(plate).empty());
}

TEST_F(HeatGlowMeshTest, WhatEntersItsTriggerHitsItWithASpark) {
    const HeatGlowMesh& plate = Spawn<HeatGlowMesh>(R"(
components:
  SphereCollider: {radius: 1, isTrigger: true}
  HeatGlowMesh: {hitParticles: ./Sparks, hitHeat: 0.5}
children:
  - {name: Sparks, components: {ParticleSystem: {playOnAwake: false, startLifetime: 5}}}
)");
    GameObject& shot = Spawn("{position: [5, 0, 0], components: {Rigidbody: {}, SphereCollider: {radius: 0.2}}}");
    // Lets the shot exist outside the trigger for a frame, so that the move to 0.5 is an entry.
    RunFrames();
    shot.GetTransform().SetPosition({0.5f, 0, 0});
    RunSeconds(0.1f);
    const Ref<ParticleSystem> sparks = plate.GetComponentInChildren<ParticleSystem>();
    // The system does not play on its own, so this particle comes from the hit; its lifetime of 5
    // seconds keeps it alive for the count.
    EXPECT_EQ(sparks->GetParticleCount(), 1);
    // The sparks are moved to where the shot entered, away from the plate's centre.
    EXPECT_THAT(sparks->GetTransform().GetPosition(), IsNear({0.5f, 0, 0}));
}

using HeatGlowPictureTest = PictureTest;

TEST_F(HeatGlowPictureTest, GlowsWhereItIsHotAndBurnsAway) {
    AddCamera("backgroundColor: '#000000'");
    GameObject& plate = AddQuad("scale: 20", "shader: heat_glow");
    // Works on a copy, because the primitive quad is shared and its colours are about to change.
    auto mesh = std::make_shared<Mesh>(*Mesh::GetPrimitive(PrimitiveType::Quad));
    List<Color> colors;
    for (const Vector3 vertex : mesh->GetVertices()) colors.push_back({0.2f, 0.2f, 0.2f, vertex.x < 0 ? 1.0f : 0.1f});
    mesh->SetColors(colors);
    plate.GetComponent<MeshRenderer>()->SetMesh(mesh);
    Texture2D picture = Draw();
    // Scaled by 20, the quad runs from -10 to 10, so -9 and 9 lie near its hot and cool edges.
    // Heat blends between them, to about 0.955 and 0.145 at these points.
    const Color hot = At(picture, -9, 0), cool = At(picture, 9, 0);
    EXPECT_GT(hot.r, 0.9f);
    EXPECT_GT(hot.g, 0.5f);
    EXPECT_LT(cool.r, 0.3f);

    plate.GetComponent<MeshRenderer>()->GetMaterial()->SetFloat(HeatGlowMesh::dissolveProperty, 1);
    // Burnt away, the plate lets the black background through in the whole picture.
    EXPECT_EQ(CountPixels(Draw(), Color::black), side * side);
}

}  // namespace
