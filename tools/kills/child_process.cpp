/*
 * Starts a program by fork and exec with its output and errors in one file, then polls, waits for
 * or kills it. Reap is the one place that collects the child, and it stores the status, so later
 * calls answer from there without asking the system again.
 */
#include "kills/child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr auto pollInterval = std::chrono::milliseconds(2);
constexpr int signalStatusBase = 128;

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& output) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    // The pointers lead into the words, which must not change from here until execv.
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    // The descriptor closes itself on exec, while the copies that dup2 makes stay open as the
    // program's output.
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) throw std::system_error(errno, std::generic_category(), output.string());
    id = fork();
    if (id == 0) {
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execv(pointers[0], pointers.data());
        // Reached only when execv fails. The parent sees status 127, and _exit skips the exit
        // handlers and buffers inherited from it.
        _exit(signalStatusBase - 1);
    }
    // Saved first, because close may overwrite errno.
    const int forkError = errno;
    close(file);
    if (id < 0) throw std::system_error(forkError, std::generic_category(), "fork");
}

ChildProcess::~ChildProcess() {
    if (status) return;
    Kill();
    Wait();
}

std::optional<int> ChildProcess::Reap(bool blocks) {
    if (status) return status;
    int raw = 0;
    pid_t reaped = 0;
    do {
        reaped = waitpid(id, &raw, blocks ? 0 : WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    if (reaped < 0) throw std::system_error(errno, std::generic_category(), "waitpid");
    if (reaped == 0) return std::nullopt;
    status = WIFSIGNALED(raw) ? signalStatusBase + WTERMSIG(raw) : WEXITSTATUS(raw);
    return status;
}

std::optional<int> ChildProcess::WaitFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!Reap(false)) {
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(pollInterval);
    }
    return status;
}

int ChildProcess::Wait() { return *Reap(true); }

void ChildProcess::Kill() {
    // Once the child is reaped, its id may belong to another process.
    if (!status) kill(id, SIGKILL);
}
