/*
 * Reads and replaces a JSON file so that content which cannot be understood is moved away and not
 * overwritten. Read gives an empty object only when the path is free or has just been freed;
 * otherwise it gives nothing, which tells callers not to write. Write fills a draft next to the
 * file and renames it over the old one.
 */
#include "platform/services/local/json_file.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/debug.h"
#include "platform/storage/damaged_files.h"

namespace {

bool WriteToDisk(const std::filesystem::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "we");
    if (!file) return false;
    // The text must reach the disk before the caller renames the draft, or a crash could leave the
    // new name on unfinished content.
    const bool isWritten = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                           fsync(fileno(file)) == 0;
    // fclose comes first so that the file is closed even when writing failed.
    return std::fclose(file) == 0 && isWritten;
}

/// Nothing when it cannot be opened, or something else took the file's place after it was looked at.
std::optional<std::string> ReadWithoutWaiting(const std::filesystem::path& path) {
    // A pipe may have taken the path since it was checked; O_NONBLOCK keeps open from waiting for
    // its writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat kind {};
    std::optional<std::string> text;
    if (fstat(descriptor, &kind) == 0 && S_ISREG(kind.st_mode)) {
        text.emplace();
        char block[4096];
        ssize_t size = 0;
        while ((size = read(descriptor, block, sizeof block)) > 0) text->append(block, size);
        // Half a text would fail to parse, and a sound file would be set aside as damaged.
        if (size < 0) text.reset();
    }
    close(descriptor);
    return text;
}

}  // namespace

std::optional<Json> JsonFile::Read() const {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) return Json::MakeObject();
    if (type != std::filesystem::file_type::regular) {
        // Reading a pipe or a device could wait for ever, and a folder would never let the file be written.
        Debug::LogWarning("{} is not a file and is set aside", path.string());
        return SetAside();
    }
    const std::optional<std::string> text = ReadWithoutWaiting(path);
    if (!text) {
        Debug::LogWarning("Cannot read {}", path.string());
        return std::nullopt;
    }
    if (std::optional<Json> content = Json::Parse(*text); content && content->IsObject()) return content;

    Debug::LogWarning("{} is damaged and is set aside", path.string());
    return SetAside();
}

std::optional<Json> JsonFile::SetAside() const {
    std::error_code error;
    std::filesystem::rename(path, DamagedFiles::FindFreeName(path), error);
    // The old content still holds the path, and an empty object would invite a caller to write
    // over it.
    if (error) return std::nullopt;
    return Json::MakeObject();
}

bool JsonFile::Write(const Json& content) const {
    // Two running games may share one file.
    const std::filesystem::path draft = Text::Format("{}.{}.new", path.string(), getpid());
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The draft lies in the same folder, so rename can swap it in as one step.
    if (WriteToDisk(draft, content.Serialize()) && std::rename(draft.c_str(), path.c_str()) == 0) return true;

    std::filesystem::remove(draft, error);
    Debug::LogWarning("Cannot write {}", path.string());
    return false;
}
