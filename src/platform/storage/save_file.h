#pragma once

#include <optional>
#include <set>

#include "platform/storage/folder_lock.h"
#include "platform/storage/pref_database.h"

/// The saved preferences of one folder and their backup. It destroys nothing that it has not read: a damaged file is
/// set aside, and one that the disk would not give up is never written.
/// Failures throw std::runtime_error, and a failed Save or BackUp can be tried again.
class SaveFile {
public:
    enum class Outcome { Intact, RestoredFromBackup, Lost };

    explicit SaveFile(const std::filesystem::path& folder);

    /// Locks the folder and fills `values`. A folder without a save counts as intact.
    Outcome Load(PrefTable& values);
    /// Writes the unsaved keys, or everything when the file is missing or damaged.
    void Save(const PrefCache& cache);
    /// Only after a successful Save.
    void BackUp(const PrefTable& values) const { PrefDatabase::WriteWhole(backup, values); }

    const std::filesystem::path& GetFolder() const { return folder; }

private:
    bool HasFiles() const;
    bool TryRead(const std::filesystem::path& source, PrefTable& values);
    void Connect(const PrefTable& values);

    std::filesystem::path folder;
    std::filesystem::path file;
    std::filesystem::path backup;
    std::optional<FolderLock> lock;
    std::optional<PrefDatabase> database;
    std::set<std::filesystem::path> damagedFiles;
    /// Whatever the files hold that can be read is in memory.
    bool mayOverwrite = false;
};
