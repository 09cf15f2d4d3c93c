#include "platform/storage/save_counter.h"

#include <charconv>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// Wide enough for any int, so that every write replaces the whole text in place.
constexpr int width = 11;

std::filesystem::path GetPath(std::filesystem::path save) { return save += "-count"; }

}  // namespace

int SaveCounter::Read(const std::filesystem::path& save) {
    const int descriptor = open(GetPath(save).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return 0;
    char text[width] = {};
    const ssize_t size = read(descriptor, text, width);
    close(descriptor);
    int generation = 0;
    if (size > 0) std::from_chars(text, text + size, generation);
    return generation;
}

void SaveCounter::Write(const std::filesystem::path& save, int generation) {
    // One small write in place takes no new room on a full disk, and a kill cannot tear it.
    const int descriptor = open(GetPath(save).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (descriptor < 0) return;
    char text[width + 1];
    std::snprintf(text, sizeof text, "%-*d", width, generation);
    [[maybe_unused]] const ssize_t written = pwrite(descriptor, text, width, 0);
    close(descriptor);
}

void SaveCounter::Forget(const std::filesystem::path& save) {
    std::error_code leftAsItIs;
    std::filesystem::remove(GetPath(save), leftAsItIs);
}
