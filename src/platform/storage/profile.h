#pragma once

#include <filesystem>
#include <string>

/// The folder that holds one player's saves. Until one is open, PlayerPrefs lives in memory only.
namespace Profile {

struct OpenResult {
    /// Why the game must stop: another copy is using the folder. Empty when the profile is open.
    std::string error;
    /// What the player should be told, such as that a backup was restored. Usually empty.
    std::string notice;
};

/// `$XDG_DATA_HOME/veltrane`, which is usually `~/.local/share/veltrane`.
std::filesystem::path GetDefaultFolder();

/// Creates and locks the folder and replaces the contents of PlayerPrefs with what is saved there. A damaged save is
/// set aside in favour of its backup. A full or read-only disk is logged and does not stop the game.
[[nodiscard]] OpenResult Open(const std::filesystem::path& folder = GetDefaultFolder());
/// Saves what is left to save, renews the backup and releases the lock.
void Close();
bool IsOpen();
/// The work of PlayerPrefs::Commit. What the disk refuses is logged once and tried again every few seconds.
void SaveChanges();
/// How many writes have reached the disk since the process began, for tools that follow what a crash could lose.
int GetSaveCount();

/// Where the game keeps its files. With no profile open this is a temporary folder that lasts for the process.
std::filesystem::path GetFolder();

}  // namespace Profile
