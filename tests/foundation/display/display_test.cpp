/*
 * Checks which quality preset a simulated device gets and when the screen's resolution is really
 * reduced. The tests describe the device through SystemInfo and Screen first and spawn the
 * managers afterwards, because the preset is already applied when the spawn returns. Gate objects
 * and event counters then show what the choice did to the scene.
 */
#include "foundation/display/quality_manager.h"
#include "foundation/display/screen_resolution.h"
#include "foundation/display/screen_resolution_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/shader.h"
#include "platform/services/system_info.h"
#include "support/game_test.h"

namespace {

using DisplayTest = GameTest;

TEST_F(DisplayTest, ADesktopGetsTheBestPresetAtFullSize) {
    Spawn("prefab: managers/quality");
    Spawn("prefab: managers/resolution");
    const EventCounter changes(ScreenResolutionManager::OnResolutionChanged);
    // The two gates differ only in their upper bound: preset 4 lies above 3, so the first object
    // is destroyed and its Ref turns false, while a gate without bounds lets its object live.
    const Ref<GameObject> lowOnly = Spawn("components: {QualityRangeGate: {maximumPresetId: 3}}");
    const Ref<GameObject> always = Spawn("components: {QualityRangeGate: {}}");
    // On this device the request has no effect: ten frames later no change has been announced, and
    // a new display height of 1200 is read back unreduced.
    ScreenResolutionManager::SetReduced(true);
    RunFrames(10);

    EXPECT_EQ(QualityManager::GetCurrentPresetId(), 4);
    EXPECT_FALSE(Shader::GetGlobals().IsKeywordEnabled("LIGHT_WATER"));
    EXPECT_TRUE(always && !lowOnly);
    EXPECT_EQ(changes.Count(), 0);
    Screen::SetDisplay(900, 1200, 96);
    EXPECT_EQ(ScreenResolution::GetHeight(), 1200);
}

TEST_F(DisplayTest, TheLastPresetListingTheDeviceWins) {
    SystemInfo::Edit().generation = 7;
    // Generation 7 is listed by ids 0 and 1. The later entry wins, which its LOD limit of 300
    // proves.
    QualityManager& manager = Spawn<QualityManager>(R"(
components:
  QualityManager:
    presets: [{id: 3}, {id: 0, deviceGenerations: [7]}, {id: 1, maximumLod: 300, deviceGenerations: [7]}, {id: 1}])");
    EXPECT_EQ(Shader::globalMaximumLOD, 300);

    const EventCounter changes(QualityManager::OnQualityChanged);
    // Id 1 is already current, so applying it again raises nothing. Id 42 is not in the list, and
    // the list's first entry, id 3, becomes current instead.
    manager.ApplyPresetById(1);
    EXPECT_EQ(changes.Count(), 0);
    manager.ApplyPresetById(42);
    EXPECT_EQ(QualityManager::GetCurrentPresetId(), 3);
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(DisplayTest, ADesktopWhosePictureIsDrawnOnTheCpuGetsTheLighterPresetByTheDevicesName) {
    SystemInfo::Edit().graphicsDeviceName = "LLVMpipe (LLVM 15.0.6, 256 bits)";
    Spawn("prefab: managers/quality");
    // The upper bound is inclusive, so under preset 5 this object stays.
    const Ref<GameObject> rain = Spawn("components: {QualityRangeGate: {minimumPresetId: 2, maximumPresetId: 5}}");
    RunFrames();

    EXPECT_EQ(QualityManager::GetCurrentPresetId(), 5);
    const QualityPreset& preset = *QualityManager::GetCurrentPreset();
    EXPECT_EQ(preset.shadowTextureSize, 256);
    EXPECT_EQ(preset.waterTextureSize, 400);
    EXPECT_TRUE(preset.projectedShadows && preset.optionalEffects && !preset.debrisOff);
    // The water's shaders read fewer textures for it.
    EXPECT_EQ(preset.waterLevel, 1);
    EXPECT_TRUE(Shader::GetGlobals().IsKeywordEnabled("LIGHT_WATER"));
    EXPECT_TRUE(rain);
}

TEST_F(DisplayTest, AWeakTabletDropsItsResolutionBehindTheCover) {
    SystemInfo::Edit().generation = 12;
    Screen::SetDisplay(2048, 1536, 100);
    Spawn("prefab: managers/quality");
    const Camera& cover = Spawn<Camera>("prefab: managers/resolution");
    const EventCounter changes(ScreenResolutionManager::OnResolutionChanged);
    ScreenResolutionManager::SetReduced(true);
    // The repeated request must not cause a second change; the counter below still ends at 1.
    ScreenResolutionManager::SetReduced(true);
    // The width falls to 0.7 of 2048, rounded to 1434, and the height from 1536 to 1075. The cover
    // must still be drawn at the moment the size changes.
    ASSERT_TRUE(RunUntil([] { return Screen::GetWidth() == 1434; }));
    EXPECT_TRUE(cover.IsEnabled());

    // This call takes the cover away but leaves the reduced size in place, as the height of 1075
    // shows.
    ScreenResolutionManager::Restore();
    RunFrames(10);
    EXPECT_FALSE(cover.IsEnabled());
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(ScreenResolution::GetHeight(), 1075);
    EXPECT_NEAR(ScreenResolution::GetDpi(), 49.03, 0.01);

    // Asking for 128 by 1000 ends at the display's full 2048, neither at 128 nor at the earlier
    // 1434.
    ScreenResolutionManager::ChangeResolution(128, 1000, true);
    RunFrames(10);
    EXPECT_EQ(Screen::GetWidth(), 2048);
}

}  // namespace
