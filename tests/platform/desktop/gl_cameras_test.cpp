/*
 * Checks what cameras put on the screen or into a texture by reading back the drawn pixels. Each
 * test builds a small scene of coloured quads, draws a frame and probes it at scene positions,
 * with the origin in the middle and about ten units to each side. Probe scripts record the
 * messages sent while drawing or draw from inside them, and image effects filter what the cameras
 * drew. Colours and positions are chosen so that a wrong order, a lost clear or a missing flip
 * shows another colour at a probed point.
 */
#include <GLES3/gl3.h>

#include "platform/graphics/gizmos.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/image_effect.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "support/picture_test.h"

namespace {

using GlCameras = PictureTest;

// Passes each drawing message on by a short name. The function must be set before the first frame,
// since calling an empty one throws.
class DrawingProbe : public Script {
public:
    std::function<void(std::string_view)> onMessage;

    void OnPreCull() override { onMessage("cull"); }
    void OnWillRenderObject() override { onMessage("object"); }
    void OnPreRender() override { onMessage("before"); }
    void OnPostRender() override { onMessage("after"); }
    void OnGUI() override { onMessage("gui"); }
    void OnDrawGizmos() override { onMessage("gizmos"); }
};

// Runs one pass of the `probe` shader, which the test has to write as an asset before the effect
// draws.
class PassEffect : public ImageEffect {
public:
    int pass = 0;
    /// The sizes of the pictures it was warmed with.
    std::vector<std::pair<Vector2, Vector2>> warmUps;

    void Awake() override { AskForWarmUp(); }
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Graphics::Blit(source, destination, Material(Shader::Find("probe")), pass);
    }
    void WarmUp(RenderTexture& source, RenderTexture& scratch) override {
        warmUps.emplace_back(Vector2(source.GetWidth(), source.GetHeight()),
                             Vector2(scratch.GetWidth(), scratch.GetHeight()));
        // Goes the same way as a real frame, so the warm-up uses the very shader pass that the
        // effect will need.
        OnRenderImage(source, &scratch);
    }
};

TEST_F(GlCameras, StackByDepthWithTheirOwnLayersClearingAndViewports) {
    // The cameras are added from last to first, so the picture is right only if depth, not
    // creation, sets the order. The empty mask leaves this one just its white corner, which starts
    // at 5 on both axes.
    AddCamera("depth: 2, rect: [0.75, 0.75, 0.25, 0.25], backgroundColor: '#ffffff'").cullingMask = {};
    AddCamera("depth: 1, clearFlags: Depth").cullingMask = LayerMask::Of(1);
    AddCamera("backgroundColor: '#0000ff'").cullingMask = LayerMask::Of(0);
    AddQuad("scale: 10", "color: '#ff0000'");
    // This quad lies behind the red one and shows at the centre because its camera clears the
    // depth first. It reaches only to 2, so the red one is seen at (4, 4).
    AddQuad("position: [0, 0, 5], scale: 4", "color: '#00ff00'").SetLayer(1);

    const Texture2D picture = Draw();
    EXPECT_THAT(At(picture, 0, 0), Shows(Color::green));
    EXPECT_THAT(At(picture, 4, 4), Shows(Color::red));
    EXPECT_THAT(At(picture, 8, -8), Shows(Color::blue));
    EXPECT_THAT(At(picture, 8, 8), Shows(Color::white));
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

// The screen's clears wait for a draw or a read: a camera that draws nothing must still leave its colour, and its
// depth for a later camera that tests it.
TEST_F(GlCameras, AClearOfTheScreenHoldsThoughItsCameraDrawsNothing) {
    AddCamera("backgroundColor: '#0000ff'").cullingMask = LayerMask::Of(0);
    AddCamera("depth: 1, clearFlags: Depth").cullingMask = {};
    // This camera clears nothing and relies on the depth clear of the one before, which draws
    // nothing. Were that clear lost, the nearer red quad would still hide the green one.
    AddCamera("depth: 2, clearFlags: Nothing").cullingMask = LayerMask::Of(1);
    GameObject& near = AddQuad("scale: 4", "color: '#ff0000'");
    GameObject& far = AddQuad("position: [0, 0, 5], scale: 4", "color: '#00ff00'");
    far.SetLayer(1);

    Texture2D picture = Draw();
    EXPECT_THAT(At(picture, 0, 0), Shows(Color::green));
    EXPECT_THAT(At(picture, 8, 8), Shows(Color::blue));
    near.SetActive(false);
    far.SetActive(false);
    picture = Draw();
    // With both quads off no draw follows the clears, yet the whole picture must be blue.
    EXPECT_EQ(CountPixels(picture, Color::blue), side * side);
}

TEST_F(GlCameras, SendTheirMessagesInOrderAndOnlyToWhatTheySee) {
    List<std::string> heard;
    const auto listen = [&](GameObject& object) -> Script& {
        auto& probe = object.AddComponent<DrawingProbe>();
        probe.onMessage = [&](std::string_view message) { heard.emplace_back(message); };
        return probe;
    };
    listen(AddCamera().GetGameObject());
    listen(AddQuad("scale: 1", ""));
    // Lies outside the view, so it gets no `object` message but still a `gui` one.
    listen(AddQuad("position: [30, 0, 0]", ""));
    listen(AddQuad("scale: 1", "")).SetEnabled(false);

    RunFrames();
    // The camera's probe, the visible quad and the one out of view account for the three `gui`
    // entries; the disabled probe hears nothing.
    EXPECT_THAT(heard, testing::ElementsAre("cull", "object", "before", "after", "gui", "gui", "gui"));
}

TEST_F(GlCameras, AMirroredCameraFillsATextureFromInsideAnotherCamerasMessage) {
    AddCamera().cullingMask = LayerMask::Of(0);
    Camera& mirror = AddCamera("backgroundColor: '#0000ff'");
    // A disabled camera draws only when `Render` is called, here from the glass's message.
    mirror.SetEnabled(false);
    mirror.cullingMask = LayerMask::Of(1);
    mirror.targetTexture = std::make_shared<RenderTexture>(64, 64, 16);
    // The flip is applied before the view, so the quad at x = 5 lands at x = -5 in the texture.
    mirror.SetWorldToCameraMatrix(mirror.GetWorldToCameraMatrix() * Matrix4x4::TRS({}, {}, {-1, 1, 1}));
    AddQuad("position: [5, 5, 0], scale: 4", "color: '#ff0000'").SetLayer(1);

    GameObject& glass = AddQuad("scale: 20", "");
    glass.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(mirror.targetTexture);
    glass.AddComponent<DrawingProbe>().onMessage = [&](std::string_view message) {
        // This runs while the first camera is in the middle of drawing, so the nested render must
        // leave that camera's state and target as they were.
        if (message == "object") mirror.Render();
    };

    const Texture2D picture = Draw();
    // The glass fills the view with the texture, so the mirrored quad shows at the left. The first
    // camera does not see the quad itself, whose layer it leaves out.
    EXPECT_THAT(At(picture, -5, 5), Shows(Color::red));
    EXPECT_THAT(At(picture, 5, 5), Shows(Color::blue));
}

TEST_F(GlCameras, ACustomProjectionMayMirrorThePictureOrClipItAtATiltedPlane) {
    Camera& camera = AddCamera();
    AddQuad("position: [-5, 5, 0], scale: 4", "color: '#ff0000'");
    AddQuad("position: [5, -5, 0], scale: 4", "color: '#00ff00'");
    const Matrix4x4 ordinary = camera.GetProjectionMatrix();

    // Multiplying from the left flips the finished picture, which also reverses the winding of the
    // triangles.
    camera.SetProjectionMatrix(Matrix4x4::TRS({}, {}, {-1, 1, 1}) * ordinary);
    Texture2D picture = Draw();
    EXPECT_THAT(At(picture, 5, 5), Shows(Color::red)) << "a mirrored front still faces the camera";
    EXPECT_THAT(At(picture, -5, -5), Shows(Color::green));

    // The near plane becomes one in view space that keeps x >= 0 at the quads' distance, as reflections set it.
    const Vector4 plane(1, 0, -1, -10);
    const auto sign = [](float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; };
    // The corner of the view volume farthest along the plane's normal; the scale below makes the
    // far plane pass through it, so that depth range is not wasted.
    const Vector4 farCorner = ordinary.Inverse() * Vector4(sign(plane.x), sign(plane.y), 1, 1);
    const Vector4 scaled = plane * (2 / Vector4::Dot(plane, farCorner));
    const float nearRow[] = {scaled.x, scaled.y, scaled.z, scaled.w};
    Matrix4x4 oblique = ordinary;
    // OpenGL keeps points whose clip z + w is not negative. Taking row 3 from the scaled plane
    // makes rows 2 and 3 add up to that plane, which so becomes the near limit.
    for (int column = 0; column < 4; ++column) oblique(2, column) = nearRow[column] - oblique(3, column);
    camera.SetProjectionMatrix(oblique);
    picture = Draw();
    EXPECT_THAT(At(picture, -5, 5), Shows(Color::black));
    EXPECT_THAT(At(picture, 5, -5), Shows(Color::green));

    camera.ResetProjectionMatrix();
    EXPECT_THAT(At(Draw(), -5, 5), Shows(Color::red));
}

TEST_F(GlCameras, ImageEffectsChainOverEarlierCamerasWithinTheViewport) {
    // Pass 0 turns red into green and pass 1 halves green, so red ends as half green. In the other
    // order it would end as full green.
    WriteAsset("shaders/probe.glsl", R"(#include "flat_vertex.inc"
#pragma passes 2
#ifdef FRAGMENT
void main() { fragmentColor = PASS == 0 ? SampleMain(uv).brga : SampleMain(uv) * vec4(1, 0.5, 1, 1); }
#endif)");
    AddCamera();
    // Covers the upper half of the view only, leaving the lower half black.
    AddQuad("position: [0, 10, 0], scale: 20", "color: '#ff0000'");
    // Clears nothing and draws nothing of its own, so its effects work on what the first camera
    // left in the right half. The left half must stay red.
    Camera& filtered = AddCamera("depth: 1, clearFlags: Nothing, rect: [0.5, 0, 0.5, 1]");
    filtered.cullingMask = {};
    for (const int pass : {0, 1}) filtered.GetGameObject().AddComponent<PassEffect>().pass = pass;
    PassEffect& off = filtered.GetGameObject().AddComponent<PassEffect>();
    off.SetEnabled(false);

    // Several frames are drawn because warming up starts only after the first.
    for (int frame = 0; frame < 3; ++frame) {
        const Texture2D picture = Draw();
        EXPECT_THAT(At(picture, 5, 5), Shows(Color{0, 0.5f, 0}));
        EXPECT_THAT(At(picture, 5, -5), Shows(Color::black));
        EXPECT_THAT(At(picture, -5, 5), Shows(Color::red));
        if (frame == 0) {
            EXPECT_TRUE(off.warmUps.empty()) << "the first drawn frame still holds the load's memory";
        }
    }
    // Only the effect that is off is warmed, once, with small pictures; what it drew then is not in the picture.
    const std::pair small(Vector2(16, 16), Vector2(16, 16));
    EXPECT_THAT(off.warmUps, testing::ElementsAre(small));
    EXPECT_TRUE(filtered.GetComponents<PassEffect>()[0]->warmUps.empty());
}

/// Reads the picture without changing it, as a shadow's blur does.
class ReadingEffect : public ImageEffect {
public:
    bool leavesTarget = true;
    const RenderTexture* source = nullptr;
    Color read;

    bool LeavesTarget() const override { return leavesTarget; }
    void OnRenderImage(RenderTexture& picture, RenderTexture* destination) override {
        source = &picture;
        Texture2D copy(1, 1);
        // The texture belongs to someone else, so the pointer made here has a deleter that does
        // nothing; the usual one would free it.
        RenderTexture::SetActive(std::shared_ptr<RenderTexture>(&picture, [](RenderTexture*) {}));
        copy.ReadPixels({0, 0, 1, 1});
        read = copy.GetPixel(0, 0);
        // When source and destination are the same texture, the picture is already where it
        // belongs.
        if (destination != &picture) Graphics::Blit(picture, destination);
    }
};

// Alone on a camera that fills its texture, such an effect reads the texture itself; otherwise it gets a copy.
TEST_F(GlCameras, AnEffectThatLeavesTheTargetReadsItUncopiedWhenAloneOnAWholeTexture) {
    const auto target = std::make_shared<RenderTexture>(32, 32, 16);
    Camera& drawing = AddCamera("backgroundColor: '#00ff00'");
    drawing.targetTexture = target;
    auto& effect = drawing.GetGameObject().AddComponent<ReadingEffect>();
    for (const bool leavesTarget : {true, false}) {
        effect.leavesTarget = leavesTarget;
        RunFrames();
        // With the promise to leave the target alone, the effect gets the camera's own texture;
        // without it, another one with the same content.
        EXPECT_EQ(effect.source == target.get(), leavesTarget);
        EXPECT_THAT(effect.read, Shows(Color::green)) << leavesTarget;
    }
}

TEST_F(GlCameras, DrawLooseMeshesGizmosAndTheGui) {
    const Shared<Mesh> cube = Mesh::GetPrimitive(PrimitiveType::Cube);
    const auto white = std::make_shared<Material>();
    Gizmos::isShown = true;
    AddCamera().GetGameObject().AddComponent<DrawingProbe>().onMessage = [&](std::string_view message) {
        if (message == "after") Graphics::DrawMeshNow(*cube, Matrix4x4::TRS({5, 0, 0}, {}, Vector3::one), *white);
        if (message == "gizmos") Gizmos::DrawLine({-9, -5.05f, 0}, {9, -5.05f, 0});
        if (message == "gui") Gui::Button({0, 0, 80, 40}, "Go");
    };
    // Queued for the next frame only, which is why the second `Draw` at the end finds the centre
    // black.
    Graphics::DrawMesh(cube, {}, white, 0);

    const Texture2D picture = Draw();
    for (const Vector2 at : {Vector2{0, 0}, {5, 0}, {0, -5.05f}}) {
        EXPECT_THAT(At(picture, at.x, at.y), Shows(Color::white));
    }
    // The GUI counts from the top left with y downwards, so the button covers this corner and not
    // the lower one.
    EXPECT_GT(At(picture, -9, 9).b, 0.5f);
    EXPECT_THAT(At(picture, -9, -9), Shows(Color::black));
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::black));
}

// At the window's own size the picture is drawn straight into it, with the window's depth; a lower resolution is
// drawn apart and stretched, and going back draws into the window again.
TEST_F(GlCameras, TheWindowShowsThePictureAtItsOwnSizeAndStretchesALowerResolution) {
    AddCamera();
    AddQuad("position: [5, 5, 0], scale: 10", "color: '#ff0000'");
    // Lies behind the red quad but is added after it, so red at (9, 9) depends on a working depth
    // test. It reaches left to -5, where the black background begins.
    AddQuad("position: [5, 5, 1], scale: 20", "color: '#00ff00'");
    for (const int resolution : {side, 50, side}) {
        Screen::SetResolution(resolution, resolution);
        RunFrames();

        Texture2D shown(side, side);
        // Framebuffer 0 is the window itself, so this reads what is shown and not a texture drawn
        // on the way.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, shown.GetBytes().data());
        EXPECT_THAT(At(shown, 9, 9), Shows(Color::red)) << resolution;
        EXPECT_THAT(At(shown, -2, 9), Shows(Color::green)) << resolution;
        EXPECT_THAT(At(shown, -9, 9), Shows(Color::black)) << resolution;
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
    }
}

TEST_F(GlCameras, AScreenshotIsOfTheNextFrameAndOpaque) {
    // The background has an alpha of zero, yet the saved pixel must equal opaque blue.
    AddCamera("backgroundColor: '#0000ff00'");
    Graphics::CaptureScreenshot(scratchFolder / "shot.png", 2);
    // The folder does not exist; the failure is logged and must not spoil the other screenshot.
    Graphics::CaptureScreenshot(scratchFolder / "missing" / "shot.png");
    EXPECT_FALSE(exists(scratchFolder / "shot.png"));
    // Added after the request, and still in the picture, because the capture waits for the next
    // frame.
    AddQuad("position: [5, 5, 0], scale: 4", "color: '#ff0000'");
    RunFrames();

    const Shared<Texture2D> shot = Texture2D::LoadFile(scratchFolder / "shot.png");
    EXPECT_EQ(shot->GetWidth(), 2 * side);
    EXPECT_EQ(At(*shot, 5, 5), Color::red);
    EXPECT_EQ(At(*shot, 5, -5), Color::blue);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("missing/shot.png")));
}

}  // namespace
