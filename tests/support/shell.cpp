/*
 * Runs shell commands, collecting their output and success, and finds the running program's
 * folder.
 */
#include "support/shell.h"

#include <cstdio>

#include "platform/core/text.h"

// Trimmed first, or a final newline would make the last line empty.
std::string ShellResult::GetLastLine() const { return Text::Split(Text::Trim(output), "\n").back(); }

ShellResult RunShell(const std::filesystem::path& workingFolder, const std::string& commands) {
    // The redirection holds for all that follows. If cd fails, the shell exits before any command
    // runs in the wrong folder.
    FILE* pipe = popen(Text::Format("exec 2>&1; cd '{}' || exit\n{}", workingFolder.string(), commands).c_str(), "r");
    if (!pipe) return {false, "no shell could be started"};
    std::string output;
    for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
    return {pclose(pipe) == 0, output};
}

std::filesystem::path GetBuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
