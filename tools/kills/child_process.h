#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// Another program, with its output in a file.
class ChildProcess {
public:
    /// Throws std::system_error.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& output);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills it if it is still running.
    ~ChildProcess();

    /// Its exit status, once it has ended within the time; a signal counts as status 128 + its number.
    std::optional<int> WaitFor(double seconds);
    int Wait();
    /// SIGKILL, which nothing can catch.
    void Kill();

private:
    std::optional<int> Reap(bool blocks);

    pid_t id = -1;
    std::optional<int> status;
};
