#include <csignal>
#include <fstream>
#include <sstream>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/saved_value_check.h"
#include "platform/storage/pref_database.h"
#include "platform/storage/profile.h"
#include "progression/player_progress.h"
#include "progression/upgrades/upgrade_timer.h"
#include "support/game_test.h"

namespace fs = std::filesystem;
using Profile::Notice;

namespace {

/// What a file holds of the star balance, as a player would count it.
std::string DescribeStars(const fs::path& file) {
    if (!fs::exists(file)) return "no file";
    if (!fs::is_regular_file(file)) return "not a file";
    const PrefTable values = PrefDatabase::Read(file).values;
    const auto found = values.find(PrefsStore::Scramble(PrefKeys::stars));
    if (found == values.end()) return "none";
    const std::string* text = std::get_if<std::string>(&found->second);
    const std::optional<std::string> stars = text ? PrefsStore::Unscramble(*text) : std::nullopt;
    return stars && Text::ParseInt(*stars) ? *stars : "unreadable";
}

/// Writes one value behind the game's back.
void Poke(const fs::path& file, const std::string& key, const PrefValue& value) {
    PrefCache cache{.values = {{key, value}}, .unsavedKeys = {key}};
    PrefDatabase::Open(file).WriteChanges(cache);
}

void PokeStars(const fs::path& file, const std::string& text) {
    Poke(file, PrefsStore::Scramble(PrefKeys::stars), PrefsStore::Scramble(text));
}

void DamageByte(const fs::path& file, int offset) {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekg(offset);
    const char old = static_cast<char>(bytes.get());
    bytes.seekp(offset).put(static_cast<char>(old ^ 0x5A));
}

/// The same rows in a table that lacks its primary key, as another program might have left it.
void DropPrimaryKey(const fs::path& file) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    const char* sql =
        "CREATE TABLE loose (key TEXT, value); INSERT INTO loose SELECT * FROM prefs;"
        "DROP TABLE prefs; ALTER TABLE loose RENAME TO prefs";
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
}

class SaveDamageTest : public GameTest {
public:
    SaveDamageTest() { SavedValueCheck::Install(); }
    ~SaveDamageTest() override { Profile::Close(); }

    Notice Open() {
        const Profile::OpenResult result = Profile::Open(folder);
        EXPECT_EQ(result.error, "");
        Profile::ForgetNotice();
        return result.notice;
    }
    static void EarnStars(int stars) {
        PrefsStore::SetScrambledInt(PrefKeys::stars, stars);
        RunFrames();
    }
    void QuitWith(int stars) {
        Open();
        EarnStars(stars);
        Profile::Close();
    }
    /// The frame is saved to the log, and the game dies before anything else is written.
    void KilledWith(int stars) {
        const pid_t child = fork();
        if (child == 0) {
            Open();
            EarnStars(stars);
            raise(SIGKILL);
        }
        waitpid(child, nullptr, 0);
    }

    const fs::path folder = scratchFolder / "profile";
    const fs::path save = folder / "save.db";
    const fs::path backup = folder / "backup.db";
    const fs::path log = PrefDatabase::GetLogPath(save);
};

struct DamageCase {
    const char* name;
    /// After a quit with 5 stars, which both files hold.
    std::function<void(SaveDamageTest&)> damage;
    int plays;
    const char* saveHolds;
    const char* backupHolds;
    Notice notice;
    /// The save as it was is kept beside as save.db.damaged-1.
    bool isSetAside = false;
    /// Saving fails, as it must, and says so once.
    int errors = 0;
    /// The log as the damage left it is kept beside as save.db.damaged-1-wal.
    bool keepsLog = false;
};

/// A digest of the bytes, or 0 when there is no file.
std::size_t HashBytes(const fs::path& file) {
    if (!fs::exists(file)) return 0;
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::hash<std::string>()(bytes.str());
}

}  // namespace

// Each case starts from a player who quit with 5 stars. What the save and its backup hold is read after the game has
// played with what it found and quit again.
TEST_F(SaveDamageTest, EachDamageIsPlayedToldAndKeptAsItShouldBe) {
    constexpr int firstFrameData = 32 + 24 + 100;
    constexpr int salt = 16;
    const DamageCase cases[] = {
        {"an unreadable value with a good backup", [](auto& t) { PokeStars(t.save, "no number"); }, 5, "5", "5",
         Notice::ValuesRestored},
        {"a value beyond what the game writes", [](auto& t) { PokeStars(t.save, "-1"); }, 5, "5", "5",
         Notice::ValuesRestored},
        {"an unreadable value with no copy in the backup",
         [](auto& t) {
             PokeStars(t.save, "no number");
             PrefDatabase::WriteWhole(t.backup, {});
         },
         0, "unreadable", "none", Notice::None},
        {"an unreadable value with an unreadable copy",
         [](auto& t) {
             PokeStars(t.save, "no number");
             Poke(t.backup, PrefsStore::Scramble(PrefKeys::stars), "zz");
         },
         0, "unreadable", "unreadable", Notice::None},
        {"a save that is a directory",
         [](auto& t) {
             fs::remove(t.save);
             fs::create_directory(t.save);
         },
         5, "not a file", "5", Notice::PlayingBackup, false, 1},
        {"a save that is a pipe",
         [](auto& t) {
             fs::remove(t.save);
             mkfifo(t.save.c_str(), 0600);
         },
         5, "not a file", "5", Notice::PlayingBackup, false, 1},
        {"a backup that is a directory",
         [](auto& t) {
             fs::remove(t.backup);
             fs::create_directory(t.backup);
         },
         5, "5", "not a file", Notice::PlayingSave, false, 1},
        {"a backup that is a pipe",
         [](auto& t) {
             fs::remove(t.backup);
             mkfifo(t.backup.c_str(), 0600);
         },
         5, "5", "not a file", Notice::PlayingSave, false, 1},
        {"a damaged first frame in the log",
         [&](auto& t) {
             t.KilledWith(6);
             DamageByte(t.log, firstFrameData);
         },
         5, "5", "5", Notice::ChangesLost, true, 0, true},
        {"a changed salt in the log",
         [&](auto& t) {
             t.KilledWith(6);
             DamageByte(t.log, salt);
         },
         5, "5", "5", Notice::ChangesLost, true, 0, true},
        {"a log cut in its first frame",
         [&](auto& t) {
             t.KilledWith(6);
             fs::resize_file(t.log, firstFrameData);
         },
         5, "5", "5", Notice::ChangesLost, true, 0, true},
        {"a whole log after a kill", [](auto& t) { t.KilledWith(6); }, 6, "6", "6", Notice::None},
        {"a save older than its backup",
         [](auto& t) {
             fs::copy_file(t.save, t.folder / "old");
             t.QuitWith(6);
             fs::rename(t.folder / "old", t.save);
         },
         6, "6", "6", Notice::RestoredNewer, true},
        {"a table without its primary key", [](auto& t) { DropPrimaryKey(t.save); }, 5, "5", "5", Notice::Restored,
         true},
        {"a missing save", [](auto& t) { fs::remove(t.save); }, 5, "5", "5", Notice::RestoredMissing},
        {"a damaged save", [](auto& t) { fs::resize_file(t.save, 5000); }, 5, "5", "5", Notice::Restored, true},
        {"a damaged save and backup",
         [](auto& t) {
             fs::resize_file(t.save, 5000);
             fs::resize_file(t.backup, 5000);
         },
         0, "none", "none", Notice::Lost, true},
    };
    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(folder);
        QuitWith(5);
        damage.damage(*this);
        const std::size_t logAsDamaged = HashBytes(log);

        EXPECT_EQ(Profile::Describe(Open()), Profile::Describe(damage.notice));
        EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::stars), damage.plays);
        RunFrames();
        Profile::Close();
        EXPECT_EQ(DescribeStars(save), damage.saveHolds);
        EXPECT_EQ(DescribeStars(backup), damage.backupHolds);
        EXPECT_EQ(fs::exists(folder / "save.db.damaged-1"), damage.isSetAside);
        if (damage.keepsLog) {
            EXPECT_EQ(HashBytes(folder / "save.db.damaged-1-wal"), logAsDamaged);
        }
        EXPECT_EQ(TakeErrors().Count(), damage.errors);
    }
}

// The progress record once wrote the balance back as it loaded, which turned an unreadable one into a saved 0.
TEST_F(SaveDamageTest, BalanceThatCannotBeReadIsNotWrittenBackByTheProgressRecord) {
    QuitWith(5);
    PokeStars(save, "no number");
    PrefDatabase::WriteWhole(backup, {});
    Open();
    EXPECT_EQ(PlayerProgress::GetStars(), 0);
    RunFrames();
    Profile::Close();
    EXPECT_EQ(DescribeStars(save), "unreadable");
}

// The upgrade timers save their whole state at the quit, and once wrote the defaults they were given over the flags
// that could not be read.
TEST_F(SaveDamageTest, StateSavedWholeAtTheQuitLeavesWhatCouldNotBeReadUnlessPlayChangedIt) {
    QuitWith(5);
    const std::string running = PrefsStore::Scramble(PrefKeys::TimerRunning("U1"));
    const std::string finished = PrefsStore::Scramble(PrefKeys::TimerFinished("U1"));
    Poke(save, running, "zz");
    Poke(save, finished, "zz");
    Open();
    UpgradeTimer timer("U1", nullptr);
    timer.Load();
    timer.SetFinished(true);
    timer.Save();
    RunFrames();
    Profile::Close();
    const PrefTable saved = PrefDatabase::Read(save).values;
    EXPECT_EQ(saved.at(running), PrefValue("zz"));
    EXPECT_EQ(saved.at(finished), PrefValue(PrefsStore::Scramble("1")));
    EXPECT_EQ(PrefDatabase::Read(backup).values.contains(running), false);
}

// The fault that made the shape matter: every save after the start went to a second row and was lost.
TEST_F(SaveDamageTest, SavesAfterARestoreOfATableOfTheWrongShapeAreKept) {
    QuitWith(5);
    DropPrimaryKey(save);
    EXPECT_EQ(Open(), Notice::Restored);
    EarnStars(6);
    Profile::Close();
    EXPECT_EQ(Open(), Notice::None);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::stars), 6);
}

// Playing on the backup of a save that cannot be read must not make the backup the only copy left of anything.
TEST_F(SaveDamageTest, ProgressOnTheBackupOfAnUnreadableSaveIsNeverWrittenOverEither) {
    QuitWith(5);
    fs::remove(save);
    fs::create_directory(save);
    EXPECT_EQ(Open(), Notice::PlayingBackup);
    EarnStars(9);
    RunSeconds(5);
    Profile::Close();
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_TRUE(fs::is_directory(save));
    EXPECT_EQ(DescribeStars(backup), "5");
}

// A value that could not be read is left out of memory, so a reset from the settings once left it in both files, to be
// warned about at every start after it.
TEST_F(SaveDamageTest, ResetLeavesNothingOfAValueThatCouldNotBeRead) {
    QuitWith(5);
    PokeStars(save, "no number");
    Poke(backup, PrefsStore::Scramble(PrefKeys::stars), "zz");
    Open();
    PlayerProgress::ResetAll();
    RunFrames();
    Profile::Close();
    EXPECT_EQ(DescribeStars(save), "none");
    EXPECT_EQ(DescribeStars(backup), "none");
    TakeWarnings();
    EXPECT_EQ(Open(), Notice::None);
    EXPECT_EQ(TakeWarnings().Count(), 0);
}
