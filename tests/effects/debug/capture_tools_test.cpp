/*
 * Drives the capture helpers as a game would and checks what they leave behind: pixels of a
 * returned texture, links handed to a fake device, numbered picture files in the persistent data
 * folder, and one logged line. The key-driven cases feed input first and run frames before they
 * look on disk. File numbers start at 0, so the first missing number shows how many pictures were
 * taken.
 */
#include "effects/debug/capture_util.h"
#include "effects/debug/hierarchy_tools.h"
#include "platform/graphics/camera.h"
#include "platform/input/input_feed.h"
#include "platform/services/application.h"
#include "support/fake_plugins.h"
#include "support/hand.h"
#include "support/picture_test.h"

namespace {

using CaptureToolsTest = PictureTest;

TEST_F(CaptureToolsTest, ACameraIsDrawnIntoAPictureOfTheSizeAsked) {
    Camera& camera = AddCamera("backgroundColor: \"#204080\"");
    AddQuad("position: [0, 0, 0], scale: 40", "shader: unlit, color: \"#ff0000\"");
    RunFrames();
    // An aspect of 3 matches neither the square screen nor the 64 by 32 target, so the checks can
    // tell a kept value from a recomputed one.
    camera.SetAspect(3);
    const Shared<Texture2D> same = CaptureUtil::RenderToTexture(camera, side, side, 16);
    EXPECT_EQ(camera.GetAspect(), 3) << "the screen's size keeps the aspect";
    EXPECT_THAT(same->GetPixel(side / 2, side / 2), Shows(Color::red));

    const Shared<Texture2D> wide = CaptureUtil::RenderToTexture(camera, 64, 32, 16);
    EXPECT_EQ(wide->GetWidth(), 64);
    EXPECT_EQ(wide->GetHeight(), 32);
    EXPECT_THAT(wide->GetPixel(32, 16), Shows(Color::red));
    // The target's own aspect was 2 and the override was 3, so 1 can only come from the square
    // screen. A capture of another size therefore drops the override.
    EXPECT_FLOAT_EQ(camera.GetAspect(), 1) << "follows the screen again once the target is gone";
    EXPECT_FALSE(camera.targetTexture);
    EXPECT_FALSE(RenderTexture::GetActive());
}

TEST_F(CaptureToolsTest, TheWebPageOpensOnlyWhenTheAppLinkIsRefused) {
    FakeDevice& device = InstallFake<FakeDevice>();
    CaptureUtil::OpenAppOrWeb("https://example.test/page", "app://page");
    EXPECT_EQ(device.openedUrls, (List<std::string>{"app://page"}));

    // The first call left the app link in the list. Without this the last check would see two
    // entries.
    device.openedUrls.clear();
    device.refusedUrls.push_back("app://page");
    CaptureUtil::OpenAppOrWeb("https://example.test/page", "app://page");
    EXPECT_EQ(device.openedUrls, (List<std::string>{"https://example.test/page"}));
}

TEST_F(CaptureToolsTest, EachPressTurnsTheTargetAndSavesTheNextNumberedPicture) {
    AddCamera();
    GameObject& rig = Spawn(R"(
components: {ScreenshotKey: {key: p, filePrefix: turn, turnTarget: ./Model, turnStep: [0, 30, 0]}}
children: [{name: Model}]
)");
    const std::filesystem::path profile = Application::GetPersistentDataPath();
    RunFrames();
    for (int press = 0; press < 3; ++press) Hand::HitKey(KeyCode::P);
    RunFrames(2);
    for (const char* name : {"turn0.png", "turn1.png", "turn2.png"})
        EXPECT_TRUE(std::filesystem::exists(profile / name));
    EXPECT_FALSE(std::filesystem::exists(profile / "turn3.png"));
    // Three presses of 30 degrees each add up to 90.
    EXPECT_NEAR(rig.GetTransform().Find("Model")->GetEulerAngles().y, 90, 0.01f);
}

TEST_F(CaptureToolsTest, HoldingTheKeySavesAPictureEachInterval) {
    AddCamera();
    Spawn("components: {ScreenshotKey: {key: p, filePrefix: held, repeatWhileHeld: true, interval: 0.25}}");
    InputFeed::SetKey(KeyCode::P, true);
    // 1.01 s holds four full intervals of 0.25 s, which makes held0 to held3. The second after the
    // release must add no held4.
    RunSeconds(1.01f);
    InputFeed::SetKey(KeyCode::P, false);
    RunSeconds(1);
    const std::filesystem::path profile = Application::GetPersistentDataPath();
    EXPECT_TRUE(std::filesystem::exists(profile / "held3.png"));
    EXPECT_FALSE(std::filesystem::exists(profile / "held4.png"));
}

TEST_F(CaptureToolsTest, TheStatisticsCountEverythingBelowTheObject) {
    // Static, since the sink outlives this function.
    static std::string log;
    Debug::SetSink([](LogLevel, std::string_view line) { log += line; });
    GameObject& rig = Spawn(R"(
name: Rig
components: {HierarchyTools: {}, BoxCollider: {}}
children:
  - {name: Arm, active: false, components: {MeshRenderer: {}}, children: [{name: Hand}]}
  - {name: Leg}
)");
    rig.GetComponent<HierarchyTools>()->LogStats();
    // Arm, Hand and Leg are the three objects, so Rig itself is left out, yet its two components
    // count along with Arm's MeshRenderer. Arm is inactive, so inactive branches are included.
    EXPECT_EQ(log, "Rig holds 3 objects and 3 components besides their transforms");
}

}  // namespace
