/*
 * Sets up an offscreen window and a GL device for a test, and reads what was drawn back as
 * textures whose pixels can be checked. The process-wide drawing settings are copied into
 * `initial` at startup, and TearDown writes them back. A test adds a camera and quads, calls Draw,
 * and then looks at single places or counts pixels of a colour.
 */
#include "support/picture_test.h"

#include "platform/graphics/gizmos.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/shader.h"

namespace {

/// Taken before any test runs.
const struct {
    bool showsGizmos = Gizmos::isShown;
    int maximumLOD = Shader::globalMaximumLOD;
    bool fog = RenderSettings::fog;
    Color fogColor = RenderSettings::fogColor;
    float fogStartDistance = RenderSettings::fogStartDistance;
    float fogEndDistance = RenderSettings::fogEndDistance;
    AmbientMode ambientMode = RenderSettings::ambientMode;
    Color ambientLight = RenderSettings::ambientLight;
} initial;

}  // namespace

PictureTest::PictureTest() {
    // The base constructor has already set its own display size, so this must come after it.
    window.UpdateScreen();
    GraphicsDevice::Install(device);
}

void PictureTest::TearDown() {
    // The engine shuts down first, while the graphics device is still installed.
    GameTest::TearDown();
    GraphicsDevice::Install(nullptr);
    // What a test set of the drawing that lasts for the process goes back to what a new process has.
    Gizmos::isShown = initial.showsGizmos;
    Shader::GetGlobals() = {};
    Shader::globalMaximumLOD = initial.maximumLOD;
    RenderSettings::fog = initial.fog;
    RenderSettings::fogColor = initial.fogColor;
    RenderSettings::fogStartDistance = initial.fogStartDistance;
    RenderSettings::fogEndDistance = initial.fogEndDistance;
    RenderSettings::ambientMode = initial.ambientMode;
    RenderSettings::ambientLight = initial.ambientLight;
}

Camera& PictureTest::AddCamera(const std::string& fields) {
    // An orthographic size of 10 is half the height, so 20 units cover the 200 pixels, 10 pixels
    // to a unit.
    return Spawn<Camera>(
        "{tag: MainCamera, position: [0, 0, -10], components: {Camera: {orthographic: true, orthographicSize: 10, " +
        fields + "}}}");
}

GameObject& PictureTest::AddQuad(const std::string& placement, const std::string& material) {
    return Spawn("{" + placement + ", components: {MeshRenderer: {mesh: quad, material: {" + material + "}}}}");
}

Texture2D PictureTest::Draw() {
    RunFrames();
    return Read();
}

Texture2D PictureTest::Read() {
    Texture2D picture(Screen::GetWidth(), Screen::GetHeight());
    picture.ReadPixels({0, 0, Screen::GetSize().x, Screen::GetSize().y});
    return picture;
}

// Turns units into pixels: on a picture 200 wide, x = -10 gives column 0 and x = 0 gives 100. x =
// 10 gives 200, one past the last column, so places must stay below 10.
Color PictureTest::At(const Texture2D& picture, float x, float y) {
    return picture.GetPixel(static_cast<int>((x + 10) / 20 * picture.GetWidth()),
                            static_cast<int>((y + 10) / 20 * picture.GetHeight()));
}

int PictureTest::CountPixels(const Texture2D& picture, Color color) {
    // Shows allows each of red, green and blue to be off by less than 0.03 and ignores alpha: red
    // 0.98 counts as 1, but 0.96 does not.
    const testing::Matcher<Color> matcher = Shows(color);
    return std::ranges::count_if(picture.GetPixels(), [&](Color pixel) { return matcher.Matches(pixel); });
}
