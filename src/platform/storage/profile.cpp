#include "platform/storage/profile.h"

#include <cstdlib>

#include "platform/core/clock.h"
#include "platform/core/debug.h"
#include "platform/storage/save_file.h"
#include "platform/storage/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr double retrySeconds = 2;

std::optional<SaveFile> saveFile;
/// Set while the disk refuses to save.
std::optional<double> retryTime;
int saveCount = 0;

void NoteFailure(const std::exception& error) {
    if (!retryTime) Debug::LogError("Progress cannot be saved in {}: {}", saveFile->GetFolder().string(), error.what());
    retryTime = Clock::Get().GetSecondsSinceStartup() + retrySeconds;
}

enum class Backup { Keep, Renew };

void Save(Backup backup) {
    PrefCache& cache = PrefCache::Get();
    try {
        saveFile->Save(cache);
        cache.unsavedKeys.clear();
        ++saveCount;
        if (backup == Backup::Renew) saveFile->BackUp(cache.values);
        if (retryTime) Debug::Log("Progress is being saved again");
        retryTime.reset();
    } catch (const std::runtime_error& error) {
        NoteFailure(error);
    }
}

std::string GetNotice(SaveFile::Outcome outcome) {
    if (outcome == SaveFile::Outcome::RestoredFromBackup) {
        return "Your saved game was damaged, so its backup has been restored. Your latest progress may be missing.";
    }
    if (outcome == SaveFile::Outcome::Lost) {
        return "Your saved game was damaged and has no usable backup, so a new game has been started.";
    }
    return retryTime ? "Your progress cannot be saved at the moment. The disk may be full or read-only." : "";
}

}  // namespace

fs::path Profile::GetDefaultFolder() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "veltrane";
    const char* const home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/veltrane";
}

Profile::OpenResult Profile::Open(const fs::path& folder) {
    Close();
    PrefCache::Get() = {};
    try {
        const SaveFile::Outcome outcome = saveFile.emplace(folder).Load(PrefCache::Get().values);
        Save(Backup::Renew);
        return {.notice = GetNotice(outcome)};
    } catch (const FolderInUseError&) {
        saveFile.reset();
        return {.error =
                    Text::Format("Another copy of the game is already running with the saves in {}. Close it first.",
                                 folder.string())};
    } catch (const std::runtime_error& error) {
        NoteFailure(error);
        return {.notice =
                    Text::Format("The saves in {} cannot be opened. You can play, but your progress may not be kept.",
                                 folder.string())};
    }
}

void Profile::Close() {
    if (IsOpen()) Save(Backup::Renew);
    saveFile.reset();
    retryTime.reset();
}

bool Profile::IsOpen() { return saveFile.has_value(); }

void Profile::SaveChanges() {
    if (!IsOpen() || PrefCache::Get().unsavedKeys.empty()) return;
    if (!retryTime || Clock::Get().GetSecondsSinceStartup() >= *retryTime) Save(Backup::Keep);
}

int Profile::GetSaveCount() { return saveCount; }

fs::path Profile::GetFolder() {
    if (IsOpen()) return saveFile->GetFolder();
    static const TemporaryFolder standIn;
    return standIn.GetPath();
}
