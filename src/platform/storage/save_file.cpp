#include "platform/storage/save_file.h"

#include "platform/core/debug.h"

namespace fs = std::filesystem;

namespace {

/// Keeps a damaged file, under a name that no earlier one has, for whoever wants to try to rescue it.
void SetAside(const fs::path& file) {
    if (!fs::exists(file)) return;
    fs::path target;
    int number = 0;
    do {
        target = Text::Format("{}.damaged-{}", file.string(), ++number);
    } while (fs::exists(target));

    fs::rename(file, target);
    const fs::path log = PrefDatabase::GetLogPath(file);
    if (fs::exists(log)) fs::rename(log, PrefDatabase::GetLogPath(target));
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : folder(folder), file(folder / "save.db"), backup(folder / "backup.db") {}

SaveFile::Outcome SaveFile::Load(PrefTable& values) {
    lock.emplace(folder);
    Outcome outcome = Outcome::Intact;
    if (HasFiles() && !TryRead(file, values)) {
        outcome = TryRead(backup, values) ? Outcome::RestoredFromBackup : Outcome::Lost;
    }
    mayOverwrite = true;
    return outcome;
}

void SaveFile::Save(const PrefCache& cache) {
    try {
        if (!database) Connect(cache.values);
        database->WriteChanges(cache);
    } catch (const DamagedDatabaseError&) {
        damagedFiles.insert(file);
        database.reset();
        throw;
    } catch (const std::runtime_error&) {
        database.reset();
        throw;
    }
}

bool SaveFile::HasFiles() const { return fs::exists(file) || fs::exists(backup); }

bool SaveFile::TryRead(const fs::path& source, PrefTable& values) {
    if (!fs::exists(source)) return false;
    try {
        values = PrefDatabase::Read(source);
        return true;
    } catch (const DamagedDatabaseError& error) {
        Debug::LogWarning("{} is damaged: {}", source.string(), error.what());
        damagedFiles.insert(source);
        return false;
    }
}

void SaveFile::Connect(const PrefTable& values) {
    if (!lock) lock.emplace(folder);
    if (!mayOverwrite && HasFiles()) throw std::runtime_error("it holds a save that could not be read at the start");
    mayOverwrite = true;

    for (const fs::path& damaged : damagedFiles) SetAside(damaged);
    damagedFiles.clear();
    if (!fs::exists(file)) PrefDatabase::WriteWhole(file, values);
    database = PrefDatabase::Open(file);
}
