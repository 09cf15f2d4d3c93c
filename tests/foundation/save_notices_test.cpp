/*
 * Checks which texts the player is shown about the state of the save, when they come and how
 * often. The fixture stands in for the screen: it records each text and holds back the player's
 * answer until a test calls it. The tests then bring about real trouble on disk, such as a deleted
 * folder, a file size limit or withdrawn permissions, and compare the recorded texts with the
 * localized ones.
 */
#include "foundation/save_notices.h"

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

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

    // Showing a text does not answer it here. The callback is stored, so a test can act while the
    // notice is still waiting.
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
    // The value 3 now survives in the backup alone, which is what the next open restores from.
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
    // The answer is what clears the notice. Closing and opening again without it brought the same
    // notice back.
    answers.front()();
    Profile::Close();
    EXPECT_EQ(Profile::Open(folder).notice, Notice::None);
    EXPECT_EQ(PlayerPrefs::GetInt("playCount"), 3);
}

TEST_F(SaveNoticesTest, EveryNoticeHasItsText) {
    Spawn("prefab: managers/localization");
    // The loop relies on the notices being numbered without gaps and on these two being the first
    // and last that need a text.
    for (int notice = static_cast<int>(Notice::ValuesRestored); notice <= static_cast<int>(Notice::ReadOnly);
         ++notice) {
        EXPECT_TRUE(Localization::HasKey(SaveNotices::GetTextKey(static_cast<Notice>(notice)))) << notice;
    }
}

TEST_F(SaveNoticesTest, PlayThatCannotBeSavedIsToldAsItBeginsAndAgainAtTheQuit) {
    ASSERT_EQ(Profile::Open(folder).error, "");
    Install(Notice::None);
    Spawn("prefab: managers/localization");
    // By default this signal kills a process that writes past its file size limit. Ignored, it
    // lets the write fail with an error the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard limit stays, so the usual one can be set again
    // below without privileges.
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    PlayerPrefs::SetInt("playCount", 4);
    RunSeconds(5);
    SaveNotices::TellIfUnsaved();
    setrlimit(RLIMIT_FSIZE, &usual);
    // Writing is possible again, and this call must not add a second text about the quit.
    SaveNotices::TellIfUnsaved();
    EXPECT_THAT(shown, ElementsAre(Localization::Get("save.cannotSave"), Localization::Get("save.notSavedAtQuit")));
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(SaveNoticesTest, AFolderDeletedAgainWhileItsNoticeWaitsIsToldOnce) {
    ASSERT_EQ(Profile::Open(folder).error, "");
    Install(Notice::None);
    Spawn("prefab: managers/localization");
    const auto deleteAndPlay = [&](int playCount) {
        fs::remove_all(folder);
        PlayerPrefs::SetInt("playCount", playCount);
        RunFrames();
    };
    // Three deletions give one text, because the first is still unanswered. After the answer, the
    // fourth deletion is told anew.
    for (int playCount = 1; playCount <= 3; ++playCount) deleteAndPlay(playCount);
    EXPECT_THAT(shown, ElementsAre(Localization::Get("save.folderRemade")));
    answers.front()();
    deleteAndPlay(4);
    EXPECT_EQ(shown.Count(), 2);
    Profile::Close();
    ASSERT_EQ(Profile::Open(folder).error, "");
    EXPECT_EQ(PlayerPrefs::GetInt("playCount"), 4);
    TakeWarnings();
}

// The quit once blamed a full or read-only disk "at the moment" for a folder that was gone for good.
TEST_F(SaveNoticesTest, PlayerIsToldWhatIsKnownOfWhySavingFails) {
    constexpr uid_t nobody = 65534;
    // The execute bits stay because a folder cannot be entered without them.
    constexpr fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    struct Case {
        const char* name;
        /// Made so while the profile is open, or before it opens.
        std::function<void()> refuse;
        bool beforeTheStart;
        List<std::string> told;
    };
    const Case cases[] = {
        {"the folder gone where it cannot be made again",
         [&] {
             // The removal comes first, since an ordinary user cannot delete from a parent folder
             // that is already read-only.
             fs::remove_all(folder);
             fs::permissions(scratchFolder, readOnly);
         },
         false,
         {"save.folderGone", "save.folderGone"}},
        {"a read-only folder",
         [&] {
             fs::permissions(folder / "save.db", readOnly);
             // The folder is closed along with the file, as a writable folder would still accept
             // new files beside the save.
             fs::permissions(folder, readOnly);
         },
         true,
         {"save.readOnly"}},
    };
    // Root would write whatever the permissions say, so the player is somebody else.
    const uid_t player = getuid() == 0 ? nobody : getuid();
    // Only the effective user changes, so the real one can be taken back for the act. For an
    // ordinary user both are the same and the switch does nothing.
    const auto asRoot = [&](const std::function<void()>& act) {
        EXPECT_EQ(seteuid(getuid()), 0);
        act();
        EXPECT_EQ(seteuid(player), 0);
    };
    Install(Notice::None);
    Spawn("prefab: managers/localization");
    // The profile folder is made by the player, who may not own the scratch folder.
    fs::permissions(scratchFolder, fs::perms::all);
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        EXPECT_EQ(seteuid(player), 0);
        // This first open and close leaves a profile that belongs to the player, so the read-only
        // case has a save to protect.
        ASSERT_EQ(Profile::Open(folder).error, "");
        Profile::Close();
        if (refusal.beforeTheStart) asRoot(refusal.refuse);
        ASSERT_EQ(Profile::Open(folder).error, "");
        // Texts from the opening are dropped, and the case counts what is told from here on.
        shown.clear();
        if (!refusal.beforeTheStart) asRoot(refusal.refuse);
        PlayerPrefs::SetInt("playCount", 4);
        RunSeconds(3);
        SaveNotices::TellIfUnsaved();
        Profile::Close();
        EXPECT_EQ(seteuid(getuid()), 0);
        // The first case left this folder read-only, and the next one has to make its profile in
        // it.
        fs::permissions(scratchFolder, fs::perms::all);
        fs::remove_all(folder);
        List<std::string> expected;
        for (const std::string& key : refusal.told) expected.push_back(Localization::Get(key));
        EXPECT_EQ(shown, expected);
        TakeErrors();
    }
}
