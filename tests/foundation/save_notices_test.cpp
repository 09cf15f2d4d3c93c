#include "foundation/save_notices.h"

#include <csignal>

#include <sys/resource.h>

#include "foundation/localization/localization.h"
#include "platform/storage/player_prefs.h"
#include "support/game_test.h"

namespace fs = std::filesystem;
using Profile::Notice;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SaveNoticesTest : public GameTest {
protected:
    ~SaveNoticesTest() override { Profile::Close(); }

    void Install(Notice atStart) {
        SaveNotices::Install(atStart, [this](const std::string& text, std::function<void()> seen) {
            shown.push_back(text);
            answers.push_back(std::move(seen));
        });
    }

    const fs::path folder = scratchFolder / "profile";
    List<std::string> shown;
    /// What the player's answer to each shown text would call.
    List<std::function<void()>> answers;
};

}  // namespace

TEST_F(SaveNoticesTest, TheStartsNoticeWaitsForTheTextsAndIsForgottenOnceAnswered) {
    ASSERT_EQ(Profile::Open(folder).error, "");
    PlayerPrefs::SetInt("playCount", 3);
    Profile::Close();
    fs::remove(folder / "save.db");

    const Profile::OpenResult opened = Profile::Open(folder);
    ASSERT_EQ(opened.notice, Notice::RestoredMissing);
    Install(opened.notice);
    RunFrames();
    EXPECT_THAT(shown, IsEmpty());
    Spawn("prefab: managers/localization");
    EXPECT_THAT(shown, ElementsAre(Localization::Get("save.restoredMissing")));

    // Shown, but the game ends before the player answers it.
    Profile::Close();
    EXPECT_EQ(Profile::Open(folder).notice, Notice::RestoredMissing);
    answers.front()();
    Profile::Close();
    EXPECT_EQ(Profile::Open(folder).notice, Notice::None);
    EXPECT_EQ(PlayerPrefs::GetInt("playCount"), 3);
}

TEST_F(SaveNoticesTest, EveryNoticeHasItsText) {
    Spawn("prefab: managers/localization");
    for (int notice = static_cast<int>(Notice::ValuesRestored); notice <= static_cast<int>(Notice::NotSavedAtQuit);
         ++notice) {
        EXPECT_TRUE(Localization::HasKey(SaveNotices::GetTextKey(static_cast<Notice>(notice)))) << notice;
    }
}

TEST_F(SaveNoticesTest, PlayThatCannotBeSavedIsToldAsItBeginsAndAgainAtTheQuit) {
    ASSERT_EQ(Profile::Open(folder).error, "");
    Install(Notice::None);
    Spawn("prefab: managers/localization");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    PlayerPrefs::SetInt("playCount", 4);
    RunSeconds(5);
    SaveNotices::TellIfUnsaved();
    setrlimit(RLIMIT_FSIZE, &usual);
    SaveNotices::TellIfUnsaved();
    EXPECT_THAT(shown, ElementsAre(Localization::Get("save.cannotSave"), Localization::Get("save.notSavedAtQuit")));
    EXPECT_EQ(TakeErrors().Count(), 1);
}
