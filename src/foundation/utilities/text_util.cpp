#include "foundation/utilities/text_util.h"

#include <fstream>
#include <sstream>

#include "foundation/names.h"
#include "foundation/prefs_store.h"
#include "platform/core/debug.h"

static DateTime ParseSavedDate(std::string_view key, const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) Debug::LogWarning("The saved value {} is no date: {}", key, text);
    return date.value_or(DateTime::Now());
}

void TextUtil::SetPrefDate(std::string_view key, DateTime date) { PrefsStore::SetString(key, date.ToString()); }

DateTime TextUtil::GetPrefDate(std::string_view key) {
    return PrefsStore::HasKey(key) ? ParseSavedDate(key, PrefsStore::GetString(key)) : DateTime::Now();
}

void TextUtil::SetPrefDateAlt(std::string_view key, DateTime date) {
    PrefsStore::SetScrambledString(key, date.ToString());
}

DateTime TextUtil::GetPrefDateAlt(std::string_view key) {
    return PrefsStore::HasScrambledKey(key) ? ParseSavedDate(key, PrefsStore::GetScrambledString(key))
                                            : DateTime::Now();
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

std::string TextUtil::FormatClock(int seconds) {
    const auto field = [](int value) { return Text::ZeroPadded(value, Formats::numberDigits); };
    return Text::Join({field(seconds / 3600 % 24), field(seconds / 60 % 60), field(seconds % 60)},
                      Formats::timeSeparator);
}

std::string TextUtil::FormatScore(std::int64_t score) {
    std::string text = Text::ZeroPadded(score, Formats::scoreDigits);
    for (const int position : Formats::scoreSeparatorPositions) text.insert(position, Formats::groupSeparator);
    return text;
}
