/*
 * Draws or steps a small scene with a sea at height 0 under a camera 10 above it, then reads the
 * result back from pixels, from the sea's material or from its refraction texture. The fixtures
 * build on one another: the base one spawns camera and sea, and the others add a parameter for the
 * full or the lighter sea. Settings take effect only as frames run, so a test changes the scene,
 * runs or draws, and then looks. Pixel checks mostly compare two places of one picture, so the
 * sea's own shade cancels out.
 */
#include "effects/water/water_surface.h"

#include <fmt/format.h>

#include "foundation/display/quality_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/full_size_sampling.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/shader.h"
#include "support/picture_test.h"

namespace {

class WaterSurfaceTest : public PictureTest {
protected:
    /// A camera high above the sea, looking straight down at it.
    Camera& AddViewer(float z = 0) {
        // With a field of view of 60 degrees, half the view at the sea spans 10 * tan(30), about
        // 5.8 units. Things placed 3 or 3.5 to a side are therefore in the picture.
        return Spawn<Camera>(fmt::format(
            "{{tag: MainCamera, position: [0, 10, {}], rotation: [90, 0, 0], components: {{Camera: {{fieldOfView: 60, "
            "backgroundColor: '#000000'}}}}}}",
            z));
    }

    // The fields are pasted between the braces of the WaterSurface component, so they must be
    // comma-separated pairs, and an empty string leaves its defaults. The wave scale of 0.15 is
    // what the wave test's expected numbers are worked out from.
    WaterSurface& AddWater(const std::string& fields = "") {
        return Spawn<WaterSurface>(
            "{name: Sea, layer: Water, scale: [4, 1, 4], components: {MeshRenderer: {mesh: plane, material: {shader: "
            "water, waveScale: 0.15, color: '#000040', deepColor: '#ffffff'}}, WaterSurface: {" +
            fields + "}}}");
    }
};

// The sea keeps 2 ahead of the camera and puts its trigger 50 ahead of itself: 100 + 2 = 102, and
// 102 + 50 = 152.
TEST_F(WaterSurfaceTest, TravelsWithTheCameraAndSendsItsTriggerAhead) {
    Camera& viewer = AddViewer(100);
    WaterSurface& water = AddWater();
    RunFrames();
    EXPECT_THAT(water.GetTransform().GetPosition(), IsNear(Vector3{0, 0, 102}));
    ASSERT_TRUE(water.GetTrigger());
    EXPECT_EQ(water.GetTrigger()->GetGameObject().GetLayer(), water.GetGameObject().GetLayer());
    EXPECT_THAT(water.GetTrigger()->GetPosition(), IsNear(Vector3{0, 0, 152}));

    viewer.GetTransform().SetPosition({0, 10, 190});
    RunFrames();
    // The camera is already 38 past the trigger here, yet the trigger stays. By 203, which is 51
    // past it, it has been sent ahead again, to 203 + 2 + 50 = 255.
    EXPECT_THAT(water.GetTrigger()->GetPosition(), IsNear(Vector3{0, 0, 152}));
    viewer.GetTransform().SetPosition({0, 10, 203});
    RunFrames();
    EXPECT_THAT(water.GetTrigger()->GetPosition(), IsNear(Vector3{0, 0, 255}));
}

// The camera stands where it would draw a moving sea to 102, so a position of zero shows that the
// sea ignored it.
TEST_F(WaterSurfaceTest, StillWaterKeepsItsPlaceAndHasNoTrigger) {
    AddViewer(100);
    WaterSurface& water = AddWater("isStatic: true");
    RunFrames();
    EXPECT_THAT(water.GetTransform().GetPosition(), IsNear(Vector3::zero));
    EXPECT_FALSE(water.GetTrigger());
}

TEST_F(WaterSurfaceTest, TheCamerasProgressSlidesTheWavesWithinOneTile) {
    // Whole tiles are taken off until the rest lies within half a tile of zero: 1.3 - 1 and -0.7 +
    // 1 both give 0.3. Halves go to the even neighbour, so 0.5 - 0 stays 0.5 while 1.5 - 2 becomes
    // -0.5.
    EXPECT_THAT(WaterSurface::WrapOffset({1.3f, -0.7f, 0.5f, 1.5f}),
                IsNearVector(Vector4{0.3f, 0.3f, 0.5f, -0.5f}, 1e-5f));
    AddViewer(10);
    WaterSurface& water = AddWater("waveSpeed: [1, 2, 3, 4], waveBaseOffset: [0.5, 0.5, 0, 0]");
    RunFrames();
    const Material& material = *water.GetComponent<Renderer>()->GetSharedMaterial();
    // One to four times the material's wave scale of 0.15.
    EXPECT_THAT(material.GetVector(WaterSurface::waveScalesProperty),
                IsNearVector(Vector4{0.15f, 0.3f, 0.45f, 0.6f}, 1e-5f));
    // 0.5 less a fifth of 10 times 0.3, and 0 less a fifth of 10 times 0.6.
    EXPECT_THAT(material.GetVector(WaterSurface::waveOffsetProperty),
                IsNearVector(Vector4{0.5f, -0.1f, 0, -0.2f}, 1e-5f));
}

TEST_F(WaterSurfaceTest, ThePresetDecidesWhetherTheWaterIsDrawn) {
    AddViewer();
    WaterSurface& water = AddWater();
    Spawn(
        "components: {QualityManager: {startPresetId: 0, presets: [{id: 0, waterLevel: 0}, {id: 1, waterLevel: 1}]}}");
    // A preset reaches the sea's renderer when frames run, so each check comes after RunFrames.
    RunFrames();
    EXPECT_FALSE(water.GetComponent<Renderer>()->IsEnabled());
    QualityManager::GetInstance().ApplyPresetById(1);
    RunFrames();
    EXPECT_TRUE(water.GetComponent<Renderer>()->IsEnabled());
}

/// With the lighter sea of a slower device, or without it.
class WaterRefractionTest : public WaterSurfaceTest, public testing::WithParamInterface<bool> {};

TEST_P(WaterRefractionTest, ShowsWhatLiesBelowBentByTheWavesButNothingAbove) {
    if (GetParam()) Shader::EnableKeyword("LIGHT_WATER");
    AddViewer();
    AddWater("textureSize: 128");
    // Red below the surface, green above it; the water stops the camera from seeing either directly.
    Spawn(
        "{position: [-3, -1, 0], rotation: [90, 0, 0], scale: 4, components: {MeshRenderer: {mesh: quad, material: "
        "{color: '#ff0000'}}}}");
    const Ref<GameObject> above = Spawn(
        "{layer: Debris, position: [3, 1, 0], rotation: [90, 0, 0], scale: 4, components: {MeshRenderer: {mesh: quad, "
        "material: {color: '#00ff00'}}}}");
    // The camera itself must not see the green quad, or it would cover the water at the right.
    // With its layer masked out, green could get into the picture only through the refraction,
    // which has to leave out what is above the surface.
    Camera::GetMain()->cullingMask = ~LayerMask::Of(above->GetLayer());
    const Texture2D picture = Draw();
    const Color below = picture.GetPixel(side / 2 - 40, side / 2);
    const Color open = picture.GetPixel(side / 2 + 40, side / 2);
    EXPECT_GT(below.r, open.r + 0.3f);
    // The first pixel lies under the green quad and the second over open water, so equal green
    // means that the quad left no trace.
    EXPECT_LT(std::abs(open.g - picture.GetPixel(side / 2, side / 2 + 60).g), 0.1f);
    // Without a quality preset in the scene, the sea's own textureSize sets the height.
    EXPECT_EQ(FindObjectOfType<WaterSurface>()->GetRefractionTexture()->GetHeight(), 128);
}

// What lies below one corner of the view shows in that corner alone, with the screen neither turned nor flipped.
TEST_P(WaterRefractionTest, WhatLiesBelowShowsWhereItLies) {
    if (GetParam()) Shader::EnableKeyword("LIGHT_WATER");
    AddViewer();
    AddWater("textureSize: 128");
    Spawn(
        "{position: [-3.5, -1, -3.5], rotation: [90, 0, 0], scale: 3, components: {MeshRenderer: {mesh: quad, "
        "material: {color: '#ff0000'}}}}");
    const Texture2D picture = Draw();
    const float open = picture.GetPixel(side / 2 + 40, side / 2 + 40).r;
    // The quad covers -5 to -2 on both axes, the lower left of the picture. A picture flipped
    // sideways would show red at (40, -40), and one flipped upright at (-40, 40). Turned half
    // round, it would redden the open corner used as the reference, and the first case would fail.
    for (const auto& [dx, dy, showsBelow] : {std::tuple{-40, -40, true}, {-40, 40, false}, {40, -40, false}}) {
        EXPECT_EQ(picture.GetPixel(side / 2 + dx, side / 2 + dy).r > open + 0.3f, showsBelow) << dx << " " << dy;
    }
}

// Fog that ends well before the surface hides the sea, and what shows through it, in the fog's own colour.
TEST_P(WaterRefractionTest, FogEndingBeforeTheSurfaceShowsItsColourAlone) {
    if (GetParam()) Shader::EnableKeyword("LIGHT_WATER");
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::green;
    RenderSettings::fogStartDistance = 1;
    RenderSettings::fogEndDistance = 2;
    AddViewer();
    AddWater("textureSize: 128");
    Spawn(
        "{position: [-3, -1, 0], rotation: [90, 0, 0], scale: 4, components: {MeshRenderer: {mesh: quad, material: "
        "{color: '#ff0000'}}}}");
    const Texture2D picture = Draw();
    // The surface is 10 away and the fog is full at 2. One pixel lies over the red quad and one
    // over open water, so neither the refraction nor the sea's own colour may come through.
    EXPECT_THAT(picture.GetPixel(side / 2 - 40, side / 2), Shows(Color::green));
    EXPECT_THAT(picture.GetPixel(side / 2 + 40, side / 2), Shows(Color::green));
}

INSTANTIATE_TEST_SUITE_P(FullAndLight, WaterRefractionTest, testing::Bool());

/// A preset's water level, whether the sea refracts on the lighter sea, and whether what lies below then shows.
struct LightRefractionCase {
    // 1 is the lighter sea and 2 the full one.
    int waterLevel;
    // Makes a difference at level 1 only: the full sea refracts even where this is false.
    bool refractsOnLightWater;
    bool showsBelow;
};

class LightRefractionTest : public WaterSurfaceTest, public testing::WithParamInterface<LightRefractionCase> {
protected:
    /// How much redder the water is over the red quad below it than over open water.
    float RedBelow() {
        // Draws anew on each call, so a preset applied just before is already in the picture that
        // is measured.
        const Texture2D picture = Draw();
        return picture.GetPixel(side / 2 - 40, side / 2).r - picture.GetPixel(side / 2 + 40, side / 2).r;
    }
};

// Preset 0 has the level under test and preset 1 the full sea. A case that shows what lies below
// ends after its first picture. The other goes from left out to drawn, back, and to drawn again,
// to see that the texture and camera are given up and taken up properly.
TEST_P(LightRefractionTest, ASeaMayLeaveOutWhatLiesBelowOnTheLighterSea) {
    const auto [waterLevel, refracts, showsBelow] = GetParam();
    Spawn(
        fmt::format("components: {{QualityManager: {{startPresetId: 0, presets: [{{id: 0, waterLevel: {}}}, {{id: 1, "
                    "waterLevel: 2}}]}}}}",
                    waterLevel));
    AddViewer();
    WaterSurface& water = AddWater(fmt::format("refractsOnLightWater: {}", refracts));
    Spawn(
        "{position: [-3, -1, 0], rotation: [90, 0, 0], scale: 4, components: {MeshRenderer: {mesh: quad, material: "
        "{color: '#ff0000'}}}}");
    if (showsBelow) {
        EXPECT_GT(RedBelow(), 0.3f);
        // The lighter sea reads the nearest texel of what lies below.
        EXPECT_EQ(water.GetRefractionTexture()->filterMode, waterLevel == 1 ? FilterMode::Point : FilterMode::Bilinear);
        return;
    }
    const auto expectLeftOut = [&] {
        // Has to come first: it draws the picture after which the texture and the keyword are
        // looked at.
        EXPECT_LT(std::abs(RedBelow()), 0.02f);
        EXPECT_FALSE(water.GetRefractionTexture());
        EXPECT_FALSE(
            water.GetComponent<Renderer>()->GetSharedMaterial()->IsKeywordEnabled(WaterSurface::refractionKeyword));
    };
    expectLeftOut();
    // The full sea of a faster preset draws it again, and the lighter one lets go of what that made.
    QualityManager::GetInstance().ApplyPresetById(1);
    EXPECT_GT(RedBelow(), 0.3f);
    // Holding the texture here keeps the object alive after the sea has dropped it, so that its
    // GPU resource can still be asked for below.
    const Shared<RenderTexture> made = water.GetRefractionTexture();
    ASSERT_TRUE(made);
    QualityManager::GetInstance().ApplyPresetById(0);
    expectLeftOut();
    EXPECT_FALSE(made->GetGpuResource());
    QualityManager::GetInstance().ApplyPresetById(1);
    EXPECT_GT(RedBelow(), 0.3f);
    // Switching off and on again must not leave a second camera behind.
    EXPECT_EQ(water.GetRefractionCameraCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LightRefractionTest,
                         testing::Values(LightRefractionCase{1, false, false}, LightRefractionCase{1, true, true},
                                         LightRefractionCase{2, false, true}),
                         [](const testing::TestParamInfo<LightRefractionCase>& info) {
                             // Gives Level1Plain, Level1Refracting and Level2Plain. GoogleTest
                             // needs these names to be unique and made of letters, digits and
                             // underscores, so a new case must differ in one of the two fields
                             // used.
                             return fmt::format("Level{}{}", info.param.waterLevel,
                                                info.param.refractsOnLightWater ? "Refracting" : "Plain");
                         });

TEST_F(WaterSurfaceTest, TheLighterSeaReadsBothItsPicturesFromTheirFullSizeForACameraLookingDown) {
    Spawn("components: {QualityManager: {startPresetId: 0, presets: [{id: 0, waterLevel: 1}, {id: 1}]}}");
    Camera& viewer = AddViewer();
    // A smooth picture of its own may be read by its nearest texels, and the crests never are.
    const Shared<Material> plain = AddWater().GetComponent<Renderer>()->GetSharedMaterial();
    const Shared<Material> smooth = AddWater("nearestOnLightWater: true").GetComponent<Renderer>()->GetSharedMaterial();
    for (const Shared<Material>& material : {plain, smooth}) {
        for (const std::string_view texture : {Material::mainTextureProperty, WaterSurface::crestProperty}) {
            material->SetTexture(texture, std::make_shared<Texture2D>(64, 64, TextureFormat::RGBA32, true));
        }
    }
    // Each pair holds the main picture's value and then the crests', for the plain sea first and
    // the smooth one second. The values are set while drawing, so a picture is drawn before they
    // are read.
    const auto fullSizes = [&] {
        Draw();
        std::vector<std::pair<float, float>> found;
        for (const Shared<Material>& material : {plain, smooth}) {
            found.emplace_back(material->GetFloat(fullSizeMainTextureProperty),
                               material->GetFloat(FullSizePropertyOf(WaterSurface::crestProperty)));
        }
        return found;
    };
    using Sizes = std::vector<std::pair<float, float>>;
    // The parentheses around Sizes keep the macro from splitting its argument at the commas inside
    // the braces.
    EXPECT_EQ(fullSizes(), (Sizes{{fullSizeBilinear, fullSizeBilinear}, {fullSizeNearest, fullSizeBilinear}}));
    // Towards the horizon the pictures are drawn smaller, and the full sea keeps its levels anyway.
    viewer.GetTransform().SetRotation(Quaternion::Euler(20, 0, 0));
    // The view reaches 30 degrees to either side of its axis, so at a pitch of 20 its upper edge
    // points 10 degrees above the horizon. Zero means that the full size is not used.
    EXPECT_EQ(fullSizes(), (Sizes{{0, 0}, {0, 0}}));
    // Looking down again leaves the preset as the only difference from the first check.
    viewer.GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
    QualityManager::GetInstance().ApplyPresetById(1);
    EXPECT_EQ(fullSizes(), (Sizes{{0, 0}, {0, 0}}));
}

TEST_F(WaterSurfaceTest, WhatLiesBelowIsDrawnWithLessDetail) {
    // The shader paints its limit on detail as a colour: red below 1000, green from 1000 up. The
    // preset sets exactly 1000, so green is the camera's own limit and red a lower one.
    WriteAsset("shaders/detail.glsl", R"(#include "flat_vertex.inc"
uniform int maximumLOD;
#ifdef FRAGMENT
void main() { fragmentColor = maximumLOD < 1000 ? vec4(1, 0, 0, 1) : vec4(0, 1, 0, 1); }
#endif)");
    Spawn("components: {QualityManager: {startPresetId: 0, presets: [{id: 0, maximumLod: 1000}]}}");
    AddViewer();
    AddWater("shaders: [detail]");
    // The same shader below the surface, where the refraction draws it, and above, where the camera sees it.
    for (const std::string place : {"[-3, -1, 0]", "[3, 1, 0]"}) {
        Spawn(
            "{position: " + place +
            ", rotation: [90, 0, 0], scale: 4, components: {MeshRenderer: {mesh: quad, material: {shader: detail}}}}");
    }
    const Texture2D picture = Draw();
    const Color below = picture.GetPixel(side / 2 - 40, side / 2);
    const Color above = picture.GetPixel(side / 2 + 40, side / 2);
    // The red is seen through the water, which tints it, so only a margin is asked for. The quad
    // above is seen directly and must match exactly.
    EXPECT_GT(below.r, below.g + 0.2f);
    EXPECT_THAT(above, Shows(Color::green));
}

TEST_F(WaterSurfaceTest, TheRefractionTextureHasTheScreensShape) {
    Screen::SetResolution(1136, 640);
    AddViewer();
    WaterSurface& water = AddWater("textureSize: 4096");
    Spawn("components: {QualityManager: {startPresetId: 0, presets: [{id: 0, waterTextureSize: 512}]}}");
    RunFrames();
    // The preset's 512 overrides the sea's 4096 as the height, and the width follows the screen:
    // 512 * 1136 / 640 = 908.8, rounded to 909.
    EXPECT_EQ(water.GetRefractionTexture()->GetWidth(), 909);
    EXPECT_EQ(water.GetRefractionTexture()->GetHeight(), 512);
    EXPECT_EQ(water.GetRefractionCameraCount(), 1);
}

TEST(WaterPlaneTest, TheBentNearPlaneLiesOnTheWater) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1, 0.3f, 100);
    // Ten before the camera in view space, which looks along -z, keeping what lies beyond.
    const Vector4 plane{0, 0, -1, -10};
    // The plane's value at a point is -z - 10: zero at z = -10, 10 at z = -20, which is kept, and
    // -5 at z = -5, which is cut away.
    const Matrix4x4 bent = WaterSurface::MakeObliqueProjection(projection, plane);
    const auto depth = [&](Vector3 point) {
        const Vector4 clip = bent * Vector4{point, 1};
        return clip.z / clip.w;
    };
    // A point off the axis shows that the whole plane lands on the near depth of -1, not just its
    // centre.
    EXPECT_NEAR(depth({1, 2, -10}), -1, 1e-4f);
    EXPECT_GT(depth({0, 0, -20}), -1);
    EXPECT_LT(depth({0, 0, -20}), 1);
    // This point is beyond the plain projection's near distance of 0.3, so only the bent plane
    // cuts it off.
    EXPECT_LT(depth({0, 0, -5}), -1);
}

}  // namespace
