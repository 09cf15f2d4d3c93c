/*
 * Puts the profile through crashes, full disks, missing permissions and damaged or replaced files,
 * then opens it again and compares the stars that come back. A crash is played in a forked child
 * that opens the same folder and dies by SIGKILL, so the parent sees just what reached the disk.
 * FullDisk and Forbidden impose their fault for the length of a scope, and the braces around them
 * decide whether a save, a close or a restart still meets it. Changes are saved as frames run, so
 * tests earn stars through a helper that sets the value and runs frames.
 */
#include "platform/storage/profile.h"

#include <csignal>
#include <fstream>
#include <sstream>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "online/friends/friend_files.h"
#include "platform/services/local/file_cloud_store.h"
#include "platform/services/local/json_file.h"
#include "platform/services/local/local_game_services.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/pref_database.h"
#include "support/game_test.h"

namespace fs = std::filesystem;
using Profile::Notice;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// While it lasts no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // A write past the limit raises SIGXFSZ, which ends the process by default. Once the
        // signal is ignored, the write fails with EFBIG instead, and the game can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Just the soft limit drops to zero. The hard one stays, since a process without
        // privileges could not raise it again in the destructor.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual;
};

/// While it lasts a file, or a folder with its files, lacks some permissions, even when root runs the tests. The
/// files of a folder may be denied less than the folder itself.
class Forbidden {
public:
    Forbidden(const fs::path& path, fs::perms denied) : Forbidden(path, denied, denied) {}
    Forbidden(const fs::path& path, fs::perms denied, fs::perms deniedInside) {
        // Root passes over permission bits, so a test run as root takes on this user as its
        // effective one. The real user stays root, which lets the destructor switch back.
        constexpr uid_t nobody = 65534;
        usual[path] = fs::status(path).permissions();
        if (fs::is_directory(path)) {
            // The entries come before the folder, because a folder that has lost its search
            // permission would no longer let its owner reach them. Folders further down are not
            // entered.
            for (const auto& entry : fs::directory_iterator(path)) {
                usual[entry] = entry.status().permissions();
                fs::permissions(entry, fs::perms::all & ~deniedInside);
            }
        }
        // Whatever is not denied is granted to everyone, so the effective user lacks just what was
        // asked: denying `writing` leaves 0555 of 0777.
        fs::permissions(path, fs::perms::all & ~denied);
        EXPECT_EQ(seteuid(getuid() == 0 ? nobody : getuid()), 0);
    }
    ~Forbidden() {
        // The user comes back first, since only the owner or root may change permissions. The map
        // is sorted by path, so a folder is restored before the files in it and they can be
        // reached again.
        EXPECT_EQ(seteuid(getuid()), 0);
        for (const auto& [path, permissions] : usual) fs::permissions(path, permissions);
    }

private:
    std::map<fs::path, fs::perms> usual;
};

constexpr fs::perms writing = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Opening for input and output keeps the rest of the file, where output alone would empty it. A
// file that does not exist is not created.
void Overwrite(const fs::path& file, int offset) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(64, '?');
}

class ProfileTest : public GameTest {
protected:
    // Lets the user that Forbidden switches to work in the scratch folder, so that a refusal comes
    // from the permissions under test.
    ProfileTest() { fs::permissions(scratchFolder, fs::perms::all); }
    // Also runs after tests that closed the profile themselves, so Close has to accept being
    // called twice.
    ~ProfileTest() override { Profile::Close(); }

    /// Gives the notice for the player, who is taken to have read it.
    Notice Open() {
        // Tests also call this while a profile is open, and then expect what it held in memory to
        // be saved before the folder is read again.
        const Profile::OpenResult result = Profile::Open(folder);
        EXPECT_EQ(result.error, "");
        Profile::ForgetNotice();
        return result.notice;
    }

    /// Plays in a process of its own, which is killed without warning when `play` returns.
    pid_t StartOtherCopy(const std::function<void()>& play) {
        const pid_t child = fork();
        // The parent goes on with the test and has to reap the child. The child works on a copy of
        // the memory, so what `play` assigns to captured variables never reaches the parent.
        if (child != 0) return child;
        if (Profile::Open(folder).error.empty()) play();
        // SIGKILL cannot be caught and runs no destructors, so the child neither closes the
        // profile nor returns into the test runner.
        raise(SIGKILL);
        return 0;
    }
    // Waiting until the child is dead matters, because its hold on the folder would make the next
    // Open fail.
    void PlayAndCrash(const std::function<void()>& play) { waitpid(StartOtherCopy(play), nullptr, 0); }

    /// Returns once the other copy has stopped itself with SIGSTOP.
    pid_t StartOtherCopyUntilStopped(const std::function<void()>& play) {
        const pid_t child = StartOtherCopy(play);
        // Without WUNTRACED this would wait for the child to end, which a stopped process does not
        // do.
        waitpid(child, nullptr, WUNTRACED);
        return child;
    }
    // SIGKILL also ends a stopped process. The wait ensures that its files and lock are released
    // before the test goes on.
    static void Kill(pid_t child) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    static void EarnStars(int stars) {
        PlayerPrefs::SetInt("stars", stars);
        RunFrames();
    }
    // Leaves a save and a backup with the same stars, as closing renews the backup. A PlayAndCrash
    // after it moves only the save ahead.
    void SaveStarsAndQuit(int stars) {
        Open();
        EarnStars(stars);
        Profile::Close();
    }
    // Use this only where the restart should have nothing to tell. Where a notice is expected,
    // call Open for it first.
    int ReadStarsAfterRestart() {
        EXPECT_EQ(Open(), Notice::None);
        return PlayerPrefs::GetInt("stars");
    }

    // Lies two levels below the scratch folder, so `data` has to be made as well, and it can serve
    // as XDG_DATA_HOME.
    const fs::path folder = scratchFolder / "data/veltrane";
    const fs::path save = folder / "save.db";
    const fs::path backup = folder / "backup.db";
};

}  // namespace

TEST_F(ProfileTest, FolderFollowsTheDesktopConvention) {
    setenv("HOME", "/home/pilot", 1);
    // An empty variable counts as one that is not set, so the path is built from HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Profile::GetDefaultFolder(), "/home/pilot/.local/share/veltrane");
    EXPECT_TRUE(fs::is_directory(Profile::GetFolder()));

    // With neither variable, the home folder comes from the user database.
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Profile::GetDefaultFolder(), fs::path(getpwuid(getuid())->pw_dir) / ".local/share/veltrane");

    setenv("XDG_DATA_HOME", folder.parent_path().c_str(), 1);
    EXPECT_EQ(Profile::Open().notice, Notice::None);
    EXPECT_EQ(Profile::GetFolder(), folder);
}

TEST_F(ProfileTest, FinishedFramesSurviveAKillAndAnUnfinishedOneLeavesNoTrace) {
    // The length is given because the text would otherwise end at the NUL: 20 characters, the NUL
    // and the three UTF-8 bytes of 空 make 24. The quote would break any SQL statement into which
    // the text was pasted.
    const std::string awkward("'; DROP TABLE prefs;\0空", 24);
    PlayAndCrash([&] {
        PlayerPrefs::SetFloat("whole", 2);
        PlayerPrefs::SetFloat("nan", NAN);
        PlayerPrefs::SetString("digits", "007");
        PlayerPrefs::SetString(awkward, awkward);
        PlayerPrefs::SetString("", "");
        PlayerPrefs::SetInt("deleted", 1);
        EarnStars(5);
        PlayerPrefs::DeleteKey("deleted");
        EarnStars(6);
        // No frame runs after this, so the deletion dies with the process and the six stars of the
        // last finished frame remain.
        PlayerPrefs::DeleteAll();
    });

    EXPECT_EQ(ReadStarsAfterRestart(), 6);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("digits"), "007");
    EXPECT_EQ(PlayerPrefs::GetString(awkward), awkward);
    EXPECT_EQ(PlayerPrefs::GetString("", "absent"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
}

TEST_F(ProfileTest, KillInTheMiddleOfSavingNeverSplitsAFrame) {
    // Gives 200 keys and the stars the same number in one frame, so a frame that was saved in part
    // shows up as keys that differ.
    const auto saveFrame = [] {
        const int next = PlayerPrefs::GetInt("stars") + 1;
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt(Text::Format("copy{}", i), next);
        EarnStars(next);
    };
    for (int round = 1; round <= 10; ++round) {
        const pid_t child = StartOtherCopyUntilStopped([&] {
            saveFrame();
            raise(SIGSTOP);
            while (true) saveFrame();
        });
        kill(child, SIGCONT);
        // The wait grows from 0.7 to 7 milliseconds over the rounds, so the kill falls at
        // different points of the saving.
        usleep(round * 700);
        Kill(child);

        const int stars = ReadStarsAfterRestart();
        // The frame before SIGSTOP is finished in each round, so the stars grow by at least one:
        // after round 3 they are 3 or more.
        ASSERT_GE(stars, round);
        for (const std::string& key : PlayerPrefs::GetKeys()) ASSERT_EQ(PlayerPrefs::GetInt(key), stars) << key;
        Profile::Close();
    }
}

TEST_F(ProfileTest, FrameThatChangesNothingWritesNothing) {
    Open();
    EarnStars(5);
    // With no room a write would fail and be logged, so an empty log shows that none was tried,
    // neither for deleting an absent key nor for setting the value that is already there.
    const FullDisk full;
    PlayerPrefs::DeleteKey("absent");
    EarnStars(5);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ProfileTest, SecondCopyIsRefusedUntilTheFirstIsGone) {
    const pid_t first = StartOtherCopyUntilStopped([] {
        EarnStars(5);
        raise(SIGSTOP);
    });
    // The first copy is only stopped and still holds the folder. Profile::Open is called directly
    // because the fixture's Open expects no error.
    EXPECT_THAT(Profile::Open(folder).error, HasSubstr("already running"));
    EXPECT_FALSE(Profile::IsOpen());
    // No profile is open, so these stars must neither reach the first copy's save nor outlive the
    // next opening.
    EarnStars(99);
    Kill(first);
    EXPECT_EQ(ReadStarsAfterRestart(), 5);
}

TEST_F(ProfileTest, DamagedSaveIsSetAsideAndItsBackupRestored) {
    // Spoils the beginning, spoils places further in, empties the file and cuts it short. The
    // empty file matters because SQLite takes one for a valid database without tables, which would
    // pass for a new game.
    const std::function<void()> damages[] = {
        [&] { Overwrite(save, 0); },       [&] { Overwrite(save, 4096); },       [&] { Overwrite(save, 8192); },
        [&] { fs::resize_file(save, 0); }, [&] { fs::resize_file(save, 5000); },
    };
    int round = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++round);
        // The stars equal the round, so a backup left over from an earlier round would be noticed.
        // The number in the name of the file set aside rises too, as the earlier ones are kept.
        SaveStarsAndQuit(round);
        damage();
        EXPECT_EQ(Open(), Notice::Restored);
        EXPECT_TRUE(fs::exists(folder / Text::Format("save.db.damaged-{}", round)));
        EXPECT_EQ(ReadStarsAfterRestart(), round);
    }
}

TEST_F(ProfileTest, NoticeThatWasNeverShownComesAgainAtTheNextStart) {
    SaveStarsAndQuit(5);
    fs::remove(save);
    for (int start = 1; start <= 2; ++start) {
        // The fixture's Open would forget the notice. The first start has already put the save
        // back, so the second can know of the loss only from what was recorded.
        EXPECT_EQ(Profile::Open(folder).notice, Notice::RestoredMissing) << start;
        Profile::Close();
    }
    EXPECT_EQ(Open(), Notice::RestoredMissing);
    EXPECT_EQ(Open(), Notice::None);
}

TEST_F(ProfileTest, LogOfALostSaveIsNotAppliedToTheRestoredOne) {
    SaveStarsAndQuit(5);
    // The kill leaves the six stars in the log beside the save, while the backup still holds five.
    // Applied to the restored save, that log would bring back changes made to another file.
    PlayAndCrash([] { EarnStars(6); });
    fs::remove(save);
    EXPECT_EQ(Open(), Notice::RestoredMissing);
    EXPECT_EQ(ReadStarsAfterRestart(), 5);
}

TEST_F(ProfileTest, WithTheBackupDamagedTooANewGameStartsAndBothAreKept) {
    SaveStarsAndQuit(5);
    Overwrite(save, 0);
    Overwrite(backup, 0);
    EXPECT_EQ(Open(), Notice::Lost);
    EXPECT_FALSE(PlayerPrefs::HasKey("stars"));
    EXPECT_TRUE(fs::exists(folder / "save.db.damaged-1") && fs::exists(folder / "backup.db.damaged-1"));
    // The new game has to save like any other, and the next start must not find the old damage
    // again.
    EarnStars(1);
    EXPECT_EQ(ReadStarsAfterRestart(), 1);
}

TEST_F(ProfileTest, FullDiskIsLoggedOnceAndTheChangesAreSavedWhenThereIsRoom) {
    PlayAndCrash([&] {
        EarnStars(5);
        {
            const FullDisk full;
            EarnStars(6);
            // Leaves time for several attempts at saving, which together may log one error.
            RunSeconds(10);
        }
        // The errors are logged in the child, so their count travels to the parent through the
        // save, once the disk has room again.
        PlayerPrefs::SetInt("errors", TakeErrors().Count());
        RunSeconds(3);
    });
    EXPECT_EQ(ReadStarsAfterRestart(), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("errors"), 1);
}

TEST_F(ProfileTest, BackupThatCannotBeWrittenLeavesNoDraft) {
    Open();
    EarnStars(5);
    {
        // The stars were saved with their frame, so closing has only the backup left to write.
        const FullDisk full;
        Profile::Close();
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("backup")));
    EXPECT_FALSE(fs::exists(folder / "backup.db.new"));
    EXPECT_EQ(ReadStarsAfterRestart(), 5);
}

// Only the backup could not be renewed at the start, so the player hears of the full disk once a change is refused.
TEST_F(ProfileTest, GameStartsWithItsProgressOnAFullDisk) {
    SaveStarsAndQuit(5);
    // The crash leaves the latest stars in the log, so the start has to read them from there
    // without being able to write.
    PlayAndCrash([] { EarnStars(6); });
    Notice notice = Notice::None;
    bool savedBeforePlay = false;
    {
        const FullDisk full;
        notice = Open();
        // Succeeds on a full disk because nothing has changed yet. The stars earned next are the
        // first thing that needs room.
        savedBeforePlay = Profile::SaveAll();
        EarnStars(7);
        EXPECT_FALSE(Profile::SaveAll());
    }
    EXPECT_EQ(notice, Notice::None);
    EXPECT_TRUE(savedBeforePlay);
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 7);
    EXPECT_EQ(TakeErrors().Count(), 1);
    Profile::Close();
    EXPECT_EQ(ReadStarsAfterRestart(), 7);
}

TEST_F(ProfileTest, ReadOnlyProfileIsPlayedAndSavedOnceItCanBeWritten) {
    PlayAndCrash([] { EarnStars(5); });
    {
        // Denies writing to the folder and to the files in it, so the save has to be read without
        // touching it or its log.
        const Forbidden readOnly(folder, writing);
        EXPECT_EQ(Open(), Notice::ReadOnly);
        EXPECT_EQ(PlayerPrefs::GetInt("stars"), 5);
        EarnStars(6);
        RunSeconds(10);
        EXPECT_FALSE(Profile::SaveAll());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(folder.string())));
    }
    // The permissions are back, so the restart first saves the six stars kept in memory.
    EXPECT_EQ(ReadStarsAfterRestart(), 6);
}

// The save and its log are written in place, so only the backup, which is replaced whole, needs the folder.
TEST_F(ProfileTest, ReadOnlyFolderWithWritableSaveSavesPlayAndKeepsItsBackup) {
    SaveStarsAndQuit(5);
    // The crash also leaves the log in place, which could not be created in a read-only folder.
    PlayAndCrash([] { EarnStars(6); });
    const auto backupBefore = fs::last_write_time(backup);
    {
        // Nothing is denied inside, so the files can be written, but none can be created, renamed
        // or deleted.
        const Forbidden readOnly(folder, writing, fs::perms::none);
        EXPECT_EQ(Open(), Notice::None);
        EarnStars(7);
        EXPECT_TRUE(Profile::SaveAll());
        EXPECT_EQ(Profile::GetTrouble(), Notice::None);
        Profile::Close();
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("backup")));
    }
    EXPECT_EQ(fs::last_write_time(backup), backupBefore);
    EXPECT_EQ(ReadStarsAfterRestart(), 7);
}

TEST_F(ProfileTest, FolderThatCouldNotBeCreatedIsCreatedLater) {
    {
        // Keeps `data` from being made, and with it the profile's folder. The stars stay in memory
        // until the restart.
        const Forbidden readOnly(scratchFolder, writing);
        EXPECT_EQ(Open(), Notice::CannotOpen);
        EarnStars(5);
    }
    EXPECT_EQ(ReadStarsAfterRestart(), 5);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(ProfileTest, SaveWithoutABackupThatCouldNotBeReadIsNeverOverwritten) {
    SaveStarsAndQuit(500);
    fs::remove(backup);
    {
        const Forbidden unreadable(save, fs::perms::all);
        EXPECT_EQ(Open(), Notice::CannotOpen);
    }
    // The save can be read again by now, but play began without knowing its 500 stars. Writing
    // this one star would destroy them, so it is given up. A folder that was merely missing has
    // nothing to lose and does get its stars.
    EarnStars(1);
    RunSeconds(10);
    EXPECT_EQ(ReadStarsAfterRestart(), 500);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(ProfileTest, SavingThatStartsToFailInPlayIsToldOnceWhileItLasts) {
    Open();
    EarnStars(5);
    List<Notice> told;
    Profile::SetNoticeHandler([&](Notice notice) { told.push_back(notice); });
    {
        const FullDisk full;
        EarnStars(6);
        RunSeconds(10);
        EXPECT_FALSE(Profile::SaveAll());
    }
    EXPECT_THAT(told, ElementsAre(Notice::CannotSave));
    EXPECT_TRUE(Profile::SaveAll());
    EXPECT_EQ(TakeErrors().Count(), 1);
    // The handler refers to `told`, which is gone before the fixture's destructor closes the
    // profile.
    Profile::SetNoticeHandler(nullptr);
    EXPECT_EQ(ReadStarsAfterRestart(), 6);
}

// The backup may hold what the save lost, as when an older copy of the save was put back: a backup that the game could
// not read was once renewed over the stars that only it still held.
TEST_F(ProfileTest, FileThatMayNotBeReadIsNeverOverwrittenWhileTheOtherIsPlayed) {
    struct Case {
        const char* name;
        fs::path unreadable;
        Notice notice;
        int plays;
        int afterwards;
    };
    // Unreadable save: the backup's 600 stars are played and the save keeps its own. Unreadable
    // backup: the save was put back to 500 and is played, while the backup alone holds 600, which
    // the next start has to bring back. The star earned meanwhile is kept in neither case.
    const Case cases[] = {
        {"the save", save, Notice::PlayingBackup, 600, 600},
        {"the backup", backup, Notice::PlayingSave, 500, 600},
    };
    for (const Case& unreadable : cases) {
        SCOPED_TRACE(unreadable.name);
        fs::remove_all(folder);
        SaveStarsAndQuit(500);
        fs::copy_file(save, scratchFolder / "older");
        SaveStarsAndQuit(600);
        if (unreadable.unreadable == backup)
            fs::copy_file(scratchFolder / "older", save, fs::copy_options::overwrite_existing);
        fs::remove(scratchFolder / "older");
        {
            const Forbidden forbidden(unreadable.unreadable, fs::perms::all);
            EXPECT_EQ(Open(), unreadable.notice);
            EXPECT_EQ(PlayerPrefs::GetInt("stars"), unreadable.plays);
            EarnStars(1);
            RunSeconds(10);
            // Closes while the file is still forbidden, since closing is also a moment at which
            // the backup is renewed.
            Profile::Close();
        }
        EXPECT_EQ(TakeErrors().Count(), 1);
        Open();
        EXPECT_EQ(PlayerPrefs::GetInt("stars"), unreadable.afterwards);
        Profile::Close();
    }
}

// SQLite applies a log and deletes it as the last connection closes, even one that only read.
TEST_F(ProfileTest, ReadingASaveChangesNoFileBesideIt) {
    const auto describeFolder = [&] {
        std::map<std::string, std::size_t> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files[entry.path().filename()] = std::hash<std::string>()(bytes.str());
        }
        return files;
    };
    SaveStarsAndQuit(5);
    // Five stars come from a save that was closed properly. Six lie in the log of a crashed copy,
    // so the reading has to take the log into account and still leave it there.
    for (const int stars : {5, 6}) {
        SCOPED_TRACE(stars);
        if (stars == 6) PlayAndCrash([] { EarnStars(6); });
        const auto before = describeFolder();
        EXPECT_EQ(PrefDatabase::Read(save).values.at("stars"), PrefValue(stars));
        EXPECT_EQ(describeFolder(), before);
    }
}

// Each of these once held the start in its opening, waiting for a writer that never came.
TEST_F(ProfileTest, PipeInThePlaceOfAFileOfTheProfileHoldsNothingUp) {
    struct Case {
        const char* file;
        /// Reads it as the game does, and says whether the game could go on with it.
        std::function<bool(const fs::path&)> read;
    };
    // The start itself reads the notice, so its entry has nothing more to try. The cloud store has
    // to get past the pipe for good, as a second store reads back what the first one wrote.
    const Case cases[] = {
        {"notice", [](auto&) { return true; }},
        {"cloud.json",
         [](const fs::path& file) {
             FileCloudStore cloud(file);
             cloud.SetString("a", "1");
             return FileCloudStore(file).GetString("a") == "1";
         }},
        {"game-services.json",
         [](const fs::path& file) {
             const EventCounter authenticated(GameServicesPlugin::OnAuthenticated);
             LocalGameServices(file).Authenticate(false);
             RunFrames(2);
             return authenticated.Count() == 1;
         }},
        {"device.json", [](const fs::path& file) { return JsonFile(file).Read().has_value(); }},
        {"friends.txt", [](const fs::path& file) { return FriendFiles::ReadLines(file).empty(); }},
    };
    constexpr unsigned hangSeconds = 20;
    for (const Case& pipe : cases) {
        SCOPED_TRACE(pipe.file);
        fs::remove_all(folder);
        SaveStarsAndQuit(5);
        ASSERT_EQ(mkfifo((folder / pipe.file).c_str(), 0600), 0);
        // Opening a pipe for reading blocks until someone opens it for writing. SIGALRM then ends
        // the test process after 20 seconds instead of letting it hang.
        alarm(hangSeconds);
        EXPECT_EQ(ReadStarsAfterRestart(), 5);
        EXPECT_TRUE(pipe.read(folder / pipe.file));
        alarm(0);
        Profile::Close();
        const List<std::string> logged = fs::path(pipe.file).extension() == ".txt" ? TakeErrors() : TakeWarnings();
        EXPECT_THAT(logged, ElementsAre(HasSubstr("not a file")));
    }
}

// SQLite went on writing to the deleted files that it held open, and the lock kept a second copy out of nothing.
TEST_F(ProfileTest, FolderDeletedOrReplacedInPlayIsMadeAgainWithEverythingAndTheLock) {
    // Outlives the `change` that fills it, so the parent folder stays read-only until the reset
    // further down.
    std::optional<Forbidden> parentReadOnly;
    struct Case {
        const char* name;
        std::function<void()> change;
        /// At the next save, and once the folder could be made.
        List<Notice> told;
    };
    const Case cases[] = {
        {"the folder deleted", [&] { fs::remove_all(folder); }, {Notice::FolderRemade}},
        {"the folder replaced by another",
         [&] {
             // Files that are held open follow the renamed folder, so saving through them would
             // land in `moved`, not at the profile's path.
             fs::rename(folder, scratchFolder / "moved");
             fs::create_directory(folder);
             PrefDatabase::WriteWhole(save, {.values = {{"stars", 1}}});
             PrefDatabase::WriteWhole(backup, {.values = {{"stars", 1}}});
         },
         {Notice::FolderRemade}},
        {"the save deleted", [&] { fs::remove(save); }, {Notice::FolderRemade}},
        {"the folder deleted where it cannot be made again",
         [&] {
             fs::remove_all(folder);
             parentReadOnly.emplace(folder.parent_path(), writing);
         },
         {Notice::FolderGone, Notice::FolderRemade}},
    };
    List<Notice> told;
    Profile::SetNoticeHandler([&](Notice notice) { told.push_back(notice); });
    // Declared after `told` and so destroyed before it, which removes the handler even when an
    // exception ends the test early.
    const struct Listening {
        ~Listening() { Profile::SetNoticeHandler(nullptr); }
    } listening;
    for (const Case& change : cases) {
        SCOPED_TRACE(change.name);
        fs::remove_all(scratchFolder / "moved");
        fs::remove_all(folder);
        Open();
        EarnStars(5);
        told.clear();
        change.change();
        EarnStars(6);
        RunSeconds(1);
        EXPECT_EQ(told.Count(), 1);
        parentReadOnly.reset();
        RunSeconds(3);
        EXPECT_THAT(told, testing::ElementsAreArray(change.told));
        // The lock has to be held on the new folder. One on the deleted folder would let a second
        // copy in.
        EXPECT_THROW(FolderLock{folder}, FolderInUseError);
        EXPECT_EQ(PrefDatabase::Read(backup).values.at("stars"), PrefValue(6));
        Profile::Close();
        // Only the case that first hears FolderGone logs an error: two notices give one error, one
        // notice gives none.
        EXPECT_EQ(TakeErrors().Count(), change.told.Count() - 1);
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("was deleted or replaced")));
        EXPECT_EQ(ReadStarsAfterRestart(), 6);
        Profile::Close();
        // Only the replaced folder leaves `moved` behind. The stranger's files with one star must
        // have been set aside, not overwritten.
        if (fs::exists(scratchFolder / "moved")) {
            EXPECT_EQ(PrefDatabase::Read(folder / "save.db.damaged-1").values.at("stars"), PrefValue(1));
            EXPECT_EQ(PrefDatabase::Read(folder / "backup.db.damaged-1").values.at("stars"), PrefValue(1));
        }
    }
}
