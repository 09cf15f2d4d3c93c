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

/// Preferences in one SQLite file. Every failure throws a std::runtime_error, after which the object is of no more use.
class PrefDatabase {
public:
    /// Checks the whole file. Works on a read-only disk too.
    static PrefTable Read(const std::filesystem::path& file);
    /// Creates or replaces a file in one step: a crash leaves either the old one or the new one.
    static void WriteWhole(const std::filesystem::path& file, const PrefTable& values);
    /// Where SQLite keeps the latest changes to `file`. The two belong together.
    static std::filesystem::path GetLogPath(std::filesystem::path file) { return file += "-wal"; }

    /// Opens an existing file for WriteChanges.
    static PrefDatabase Open(const std::filesystem::path& file);
    /// Writes all the unsaved keys, or none of them.
    void WriteChanges(const PrefCache& cache);

private:
    PrefDatabase(const std::filesystem::path& file, int flags);

    void Execute(const char* sql);
    void Put(const std::string& key, const PrefValue& value);
    PrefTable ReadTable();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
