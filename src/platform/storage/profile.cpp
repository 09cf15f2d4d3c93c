#include "platform/storage/profile.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "platform/core/clock.h"
#include "platform/core/debug.h"
#include "platform/storage/damaged_files.h"
#include "platform/storage/save_file.h"
#include "platform/storage/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

using Profile::Notice;

constexpr double retrySeconds = 2;
/// Holds a notice of the start until the player has seen it, should the game be ended before.
constexpr const char* noticeFileName = "notice";

std::optional<SaveFile> saveFile;
Profile::ValueCheck valueCheck;
Profile::KeyName keyName;
std::function<void(Notice)> noticeHandler;
/// Set while the disk refuses to save.
std::optional<double> retryTime;
/// What the player was told of the refusal: CannotSave, or what is known of its cause.
Notice trouble = Notice::None;
int saveCount = 0;

Notice ExplainFailure() {
    switch (saveFile->ExplainRefusal()) {
        case SaveFile::Refusal::Unknown: break;
        case SaveFile::Refusal::FolderGone: return Notice::FolderGone;
        case SaveFile::Refusal::ReadOnly: return Notice::ReadOnly;
    }
    return Notice::CannotSave;
}

void NoteFailure(const std::exception& error) {
    // Told again only when more becomes known of it, as when a full disk's folder is then deleted.
    const Notice cause = ExplainFailure();
    if (cause != trouble && (trouble == Notice::None || cause != Notice::CannotSave)) {
        Debug::LogError("Progress cannot be saved in {}: {}", saveFile->GetFolder().string(), error.what());
        if (noticeHandler) noticeHandler(cause);
    }
    trouble = cause;
    retryTime = Clock::Get().GetSecondsSinceStartup() + retrySeconds;
}

enum class Backup { Keep, Renew };

/// The save is written in place, but the backup is replaced whole, so a folder that takes no new file refuses only
/// the backup: the progress is saved all the same, and the backup stays as it was until it can be renewed.
void RenewBackup(const PrefCache& cache) {
    try {
        saveFile->BackUp(cache.values);
    } catch (const std::runtime_error& error) {
        Debug::LogWarning("The backup in {} cannot be renewed, so it keeps older progress: {}",
                          saveFile->GetFolder().string(), error.what());
    }
}

void Save(Backup backup) {
    PrefCache& cache = PrefCache::Get();
    bool isRemade = false;
    try {
        isRemade = saveFile->Save(cache);
    } catch (const std::runtime_error& error) {
        return NoteFailure(error);
    }
    cache.unsavedKeys.clear();
    ++saveCount;
    if (backup == Backup::Renew || isRemade) RenewBackup(cache);
    if (retryTime) Debug::Log("Progress is being saved again");
    retryTime.reset();
    trouble = Notice::None;
    if (isRemade && noticeHandler) noticeHandler(Notice::FolderRemade);
}

Notice ToNotice(SaveFile::Outcome outcome) {
    switch (outcome) {
        case SaveFile::Outcome::Intact: return Notice::None;
        case SaveFile::Outcome::ValuesRestored: return Notice::ValuesRestored;
        case SaveFile::Outcome::RestoredFromBackup: return Notice::Restored;
        case SaveFile::Outcome::RestoredMissing: return Notice::RestoredMissing;
        case SaveFile::Outcome::RestoredNewer: return Notice::RestoredNewer;
        case SaveFile::Outcome::ChangesLost: return Notice::ChangesLost;
        case SaveFile::Outcome::PlayingBackup: return Notice::PlayingBackup;
        case SaveFile::Outcome::Lost: return Notice::Lost;
        case SaveFile::Outcome::PlayingSave: return Notice::PlayingSave;
    }
    return Notice::None;
}

/// A notice that an earlier start found and the player may not have seen.
Notice ReadPendingNotice(const fs::path& folder) {
    int number = 0;
    std::ifstream(folder / noticeFileName) >> number;
    const bool known = (number > static_cast<int>(Notice::None) && number < static_cast<int>(Notice::CannotOpen)) ||
                       number == static_cast<int>(Notice::PlayingSave);
    return known ? static_cast<Notice>(number) : Notice::None;
}

/// Left unsaid when it fails, as the notice is shown at this start all the same.
void KeepPendingNotice(const fs::path& folder, Notice notice) {
    std::ofstream(folder / noticeFileName) << static_cast<int>(notice) << '\n';
}

/// Reading or writing a pipe or a device in the notice file's place would hold the start up for ever.
void SetAsideUnlessAFile(const fs::path& file) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(file, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::regular) return;
    Debug::LogWarning("{} is not a file and is set aside", file.string());
    fs::rename(file, DamagedFiles::FindFreeName(file), error);
}

Notice ChooseNotice(SaveFile::Outcome outcome, const fs::path& folder) {
    SetAsideUnlessAFile(folder / noticeFileName);
    const Notice found = ToNotice(outcome);
    if (found != Notice::None) KeepPendingNotice(folder, found);
    const Notice pending = found == Notice::None ? ReadPendingNotice(folder) : found;
    if (pending != Notice::None) return pending;
    return trouble;
}

/// The working folder only when neither the environment nor the system's user database knows a home.
fs::path FindHome() {
    if (const char* const home = std::getenv("HOME"); home && fs::path(home).is_absolute()) return home;
    constexpr long usualBufferSize = 16384;
    const long largest = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(largest > 0 ? largest : usualBufferSize);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute()) {
        return found->pw_dir;
    }
    Debug::LogWarning("No home folder is known, so the saves go into the working folder");
    return ".";
}

}  // namespace

fs::path Profile::GetDefaultFolder() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "veltrane";
    return FindHome() / ".local/share/veltrane";
}

void Profile::SetValueCheck(ValueCheck check, KeyName name) {
    valueCheck = std::move(check);
    keyName = std::move(name);
}

void Profile::SetNoticeHandler(std::function<void(Notice)> handler) { noticeHandler = std::move(handler); }

Profile::OpenResult Profile::Open(const fs::path& folder) {
    Close();
    PrefCache::Get() = {};
    // The start tells of its own trouble in what it returns.
    const auto handler = std::exchange(noticeHandler, nullptr);
    OpenResult result;
    try {
        const SaveFile::Outcome outcome = saveFile.emplace(folder, valueCheck, keyName).Load(PrefCache::Get().values);
        PrefCache::Get().unsavedKeys = saveFile->GetRestoredKeys();
        PrefCache::Get().heldKeys = saveFile->GetHeldKeys();
        Save(Backup::Renew);
        result.notice = ChooseNotice(outcome, folder);
    } catch (const FolderInUseError&) {
        saveFile.reset();
        result.error = Text::Format("Another copy of the game is already running with the saves in {}. Close it first.",
                                    folder.string());
    } catch (const std::runtime_error& error) {
        NoteFailure(error);
        result.notice = Notice::CannotOpen;
    }
    noticeHandler = handler;
    return result;
}

void Profile::ForgetNotice() {
    std::error_code leftForTheNextStart;
    if (IsOpen()) fs::remove(saveFile->GetFolder() / noticeFileName, leftForTheNextStart);
}

void Profile::Close() {
    if (IsOpen()) Save(Backup::Renew);
    saveFile.reset();
    retryTime.reset();
    trouble = Notice::None;
}

bool Profile::IsOpen() { return saveFile.has_value(); }

void Profile::SaveChanges() {
    if (!IsOpen() || PrefCache::Get().unsavedKeys.empty()) return;
    if (!retryTime || Clock::Get().GetSecondsSinceStartup() >= *retryTime) Save(Backup::Keep);
}

bool Profile::SaveAll() {
    if (IsOpen() && !PrefCache::Get().unsavedKeys.empty()) Save(Backup::Keep);
    return PrefCache::Get().unsavedKeys.empty();
}

Notice Profile::GetTrouble() { return trouble; }

int Profile::GetSaveCount() { return saveCount; }

fs::path Profile::GetFolder() {
    if (IsOpen()) return saveFile->GetFolder();
    static const TemporaryFolder standIn;
    return standIn.GetPath();
}
