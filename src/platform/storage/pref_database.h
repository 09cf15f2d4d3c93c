#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/storage/pref_cache.h"

struct sqlite3;

/// The contents of a file are at fault, rather than the disk it is on.
class DamagedDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a file holds: the preferences and the number of saves that led to them, which tells an older state from a
/// newer one when a file lost its latest changes.
struct SavedPrefs {
    PrefTable values;
    int generation = 0;
};

/// Preferences in one SQLite file. Every failure throws a std::runtime_error, after which the object is of no more use.
class PrefDatabase {
public:
    /// Checks the whole file and the shape of its table, and changes neither it nor its log. Works on a read-only disk
    /// too. Something that is not a plain file is refused without being opened, since reading a pipe would never end.
    static SavedPrefs Read(const std::filesystem::path& file);
    /// Creates or replaces a file in one step: a crash leaves either the old one or the new one.
    static void WriteWhole(const std::filesystem::path& file, const SavedPrefs& contents);
    /// Where SQLite keeps the latest changes to `file`. The two belong together.
    static std::filesystem::path GetLogPath(std::filesystem::path file) { return file += "-wal"; }
    /// Where another program's SQLite may have left the index of that log, which this one never writes.
    static std::filesystem::path GetSharedMemoryPath(std::filesystem::path file) { return file += "-shm"; }

    /// Opens an existing file for WriteChanges.
    static PrefDatabase Open(const std::filesystem::path& file);
    /// Writes all the unsaved keys, or none of them, as the next generation.
    void WriteChanges(const PrefCache& cache);
    int GetGeneration() const { return generation; }
    /// For a file that was deleted or replaced since it was opened: closing then leaves alone whatever now has the
    /// names of its log.
    void LeaveTheLogOnClose();

private:
    enum class Closing { ApplyTheLog, LeaveTheLog };

    PrefDatabase(const std::filesystem::path& file, int flags, Closing closing = Closing::ApplyTheLog);
    /// A name as SQLite takes it, which may be a URI.
    PrefDatabase(const std::string& name, int flags, Closing closing = Closing::ApplyTheLog);

    void Execute(const char* sql);
    void Put(const std::string& key, const PrefValue& value);
    void SetGeneration(int number);
    int ReadGeneration();
    SavedPrefs ReadContents();
    void CheckShape();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    int generation = 0;
};
