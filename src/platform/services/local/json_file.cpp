#include "platform/services/local/json_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/core/debug.h"
#include "platform/storage/damaged_files.h"

namespace {

bool WriteToDisk(const std::filesystem::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "we");
    if (!file) return false;
    const bool isWritten = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                           fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && isWritten;
}

}  // namespace

std::optional<Json> JsonFile::Read() const {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) return Json::MakeObject();

    const std::ifstream file(path);
    if (!file || type != std::filesystem::file_type::regular) {
        Debug::LogWarning("Cannot read {}", path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (std::optional<Json> content = Json::Parse(text.str()); content && content->IsObject()) return content;

    Debug::LogWarning("{} is damaged and is set aside", path.string());
    std::filesystem::rename(path, DamagedFiles::FindFreeName(path), error);
    if (error) return std::nullopt;
    return Json::MakeObject();
}

bool JsonFile::Write(const Json& content) const {
    // Two running games may share one file.
    const std::filesystem::path draft = Text::Format("{}.{}.new", path.string(), getpid());
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (WriteToDisk(draft, content.Serialize()) && std::rename(draft.c_str(), path.c_str()) == 0) return true;

    std::filesystem::remove(draft, error);
    Debug::LogWarning("Cannot write {}", path.string());
    return false;
}
