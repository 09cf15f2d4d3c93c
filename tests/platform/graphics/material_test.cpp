/*
 * Writes small shaders, textures and material files, loads them as materials, and checks what a
 * file sets, what it takes from its base and how its faults are reported.
 */
#include "platform/graphics/material.h"

#include "support/game_test.h"

using MaterialTest = GameTest;

TEST_F(MaterialTest, ReadsStateAndValuesOnTopOfItsBase) {
    // One declaration names two properties, one an array, and a uniform inside a comment must not
    // count.
    WriteAsset("shaders/probe.glsl", "// uniform float commented;\nuniform highp vec4 glow, taps[3];  // glow\n");
    WriteAsset("textures/bar.png", Texture2D(4, 2).EncodeToPNG());
    WriteAsset("materials/first.yaml", "{shader: probe, mainTexture: bar, amount: 2, keywords: [B, A]}");
    WriteAsset("materials/second.yaml", R"(
depthWrite: true
blend: Additive
base: first
tintColor: [1, 0, 0]
wave: [1, 2]
mainTexture: {wrap: Clamp, scale: [2, 3]})");
    const Shared<Material> material = Resources::Load<Material>("second");
    ASSERT_TRUE(material);

    // Settings of the file win over its base wherever the base line stands, here third. The
    // texture itself comes from the base, since the file gives only its wrap and scale.
    EXPECT_EQ(material->destinationBlend, BlendFactor::One);
    EXPECT_TRUE(material->depthWrite);
    EXPECT_EQ(material->GetRenderQueue(), RenderQueue::transparent);
    EXPECT_EQ(material->GetFloat("amount"), 2);
    EXPECT_EQ(material->GetColor("tintColor"), Color::red);
    EXPECT_EQ(material->GetVector("wave"), Vector4(1, 2, 0, 0));
    EXPECT_EQ(material->GetMainTexture()->wrapMode, TextureWrapMode::Clamp);
    EXPECT_EQ(material->GetMainTextureScale(), Vector2(2, 3));
    // Written as B, A in the base, and kept sorted.
    EXPECT_THAT(material->GetKeywords(), testing::ElementsAre("A", "B"));
    for (const char* name : {"color", "amount", "glow", "taps"}) EXPECT_TRUE(material->HasProperty(name)) << name;
    EXPECT_FALSE(material->HasProperty("commented"));
    // Loading the second material left its base unchanged.
    EXPECT_EQ(Resources::Load<Material>("first")->GetRenderQueue(), RenderQueue::geometry);
}

TEST_F(MaterialTest, AFaultyFileIsReportedWithItsLine) {
    for (const char* entry : {"blend: Shiny", "shader: absent", "mainTexture: absent", "wave: [1]", "base: absent"}) {
        // The first four letters differ between the entries, so each gets a file of its own. The
        // fault is on its second line.
        const std::string name(entry, 4);
        WriteAsset("materials/" + name + ".yaml", std::string("amount: 1\n") + entry);
        EXPECT_FALSE(Resources::Load<Material>(name)) << entry;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name + ".yaml:2"))) << entry;
    }
}
