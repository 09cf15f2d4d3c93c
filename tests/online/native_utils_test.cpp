#include "online/device/native_utils.h"

#include "platform/graphics/texture.h"
#include "platform/services/application.h"
#include "support/fake_plugins.h"
#include "support/game_test.h"

using NativeUtilsTest = GameTest;

TEST_F(NativeUtilsTest, EachShareSheetAnswersOnceAndThenDeletesItsImage) {
    FakeShare& share = InstallFake<FakeShare>();
    const std::filesystem::path image = Application::GetPersistentDataPath() / "shot.png";
    List<std::string> outcomes;
    for (const auto& activity : {std::optional<std::string>("mail"), std::optional<std::string>()}) {
        share.activity = activity;
        NativeUtils::SaveTextureAsPng("shot.png", std::make_shared<Texture2D>(2, 2));
        NativeUtils::ShowShareSheet(
            image, "Look", [&] { outcomes.push_back("cancelled"); },
            [&](const std::string& chosen) { outcomes.push_back(chosen); });
        EXPECT_TRUE(std::filesystem::exists(image));
        RunFrames(2);
        EXPECT_FALSE(std::filesystem::exists(image));
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("mail", "cancelled"));
}

TEST_F(NativeUtilsTest, APictureThatCannotBeSavedRaisesAnAlert) {
    const FakeDevice& device = InstallFake<FakeDevice>();
    Spawn("prefab: managers/localization");
    NativeUtils::SaveTextureAsPng("shot.png", nullptr);
    NativeUtils::SaveTextureAsPng("missing/shot.png", std::make_shared<Texture2D>(2, 2));
    EXPECT_EQ(device.alerts.Count(), 2);
    EXPECT_EQ(TakeErrors().Count(), 2);
}
