#pragma once

#include <filesystem>
#include <string>

struct ShellResult {
    bool succeeded;
    /// Standard output and standard error.
    std::string output;

    std::string GetLastLine() const;
};

ShellResult RunShell(const std::filesystem::path& workingFolder, const std::string& commands);

/// Where the game and the pilot are.
std::filesystem::path GetBuildFolder();
