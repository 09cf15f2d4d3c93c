#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/storage/pref_cache.h"

/// The folder that holds one player's saves. Until one is open, PlayerPrefs lives in memory only.
namespace Profile {

/// What the player should be told about the saves. The game words them; Describe gives a text for logs.
enum class Notice {
    None,
    /// Some values could not be read and were taken from the backup.
    ValuesRestored,
    /// The save was damaged, and its backup restored.
    Restored,
    /// The save was gone, and its backup restored.
    RestoredMissing,
    /// The save had lost its latest changes, which its backup still held.
    RestoredNewer,
    /// The save had lost its latest changes, and nothing newer was left.
    ChangesLost,
    /// The system would not give up the save: its backup is played, and nothing is saved.
    PlayingBackup,
    /// The save and its backup were both damaged or gone, so a new game began.
    Lost,
    /// The saves cannot be opened: play goes on without them.
    CannotOpen,
    /// The disk refuses to save, at the start or in play.
    CannotSave,
    /// The game quits with changes that the disk refused.
    NotSavedAtQuit,
    // The numbers above are kept in the profile's notice file.
    /// The system would not give up the backup: the save is played, and nothing is saved.
    PlayingSave,
    /// The folder was deleted or replaced in play, and has been made again with everything in it.
    FolderRemade,
    /// The folder was deleted and cannot be made again: nothing is saved, at the start, in play or at the quit.
    FolderGone,
    /// The folder or the save is read-only: nothing is saved, at the start, in play or at the quit.
    ReadOnly,
};

struct OpenResult {
    /// Why the game must stop: another copy is using the folder. Empty when the profile is open.
    std::string error;
    /// Usually None. One that the last start found and could not show comes again until ForgetNotice.
    Notice notice = Notice::None;
};

/// Whether the game can use a saved value. Values it cannot use are left out of PlayerPrefs and are never written
/// back: they are taken from the backup when it has a usable copy, and otherwise stay in the save as they are.
using ValueCheck = std::function<bool(const std::string& key, const PrefValue& value)>;

/// `$XDG_DATA_HOME/veltrane`, which is usually `~/.local/share/veltrane`.
std::filesystem::path GetDefaultFolder();

/// The key that the game knows, for a stored one that it has scrambled, so that messages can name both.
using KeyName = std::function<std::string(const std::string& storedKey)>;

/// For the next Open. Without one, every value is usable.
void SetValueCheck(ValueCheck check, KeyName name = {});
/// Hears what happens to saving during play, such as the disk filling up.
void SetNoticeHandler(std::function<void(Notice)> handler);
/// English, for logs and tools.
std::string Describe(Notice notice);

/// Creates and locks the folder and replaces the contents of PlayerPrefs with what is saved there. A damaged save is
/// set aside in favour of its backup. A full or read-only disk is logged and does not stop the game.
[[nodiscard]] OpenResult Open(const std::filesystem::path& folder = GetDefaultFolder());
/// The player has been told what Open found.
void ForgetNotice();
/// Saves what is left to save, renews the backup and releases the lock.
void Close();
bool IsOpen();
/// The work of PlayerPrefs::Commit. What the disk refuses is logged once and tried again every few seconds.
void SaveChanges();
/// Tries at once, as at the quit. False when changes are left that the disk refused.
bool SaveAll();
/// While saving fails: CannotSave, or FolderGone or ReadOnly when that is known. None while it works.
Notice GetTrouble();
/// How many writes have reached the disk since the process began, for tools that follow what a crash could lose.
int GetSaveCount();

/// Where the game keeps its files. With no profile open this is a temporary folder that lasts for the process.
std::filesystem::path GetFolder();

}  // namespace Profile
