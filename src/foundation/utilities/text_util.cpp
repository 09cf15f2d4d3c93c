#include "foundation/utilities/text_util.h"

#include <fstream>
#include <sstream>

#include "foundation/prefs_store.h"
#include "platform/core/debug.h"

void TextUtil::SetPrefDate(std::string_view key, DateTime date) { PrefsStore::SetString(key, date.ToString()); }

DateTime TextUtil::GetPrefDate(std::string_view key) {
    if (!PrefsStore::HasKey(key)) return DateTime::Now();
    const std::string text = PrefsStore::GetString(key);
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) Debug::LogWarning("The saved value {} is no date: {}", key, text);
    return date.value_or(DateTime::Now());
}

double TextUtil::GetTimeSincePrefDate(std::string_view key) {
    const DateTime saved = GetPrefDate(key);
    return DateTime::Now().SecondsSince(saved);
}

std::string TextUtil::ReadFileBytes(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) Debug::LogError("Cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void TextUtil::WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void TextUtil::WriteAllLines(const std::filesystem::path& file, const List<std::string>& lines) {
    WriteFileBytes(file, lines.empty() ? "" : Text::Join(lines, "\n") + '\n');
}
