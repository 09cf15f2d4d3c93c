/*
 * Turns a notice into a short English phrase for logs and tools, using nothing but its argument,
 * so it works with or without an open profile.
 */
#include "platform/storage/profile.h"

// The player reads the game's own words for these; here they only need to be clear in a log.
std::string Profile::Describe(Notice notice) {
    // There is no default branch, so a compiler can warn when a notice is added to the enum and
    // gets no text here.
    switch (notice) {
        case Notice::None: return "";
        case Notice::ValuesRestored: return "values that could not be read were restored from the backup";
        case Notice::Restored: return "the save was damaged and its backup has been restored";
        case Notice::RestoredMissing: return "the save was missing and its backup has been restored";
        case Notice::RestoredNewer:
            return "the save had lost its latest changes and its newer backup has been restored";
        case Notice::ChangesLost: return "the save had lost its latest changes and nothing newer was left";
        case Notice::PlayingBackup: return "the save cannot be read, so its backup is played and nothing is saved";
        case Notice::Lost: return "the save was damaged and had no usable backup, so a new game has been started";
        case Notice::CannotOpen: return "the saves cannot be opened";
        case Notice::CannotSave: return "progress cannot be saved at the moment";
        case Notice::NotSavedAtQuit: return "the latest progress could not be saved at the quit";
        case Notice::PlayingSave: return "the backup cannot be read, so the save is played and nothing is saved";
        case Notice::FolderRemade: return "the folder was deleted or replaced, and has been made again";
        case Notice::FolderGone: return "the folder is gone and cannot be made again, so nothing is saved";
        case Notice::ReadOnly: return "the saves are read-only, so nothing is saved";
    }
    // Reached only with a number that is none of the enumerators, such as one cast from an int. It
    // gives the same empty text as None.
    return "";
}
