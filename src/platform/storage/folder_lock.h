#pragma once

#include <filesystem>
#include <stdexcept>

class FolderInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps other copies of the game out of a folder. It needs no write access, and ends with the process however that
/// dies.
class FolderLock {
public:
    /// Creates the folder if need be. Throws FolderInUseError when it is taken, and std::system_error otherwise.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False once the folder at that path was deleted or replaced, as by another program, which leaves this lock on
    /// a folder that nobody can reach.
    bool IsAt(const std::filesystem::path& folder) const;

private:
    int descriptor;
};
