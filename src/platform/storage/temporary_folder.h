#pragma once

#include <filesystem>

/// A new private folder that is deleted, with all that it holds, together with this object.
class TemporaryFolder {
public:
    /// Throws std::system_error.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& GetPath() const { return path; }

private:
    std::filesystem::path path;
};
