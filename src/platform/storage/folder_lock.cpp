/*
 * Holds an flock on an open descriptor of the folder itself, so no lock file is needed. The
 * descriptor lives as long as the object, and the lock with it.
 */
#include "platform/storage/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Without O_CLOEXEC, a program started by the game would inherit the descriptor and could keep
    // the lock after the game has ended.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), folder.string());

    // Any other failure is a file system without folder locks, where SQLite's own lock still guards the save.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor must be closed
        // here.
        close(descriptor);
        throw FolderInUseError("another copy of the game is using the folder");
    }
}

FolderLock::~FolderLock() { close(descriptor); }

// Compares device and inode, because a folder made anew at the same path has the same name but is
// another folder.
bool FolderLock::IsAt(const std::filesystem::path& folder) const {
    struct stat locked {};
    struct stat there {};
    if (fstat(descriptor, &locked) != 0 || stat(folder.c_str(), &there) != 0) return false;
    return locked.st_dev == there.st_dev && locked.st_ino == there.st_ino;
}
