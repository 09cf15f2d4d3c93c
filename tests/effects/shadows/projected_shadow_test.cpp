/*
 * Draws a small scene and reads single points of the picture to check a shadow that a projector
 * renders and lays on a wall. AddScene builds wall, caster and projector, and the tests then
 * change one thing and draw again. Shaded wall reads 0.3 and unshaded wall white, so a look at (3,
 * 3), the middle of the caster, tells whether the shadow is there. The last two tests need no
 * picture and ask the component directly.
 */
#include "effects/shadows/projected_shadow.h"

#include <fmt/format.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/picture_test.h"
#include "world/game_camera.h"

namespace {

class ProjectedShadowTest : public PictureTest {
protected:
    /// A white wall, a square before it that only the projector sees, with another below its middle that casts no
    /// shadow, and a projector by the camera.
    ProjectedShadow& AddScene(const std::string& fields = "dynamic: true, textureSize: 64") {
        // The picture's camera leaves out both layers of the caster, so the caster shows only
        // through its shadow and does not hide the wall.
        AddCamera("backgroundColor: '#000000', cullingMask: {except: [ShadowCasters, Overlay]}");
        // The caster, 4 wide about (3, 3), covers 1 to 5. Its child's offset of -2 is scaled by 4
        // as well, which puts the child at 3 - 8 = -5. Doubled braces are literal ones for fmt;
        // the single pair takes the extra fields.
        return Spawn<ProjectedShadow>(fmt::format(
            "{{children: [{{name: Wall, scale: 20, components: {{MeshRenderer: {{mesh: quad, material: {{color: "
            "'#ffffff'}}}}}}}}, {{name: Caster, layer: ShadowCasters, position: [3, 3, -2], scale: 4, components: "
            "{{MeshRenderer: {{mesh: quad}}}}, children: [{{name: Flat, layer: Overlay, position: [-2, -2, 0], "
            "components: {{MeshRenderer: {{mesh: quad}}, CastsNoShadow: {{}}}}}}]}}, {{name: Baked, active: false, "
            "components: {{MeshRenderer: {{mesh: "
            "quad}}}}}}, {{name: Projector, position: [0, 0, -10], components: {{Camera: {{orthographic: true, "
            "orthographicSize: 10, farClipPlane: 20}}, ProjectedShadow: {{casterRoots: [../Caster], receivers: "
            "[../Wall], placeholders: [../Baked], casterShader: shadow_caster, receiverMaskShader: "
            "shadow_receiver_mask, receiverShadowShader: shadow_receiver, blurShader: shadow_blur, "
            "{}}}}}}}]}}",
            fields));
    }
};

TEST_F(ProjectedShadowTest, ShadesTheReceiverInTheShadowsColourWhereTheCasterStands) {
    ProjectedShadow& shadow = AddScene();
    RunFrames();
    const Texture2D picture = Draw();
    // White times 1 - 0.7, the shade that the blur material holds.
    EXPECT_THAT(At(picture, 3, 3), Shows(Color{0.3f, 0.3f, 0.3f}));
    // Where the square that casts no shadow stands.
    EXPECT_THAT(At(picture, -5, -5), Shows(Color::white));
    // The blur softens the edge.
    const float edge = At(picture, 5.05f, 3).r;
    EXPECT_GT(edge, 0.35f);
    EXPECT_LT(edge, 0.95f);
    EXPECT_EQ(shadow.GetCasters().Count(), 1);
    EXPECT_EQ(shadow.GetShadowTexture()->GetWidth(), 64);
    EXPECT_THAT(shadow.GetBlurMaterial()->GetColor(), Shows(Color{0.7f, 0.7f, 0.7f, 0}));
    EXPECT_EQ(shadow.GetBlurMaterial()->GetColor().a, 0);
}

// The sea's shader darkens itself by the shadow, so that the sea is not drawn a second time all over.
TEST_F(ProjectedShadowTest, AReceiverWhoseShaderLaysTheShadeOnIsNotDrawnAgain) {
    // White minus the shade gives the same 0.3 as the usual way; without SHADOWED the shade is 0
    // and the wall stays white.
    WriteAsset("shaders/self_shaded.glsl", R"(#include "common.inc"
uniform bool SHADOWED;
uniform sampler2D shadowTexture;
uniform mat4 shadowMatrix;
varying vec4 shadowPosition;
#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    shadowPosition = shadowMatrix * vec4(world, 1.0);
    gl_Position = ClipPosition(world);
}
#endif
#ifdef FRAGMENT
void main() {
    vec3 shade = SHADOWED ? texture(shadowTexture, shadowPosition.xy / shadowPosition.w).rgb : vec3(0.0);
    fragmentColor = vec4(vec3(1.0) - shade, 1.0);
}
#endif)");
    ProjectedShadow& shadow = AddScene();
    RunFrames();
    const Color shaded = At(Draw(), 3, 3);
    // Read right after a Draw, as it is again below, so that the two counts compare. The call
    // saved is the second pass over the wall.
    const int drawCalls = device->GetStatistics().drawCalls;
    Material& wall = *shadow.GetReceivers()[0].renderer->GetSharedMaterial();
    wall.shader = Shader::Find("self_shaded");

    EXPECT_THAT(At(Draw(), 3, 3), Shows(shaded));
    EXPECT_THAT(At(Draw(), -5, -5), Shows(Color::white));
    EXPECT_EQ(device->GetStatistics().drawCalls, drawCalls - 1);
    // Gone at the end of the frame, it leaves the sea unshaded.
    Destroy(shadow.GetGameObject());
    RunFrames();
    EXPECT_THAT(At(Draw(), 3, 3), Shows(Color::white));
}

// Scenery casts from plainer stand-ins that no camera shows, which it keeps with their renderers off.
TEST_F(ProjectedShadowTest, ACasterWhoseRendererIsOffStillCasts) {
    ProjectedShadow& shadow = AddScene();
    RunFrames();
    ASSERT_EQ(shadow.GetCasters().Count(), 1);
    shadow.GetCasters()[0].renderer->SetEnabled(false);
    RunFrames();
    EXPECT_THAT(At(Draw(), 3, 3), Shows(Color{0.3f, 0.3f, 0.3f}));
}

TEST_F(ProjectedShadowTest, RendersNothingInAFrameThatIsNotDrawn) {
    ProjectedShadow& shadow = AddScene();
    // This frame goes without a picture, so no shadow texture is made until the Draw below.
    Graphics::SkipNextPicture();
    RunFrames();
    EXPECT_EQ(shadow.GetShadowTexture(), nullptr);
    EXPECT_THAT(At(Draw(), 3, 3), Shows(Color{0.3f, 0.3f, 0.3f}));
}

TEST_F(ProjectedShadowTest, AStillProjectorShowsItsBakedShadowUntilAsked) {
    ProjectedShadow& shadow = AddScene("dynamic: false, textureSize: 64");
    Texture2D picture = Draw();
    // A projector that is not dynamic switches itself off and its placeholder on. The placeholder,
    // one unit wide about the origin, does not reach (3, 3), so the wall is white there.
    EXPECT_FALSE(shadow.IsEnabled());
    EXPECT_TRUE(shadow.GetTransform().GetParent()->Find("Baked")->GetGameObject().IsActiveSelf());
    EXPECT_THAT(At(Draw(), 3, 3), Shows(Color::white));

    shadow.RequestRender();
    RunFrames();
    EXPECT_THAT(At(Draw(), 3, 3), Shows(Color{0.3f, 0.3f, 0.3f}));
    shadow.ClearRequest();
    RunFrames();
    EXPECT_THAT(At(Draw(), 3, 3), Shows(Color::white));
}

TEST_F(ProjectedShadowTest, DrawsOnlyNearTheGameplayCameraAlongTheLevel) {
    Spawn("{prefab: rig/game_camera, components: {GameCamera: {enabled: false}}}");
    ProjectedShadow& shadow = AddScene();
    shadow.GetTransform().SetPosition({0, 0, 100});
    // The projector was moved after it was spawned, so its depth has to be taken anew.
    shadow.UpdateScreenDepth();
    // At depth 100 it shows from 20 before to 10 after, both ends included.
    for (const auto& [step, visible] : {std::pair{79, false}, {80, true}, {110, true}, {111, false}}) {
        GameCamera::Instance->distanceStep = step;
        EXPECT_EQ(shadow.IsVisible(), visible) << step;
    }
}

TEST_F(ProjectedShadowTest, KeepsItsTextureBetweenTwoAndAThousandAndTwentyFourPixels) {
    EXPECT_EQ(AddScene("textureSize: 4096").GetTextureSize(), 1024);
    EXPECT_EQ(AddScene("textureSize: 1").GetTextureSize(), 2);
}

}  // namespace
