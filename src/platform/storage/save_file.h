#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <sys/types.h>

#include "platform/storage/folder_lock.h"
#include "platform/storage/pref_database.h"

/// The saved preferences of one folder and their backup. It destroys nothing that it has not read: a damaged file is
/// set aside, and one that the disk would not give up is never written.
/// Failures throw std::runtime_error, and a failed Save or BackUp can be tried again.
class SaveFile {
public:
    enum class Outcome {
        Intact,
        /// Some values could not be read and were taken from the backup.
        ValuesRestored,
        RestoredFromBackup,
        /// There was a backup but no save.
        RestoredMissing,
        /// The save held an older state than its backup, as when its latest changes were lost.
        RestoredNewer,
        /// The save lost its latest changes and the backup holds nothing newer, so the older state is played.
        ChangesLost,
        /// The system would not give up the save, so the backup is played and nothing is written.
        PlayingBackup,
        Lost,
        /// The system would not give up the backup, which may hold a newer state, so the save is played and nothing
        /// is written.
        PlayingSave,
    };
    /// Whether a saved value can be used. The game knows; a value it refuses is left out of what Load gives.
    using ValueCheck = std::function<bool(const std::string& key, const PrefValue& value)>;
    /// The key that the game knows, for a stored one that it has scrambled. Messages name both.
    using KeyName = std::function<std::string(const std::string& storedKey)>;

    SaveFile(const std::filesystem::path& folder, ValueCheck check, KeyName name = {});

    /// Locks the folder and fills `values`. A folder without a save counts as intact.
    Outcome Load(PrefTable& values);
    /// The keys that Load took from the backup, which the save must be given.
    const std::set<std::string>& GetRestoredKeys() const { return restoredKeys; }
    /// The keys whose values Load left out, unusable and with no usable copy, which stay in the save as they are.
    std::set<std::string> GetHeldKeys() const;
    /// Writes the unsaved keys, or everything when the file is missing or damaged. A held key that is written or
    /// deleted is held no more. When the folder or the save was deleted or replaced since the last Save, it makes
    /// the folder again, takes its lock and writes everything there, and returns true: the backup is then to be
    /// renewed too.
    bool Save(const PrefCache& cache);
    /// Only after a successful Save. A value that could not be read at the start, and that play has not written
    /// since, keeps the copy that the backup had.
    void BackUp(const PrefTable& values) const;

    const std::filesystem::path& GetFolder() const { return folder; }

    /// Why a Save or a BackUp failed, as far as the disk shows it.
    enum class Refusal { Unknown, FolderGone, ReadOnly };
    Refusal ExplainRefusal() const;

private:
    enum class Reading { Read, Missing, Damaged, Refused };
    struct Source {
        Reading reading = Reading::Missing;
        SavedPrefs contents;
        std::string error;
        /// Read, but older than the last save that was written to it.
        bool lostChanges = false;
    };

    bool HasFiles() const;
    Source ReadSource(const std::filesystem::path& source);
    Outcome Choose(Source& saved, Source& backedUp, PrefTable& values);
    Outcome PlaySave(Source& saved, const Source& backedUp, PrefTable& values);
    Outcome GiveUpWithoutBackup(const Source& saved, const Source& backedUp);
    void KeepReadableValues(PrefTable& values, const Source& backedUp);
    std::string DescribeKey(const std::string& storedKey) const;
    void Connect(const PrefTable& values);
    bool HasLostItsPlace() const;
    void StartAgain();

    std::filesystem::path folder;
    std::filesystem::path file;
    std::filesystem::path backup;
    ValueCheck check;
    KeyName name;
    std::optional<FolderLock> lock;
    std::optional<PrefDatabase> database;
    std::set<std::filesystem::path> damagedFiles;
    std::set<std::string> restoredKeys;
    /// The backup's copy of each value that could not be read, or nothing when it had none.
    std::map<std::string, std::optional<PrefValue>> heldValues;
    /// The generation of what was loaded or last saved, for a save that has to be written whole.
    int loadedGeneration = 0;
    /// The device and inode of the save that `database` has open.
    std::pair<dev_t, ino_t> openSave;
    /// The folder or the save was deleted or replaced, and everything is to be written again.
    bool isRemade = false;
    /// Whatever the files hold that can be read is in memory.
    bool mayOverwrite = false;
};
