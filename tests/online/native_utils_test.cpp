/*
 * Covers the device features around sharing and saving pictures, finding the desktop's pictures
 * folder, and the built-in views for achievements and leaderboards. Fakes record alerts and share
 * sheets, while FolderShare and LocalGameServices do real work in a scratch folder. Answers arrive
 * some frames after a call, so tests run frames before they look. Several tests change environment
 * variables or global view settings and put them back themselves.
 */
#include "online/device/native_utils.h"

#include <fstream>

#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/utilities/text_util.h"
#include "online/device/service_views.h"
#include "platform/graphics/texture.h"
#include "platform/input/input_feed.h"
#include "platform/services/alert_view.h"
#include "platform/services/application.h"
#include "platform/services/local/local_game_services.h"
#include "platform/services/local/picture_folder.h"
#include "platform/text/text_mesh.h"
#include "progression/achievement_tracker.h"
#include "support/fake_plugins.h"
#include "support/game_test.h"

using NativeUtilsTest = GameTest;

TEST_F(NativeUtilsTest, EachShareSheetAnswersOnceAndThenDeletesItsImage) {
    FakeShare& share = InstallFake<FakeShare>();
    const std::filesystem::path image = Application::GetPersistentDataPath() / "shot.png";
    List<std::string> outcomes;
    // One round in which the player picks an activity and one in which the sheet is closed without
    // a choice; the empty optional stands for the latter.
    for (const auto& activity : {std::optional<std::string>("mail"), std::optional<std::string>()}) {
        share.activity = activity;
        // Saved anew in each round, because the round before has deleted the file.
        NativeUtils::SaveTextureAsPng("shot.png", std::make_shared<Texture2D>(2, 2));
        NativeUtils::ShowShareSheet(
            image, "Look", [&] { outcomes.push_back("cancelled"); },
            [&](const std::string& chosen) { outcomes.push_back(chosen); });
        // The image must still be there right after the call, since the sheet has not answered yet
        // and may be reading it.
        EXPECT_TRUE(std::filesystem::exists(image));
        RunFrames(2);
        EXPECT_FALSE(std::filesystem::exists(image));
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("mail", "cancelled"));
}

TEST_F(NativeUtilsTest, APictureThatCannotBeSavedRaisesAnAlert) {
    const FakeDevice& device = InstallFake<FakeDevice>();
    // The alerts take their texts from the localization, which therefore has to exist before one
    // is raised.
    Spawn("prefab: managers/localization");
    NativeUtils::SaveTextureAsPng("shot.png", nullptr);
    // The folder "missing" does not exist, so here the writing fails and not the picture itself.
    NativeUtils::SaveTextureAsPng("missing/shot.png", std::make_shared<Texture2D>(2, 2));
    EXPECT_EQ(device.alerts.Count(), 2);
    EXPECT_EQ(TakeErrors().Count(), 2);
}

TEST_F(NativeUtilsTest, APictureSharedIntoAFolderTellsThePlayerWhereItWent) {
    const FakeDevice& device = InstallFake<FakeDevice>();
    SharePlugin::Install(std::make_shared<FolderShare>(scratchFolder / "Pictures"));
    Spawn("prefab: managers/localization");
    Localization::SetLanguage(Language::Vietnamese);
    std::ofstream(Application::GetPersistentDataPath() / "shot.png") << "pixels";

    // Copied into a string, because the pointer from getenv may not survive the setenv that
    // follows.
    const std::string home = std::getenv("HOME");
    // With the scratch folder as home, the message can shorten the path to "~/Pictures" and does
    // not depend on the machine.
    setenv("HOME", scratchFolder.c_str(), 1);
    NativeUtils::ShowShareSheet((Application::GetPersistentDataPath() / "shot.png").string(), "Look");
    RunFrames(2);
    // Put back before the assertions: a failing ASSERT leaves the test at once and would carry the
    // changed home into later tests.
    setenv("HOME", home.c_str(), 1);
    ASSERT_EQ(device.alerts.Count(), 1);
    EXPECT_EQ(device.alerts[0].title, "Đã lưu ảnh");
    EXPECT_EQ(device.alerts[0].message, "Ảnh của bạn nằm ở ~/Pictures/shot-001.png");
}

// A pictures folder that cannot be made, such as one under a file, keeps nothing; the share once ended there as if the
// player had cancelled it, and the button seemed to do nothing.
TEST_F(NativeUtilsTest, APictureThatTheFolderCannotKeepIsToldAndDeleted) {
    const FakeDevice& device = InstallFake<FakeDevice>();
    // A file takes the place of the parent folder, so creating "Pictures" beneath it has to fail.
    std::ofstream(scratchFolder / "file") << "not a folder";
    SharePlugin::Install(std::make_shared<FolderShare>(scratchFolder / "file/Pictures"));
    Spawn("prefab: managers/localization");
    Localization::SetLanguage(Language::English);
    const std::filesystem::path image = Application::GetPersistentDataPath() / "shot.png";
    std::ofstream(image) << "pixels";

    NativeUtils::ShowShareSheet(image.string(), "Look");
    RunFrames(2);
    ASSERT_EQ(device.alerts.Count(), 1);
    EXPECT_EQ(device.alerts[0].message, "The picture could not be saved.");
    // The image goes even though no copy was kept; the alert is what remains to tell the player.
    EXPECT_FALSE(std::filesystem::exists(image));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
}

TEST_F(NativeUtilsTest, TheDesktopsPicturesFolderIsTheOneItNamesOrElseThePicturesAtHome) {
    setenv("XDG_PICTURES_DIR", "/somewhere/Bilder", 1);
    // The variable wins outright, even though this test does not create the folder it names.
    EXPECT_EQ(FindPicturesFolder(), "/somewhere/Bilder");
    unsetenv("XDG_PICTURES_DIR");
    const std::string home = std::getenv("HOME");
    setenv("HOME", scratchFolder.c_str(), 1);
    // Points the configuration into the scratch folder as well, so that the real user's own
    // setting cannot decide the result.
    setenv("XDG_CONFIG_HOME", (scratchFolder / "config").c_str(), 1);
    const std::filesystem::path found = FindPicturesFolder();
    std::filesystem::create_directories(scratchFolder / "config");
    // The file in which Linux desktops keep their user folders. Its $HOME has to be expanded, here
    // to the scratch folder, which gives "Fotos" inside it.
    std::ofstream(scratchFolder / "config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    const std::filesystem::path configured = FindPicturesFolder();
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");

    // The tool answers with the home folder itself when nothing is set. Pictures must not be
    // dropped there, so "Pictures" below it is expected.
    EXPECT_EQ(found, scratchFolder / "Pictures") << "with no folder set, xdg-user-dir names home";
    EXPECT_EQ(configured, scratchFolder / "Fotos");
}

TEST_F(NativeUtilsTest, TheServicesOwnViewsListTheGamesAchievementsAndScoresInThePlayersLanguage) {
    Spawn("prefab: managers/localization");
    Localization::SetLanguage(Language::Russian);
    // Supplies the global look and texts of the views, which the end of the test clears again.
    ServiceViews::Install();
    LocalGameServices games(scratchFolder / "games.json");
    games.Authenticate(true);
    games.ReportAchievement(AchievementTracker::GetAchievementId(Achievement::rewardClaimed), 100);
    games.ReportScore(1234567, LeaderboardIds::totalScore);

    games.ShowView(GameServicesPlugin::View::Achievements, GameServicesPlugin::TimeScope::AllTime, "");
    const Alert& achievements = *AlertView::GetCurrent();
    EXPECT_EQ(achievements.title, "Достижения");
    // Searches the rows by their mark, so the test does not depend on where the list places the
    // earned achievement.
    const auto earned = std::ranges::find(achievements.rows, true, &AlertRow::isMarked);
    ASSERT_NE(earned, achievements.rows.end());
    EXPECT_EQ(earned->heading, "Бесплатный подарок");
    EXPECT_EQ(earned->detail, "Заберите бесплатную награду.");
    EXPECT_EQ(std::ranges::count(achievements.rows, "", &AlertRow::detail), 0) << "every one is described";
    EXPECT_THAT(achievements.rows, testing::Contains(testing::Field(&AlertRow::heading, "Ас на «Буревестник»")));
    const Ref<TextMesh> title = GameObject::Find("Alert/Panel/Title")->GetComponent<TextMesh>();
    // Russian needs a font with Cyrillic letters, so the alert's title has to use the font that
    // the localization provides.
    EXPECT_EQ(title->GetFont(), Localization::GetInstance().GetSecondReferenceFont());

    // Asked for while the achievements are still open. Escape closes those, and the ranking is
    // then the current alert.
    games.ShowView(GameServicesPlugin::View::Leaderboards, GameServicesPlugin::TimeScope::AllTime,
                   LeaderboardIds::totalScore);
    InputFeed::SetKey(KeyCode::Escape, true);
    RunFrames(2);
    // Released in a later frame, so that one key press closes one alert and the ranking stays
    // open.
    InputFeed::SetKey(KeyCode::Escape, false);
    RunFrames(2);
    // Fetched again, because the earlier reference belongs to the alert that was just closed.
    const Alert& ranking = *AlertView::GetCurrent();
    EXPECT_EQ(ranking.title, "Общий счёт");
    ASSERT_EQ(ranking.rows.Count(), 1);
    EXPECT_EQ(ranking.rows[0].trail, TextUtil::FormatScore(1234567));
    // Both settings are global and would otherwise reach the tests that run after this one.
    AlertView::SetLookSource({});
    GameServicesPlugin::viewTexts = {};
}
