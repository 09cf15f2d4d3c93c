/*
 * Decides at the start whether the save or its backup is played, then writes progress to the save
 * and renews the backup. Load takes the lock, reads both files and picks one by condition and
 * generation, but moves nothing: it only notes files in damagedFiles. The first Save connects, and
 * only then are those files set aside and a missing save written from the values in memory. A
 * failed Save drops the connection, so the next one connects again. BackUp needs the open
 * connection and so must follow a successful Save.
 */
#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/debug.h"
#include "platform/core/excerpt.h"
#include "platform/storage/damaged_files.h"
#include "platform/storage/save_counter.h"

namespace fs = std::filesystem;

namespace {

/// Keeps a damaged file and the files SQLite keeps beside it, under the same number, for whoever wants to try to
/// rescue them.
void SetAside(const fs::path& file) {
    // The link itself is looked at, not its target, so a link that leads nowhere is moved away as
    // well.
    if (!fs::exists(fs::symlink_status(file))) return;
    const fs::path target = DamagedFiles::FindFreeName(file);
    fs::rename(file, target);
    // SQLite finds a log by the name of its file, so one left behind would be taken for that of
    // the next save.
    for (const auto companion : {PrefDatabase::GetLogPath, PrefDatabase::GetSharedMemoryPath}) {
        if (fs::exists(fs::symlink_status(companion(file)))) fs::rename(companion(file), companion(target));
    }
}

// Device and inode together tell a file from another one that has since taken its name. A missing
// file gives nullopt.
std::optional<std::pair<dev_t, ino_t>> Identify(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

// Asks for the effective user, whose rights count when a file is opened, and also fails on a file
// system mounted read-only.
bool IsWritable(const fs::path& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

}  // namespace

SaveFile::SaveFile(const fs::path& folder, ValueCheck check, KeyName name)
    : folder(folder),
      file(folder / "save.db"),
      backup(folder / "backup.db"),
      check(std::move(check)),
      name(std::move(name)) {}

SaveFile::Outcome SaveFile::Load(PrefTable& values) {
    // Locked before anything is read, so that the files are not judged while another copy still
    // writes them.
    lock.emplace(folder);
    if (!HasFiles()) {
        mayOverwrite = true;
        return Outcome::Intact;
    }
    Source saved = ReadSource(file);
    Source backedUp = ReadSource(backup);
    const Outcome outcome = Choose(saved, backedUp, values);
    // In both of these outcomes one file could not be read and may still be good, so Connect must
    // not replace it.
    mayOverwrite = outcome != Outcome::PlayingBackup && outcome != Outcome::PlayingSave;
    return outcome;
}

SaveFile::Outcome SaveFile::Choose(Source& saved, Source& backedUp, PrefTable& values) {
    const bool hasBackup = backedUp.reading == Reading::Read;
    if (saved.reading == Reading::Read && backedUp.reading == Reading::Refused) {
        PlaySave(saved, {}, values);
        return Outcome::PlayingSave;
    }
    // Only a strictly newer backup wins: with the save at 7, a backup at 9 is restored, but one at
    // 7 leaves the save in play.
    if (saved.reading == Reading::Read && !(hasBackup && backedUp.contents.generation > saved.contents.generation)) {
        return PlaySave(saved, backedUp, values);
    }
    if (!hasBackup) return GiveUpWithoutBackup(saved, backedUp);
    if (saved.reading == Reading::Damaged) damagedFiles.insert(file);
    values = std::move(backedUp.contents.values);
    // Counting goes on from the backup's generation, so the saves that follow rank above it.
    loadedGeneration = backedUp.contents.generation;
    KeepReadableValues(values, {});
    switch (saved.reading) {
        case Reading::Read:
            // Kept, since it may hold something that the backup lacks.
            Debug::LogWarning("{} holds an older state than its backup", file.string());
            damagedFiles.insert(file);
            return Outcome::RestoredNewer;
        case Reading::Missing: return Outcome::RestoredMissing;
        case Reading::Damaged: return Outcome::RestoredFromBackup;
        case Reading::Refused: return Outcome::PlayingBackup;
    }
    return Outcome::Lost;
}

SaveFile::Outcome SaveFile::PlaySave(Source& saved, const Source& backedUp, PrefTable& values) {
    values = std::move(saved.contents.values);
    loadedGeneration = saved.contents.generation;
    KeepReadableValues(values, backedUp);
    // Lost changes outrank restored values, as only one outcome can be returned.
    if (!saved.lostChanges) return restoredKeys.empty() ? Outcome::Intact : Outcome::ValuesRestored;
    // What is left of the log goes aside with the file, and the state that could be read is saved anew.
    damagedFiles.insert(file);
    return Outcome::ChangesLost;
}

// Choose comes here only when the save was not read either, so there is nothing to play. Values
// stay as the caller passed them.
SaveFile::Outcome SaveFile::GiveUpWithoutBackup(const Source& saved, const Source& backedUp) {
    // Neither file may be written over while one of them could not be read at all.
    if (saved.reading == Reading::Refused || backedUp.reading == Reading::Refused) {
        throw std::runtime_error(saved.reading == Reading::Refused ? saved.error : backedUp.error);
    }
    if (saved.reading == Reading::Damaged) damagedFiles.insert(file);
    if (backedUp.reading == Reading::Damaged) damagedFiles.insert(backup);
    return damagedFiles.empty() ? Outcome::Intact : Outcome::Lost;
}

void SaveFile::KeepReadableValues(PrefTable& values, const Source& backedUp) {
    if (!check) return;
    for (auto entry = values.begin(); entry != values.end();) {
        const std::string& key = entry->first;
        if (check(key, entry->second)) {
            ++entry;
            continue;
        }
        const auto copy = backedUp.contents.values.find(key);
        const bool hasCopy = copy != backedUp.contents.values.end();
        if (hasCopy && check(key, copy->second)) {
            Debug::LogWarning("The saved value of {} cannot be read, so its backup is used", DescribeKey(key));
            entry->second = copy->second;
            // Profile::Open marks these keys as unsaved, so the next save writes the copy over the
            // unusable value.
            restoredKeys.insert(key);
            ++entry;
            continue;
        }
        Debug::LogWarning("The saved value of {} cannot be read and is left as it is", DescribeKey(key));
        // The backup's copy is unusable too, but is remembered so that BackUp can put it into the
        // new backup.
        heldValues[key] = hasCopy ? std::optional(copy->second) : std::nullopt;
        entry = values.erase(entry);
    }
}

std::string SaveFile::DescribeKey(const std::string& storedKey) const {
    // A damaged file may hold any bytes in its keys.
    const std::string known = name ? name(storedKey) : storedKey;
    if (known == storedKey) return Text::Format("\"{}\"", Text::Excerpt(storedKey));
    return Text::Format("\"{}\" (stored as \"{}\")", Text::Excerpt(known), Text::Excerpt(storedKey));
}

bool SaveFile::Save(const PrefCache& cache) {
    try {
        // This comes before connecting, since StartAgain drops the connection and Connect then
        // makes a new one.
        if (HasLostItsPlace()) StartAgain();
        if (!database) Connect(cache.values);
        const int before = database->GetGeneration();
        database->WriteChanges(cache);
        loadedGeneration = database->GetGeneration();
        // The count follows the write. A kill in between leaves it behind the save, which is
        // harmless, while a count ahead would report lost changes.
        if (loadedGeneration != before) SaveCounter::Write(file, loadedGeneration);
        // A key written by the game replaces what was held. Otherwise BackUp could bring the old
        // copy back once the key is gone from the values.
        for (const std::string& key : cache.unsavedKeys) heldValues.erase(key);
        // Cleared only on success, so a remake whose first writes fail is still reported by the
        // save that gets through.
        return std::exchange(isRemade, false);
    } catch (const DamagedDatabaseError&) {
        // The next Connect sets the file aside and writes a new one from the values in memory.
        damagedFiles.insert(file);
        database.reset();
        throw;
    } catch (const std::runtime_error&) {
        database.reset();
        throw;
    }
}

void SaveFile::BackUp(const PrefTable& values) const {
    SavedPrefs contents{.values = values, .generation = database->GetGeneration()};
    for (const auto& [key, copy] : heldValues) {
        if (copy && !values.contains(key)) contents.values.emplace(key, *copy);
    }
    PrefDatabase::WriteWhole(backup, contents);
}

std::set<std::string> SaveFile::GetHeldKeys() const {
    std::set<std::string> keys;
    for (const auto& held : heldValues) keys.insert(held.first);
    return keys;
}

bool SaveFile::HasFiles() const { return fs::exists(file) || fs::exists(backup); }

SaveFile::Source SaveFile::ReadSource(const fs::path& source) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(source, error))) return {};
    try {
        Source read{.reading = Reading::Read, .contents = PrefDatabase::Read(source)};
        // The log lost changes that the file once held, as when a byte of its first frame was damaged.
        read.lostChanges = source == file && read.contents.generation < SaveCounter::Read(file);
        if (read.lostChanges) Debug::LogWarning("{} lost its latest changes", source.string());
        return read;
    } catch (const DamagedDatabaseError& damage) {
        Debug::LogWarning("{} is damaged: {}", source.string(), damage.what());
        return {.reading = Reading::Damaged};
    } catch (const std::runtime_error& refusal) {
        Debug::LogWarning("{} cannot be read: {}", source.string(), refusal.what());
        return {.reading = Reading::Refused, .error = Text::Format("{}: {}", source.string(), refusal.what())};
    }
}

void SaveFile::Connect(const PrefTable& values) {
    // Empty when StartAgain gave up the old lock and could not take a new one.
    if (!lock) lock.emplace(folder);
    // If both files have gone since the start, nothing can be overwritten and saving may begin.
    if (!mayOverwrite && HasFiles()) throw std::runtime_error("it holds a save that could not be read at the start");
    mayOverwrite = true;

    for (const fs::path& damaged : damagedFiles) SetAside(damaged);
    // Cleared after all the moves, so when one throws, the next try goes through the set again and
    // skips what has already moved.
    damagedFiles.clear();
    if (!fs::exists(file)) {
        // Forgotten first, because the new file may have a lower generation, and a kill between
        // the two steps must not leave the old, higher count beside it.
        SaveCounter::Forget(file);
        PrefDatabase::WriteWhole(file, {.values = values, .generation = loadedGeneration});
    }
    database = PrefDatabase::Open(file);
    openSave = Identify(file).value_or(openSave);
}

// SQLite would go on writing to the deleted files that it holds open, and the lock would keep nobody out.
bool SaveFile::HasLostItsPlace() const {
    return (lock && !lock->IsAt(folder)) || (database && Identify(file) != openSave);
}

void SaveFile::StartAgain() {
    Debug::LogWarning("{} was deleted or replaced, so everything is saved there again", folder.string());
    // Must come before the reset, which closes the connection and would otherwise touch a log that
    // may belong to the new file.
    if (database) database->LeaveTheLogOnClose();
    database.reset();
    isRemade = true;
    // Whatever now has the save's name is kept beside, and so is the backup of another folder in this one's place.
    damagedFiles.insert(file);
    // Only the save was replaced here, so the lock still holds and the backup is still this
    // player's.
    if (lock && lock->IsAt(folder)) return;
    damagedFiles.insert(backup);
    lock.reset();
    lock.emplace(folder);
}

SaveFile::Refusal SaveFile::ExplainRefusal() const {
    std::error_code error;
    // Checked first, since a missing folder also fails the test for writing and would pass for a
    // read-only one.
    if (!fs::is_directory(folder, error)) return Refusal::FolderGone;
    if (!IsWritable(folder) || (fs::exists(file, error) && !IsWritable(file))) return Refusal::ReadOnly;
    return Refusal::Unknown;
}
