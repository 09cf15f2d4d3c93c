/*
 * Helpers without state of their own, for files, saved dates, and the formatting of numbers and
 * texts. ReadFileBytes and ReadText share ReadAll, which throws; the first turns a failure into a
 * log entry and an empty result, the second lets it through. Plain and scrambled dates differ only
 * in the PrefsStore calls, and both are parsed by ParseSavedDate. Scores are formatted by
 * FormatNumber with the constants from Formats.
 */
#include "foundation/utilities/text_util.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "foundation/names.h"
#include "foundation/prefs_store.h"
#include "platform/core/debug.h"
#include "platform/core/excerpt.h"
#include "platform/net/digest.h"
#include "platform/services/application.h"
#include "platform/text/font.h"

namespace {

/// Content paths that come from the file system start with this.
constexpr std::string_view contentFolder = "assets/";

std::string ReadAll(const std::filesystem::path& file) {
    // A pipe or a device in the file's place would hold the game up for ever.
    if (std::error_code error; std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error))
        throw std::runtime_error(Text::Format("{}: it is not a file", file.string()));
    // Binary mode keeps line ends and byte-order marks as they are in the file, which ReadText
    // relies on.
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(Text::Format("{}: {}", file.string(), std::strerror(errno)));
    std::ostringstream bytes;
    // For an empty file this sets the fail bit of `bytes`, which does no harm, as the result is
    // simply empty.
    bytes << in.rdbuf();
    return bytes.str();
}

std::string FromUtf16(std::string_view bytes, bool isBigEndian) {
    std::u16string units;
    // The bound leaves out an odd last byte, which is half a unit, and keeps `i + 1` inside the
    // text.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Without the cast, a byte from 0x80 up could be negative where char is signed, and its
        // sign bits would spoil the other half of the unit.
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(isBigEndian ? first << 8 | second : second << 8 | first);
    }
    return Text::FromUtf16(units);
}

}  // namespace

static DateTime ParseSavedDate(std::string_view key, const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) Debug::LogWarning("The saved value {} is no date: {}", key, Text::Excerpt(text));
    return date.value_or(DateTime::Now());
}

void TextUtil::SetPrefDate(std::string_view key, DateTime date) { PrefsStore::SetString(key, date.ToString()); }

DateTime TextUtil::GetPrefDate(std::string_view key) {
    // The key is checked first so that a missing date gives the present without the warning meant
    // for unreadable ones.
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
    // The saved date is read before the present is taken, so a missing key gives about zero and
    // not a small negative time.
    const DateTime saved = GetPrefDate(key);
    return DateTime::Now().SecondsSince(saved);
}

// The caller cannot tell an empty file from a failed read by the result; where that matters,
// ReadText throws instead.
std::string TextUtil::ReadFileBytes(const std::filesystem::path& file) {
    try {
        return ReadAll(file);
    } catch (const std::exception& error) {
        Debug::LogError("Cannot read the file: {}", error.what());
        return {};
    }
}

void TextUtil::WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    // A crash while writing leaves the old file whole, and at worst a draft that the next write replaces.
    const std::filesystem::path draft = std::filesystem::path(file) += ".new";
    // The draft lies beside the target, "save.dat.new" for "save.dat", so that the rename stays
    // within one folder.
    std::ofstream out(draft, std::ios::binary);
    std::error_code error;
    // The flush brings out write errors, such as a full disk, while the old file is still in
    // place.
    if (out << bytes << std::flush) {
        // Closed before the rename, because some platforms refuse to rename a file that is open.
        out.close();
        std::filesystem::rename(draft, file, error);
        if (!error) return;
    }
    // Reached when either the write or the rename failed. The outcome of the removal is ignored,
    // since the exception below reports the failure that counts.
    std::filesystem::remove(draft, error);
    throw std::runtime_error("cannot write " + file.string());
}

std::string TextUtil::ReadText(const std::filesystem::path& file) {
    const std::string bytes = ReadAll(file);
    // The mark is dropped, so that it does not become the first character of the text. A file
    // without a mark is returned unchanged as UTF-8.
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(std::string_view(bytes).substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(std::string_view(bytes).substr(2), true);
    return bytes;
}

std::string TextUtil::ToResourceName(std::string_view path) {
    if (path.empty()) {
        Debug::LogError("A resource has no path");
        return {};
    }
    if (path.starts_with(contentFolder)) path.remove_prefix(contentFolder.size());
    // Without a dot, rfind gives npos and the whole path is kept.
    return std::string(path.substr(0, path.rfind('.')));
}

std::string TextUtil::ComputeDigest(std::string_view bytes) { return Digest::Sha1(bytes); }

bool TextUtil::BytesEqual(const std::string* first, const std::string* second) {
    // Two null pointers are not equal either.
    return first && second && *first == *second;
}

void TextUtil::DeleteSavedFile(std::string_view name) {
    // An empty name would make the path that of the profile folder itself.
    if (name.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(Application::GetPersistentDataPath() / name, ignored);
}

std::string TextUtil::BytesToText(std::string_view bytes) { return Text::FromCharacters(Text::ToCharacters(bytes)); }

std::string TextUtil::FormatNumber(std::int64_t value, std::string_view format, std::string_view separator,
                                   std::span<const int> positions) {
    // The zeros in `format` set the least number of digits. With nine zeros, a blank as separator
    // and positions 3 and 7, 12500 becomes "000012500", then "000 012500", then "000 012 500".
    std::string text = Text::ZeroPadded(value, static_cast<int>(std::ranges::count(format, '0')));
    // Returns before the separators, because the unpadded text may be shorter than a position, and
    // insert throws std::out_of_range past the end.
    if (format.empty()) return text;
    for (const int position : positions) text.insert(position, separator);
    return text;
}

int TextUtil::FindCharacterInfoIndex(char32_t character, const Font& font) {
    return font.GetCharacters().IndexOf(character);
}

std::string TextUtil::FirstWord(std::string_view text) { return Text::Split(text, " ").front(); }

std::string TextUtil::FormatClock(int seconds) {
    const auto field = [](int value) { return Text::ZeroPadded(value, Formats::numberDigits); };
    // 90061 seconds are 25 hours, 1 minute and 1 second; the remainder by 24 leaves 1 hour, so the
    // clock shows "01:01:01".
    return Text::Join({field(seconds / 3600 % 24), field(seconds / 60 % 60), field(seconds % 60)},
                      Formats::timeSeparator);
}

std::string TextUtil::FormatScore(std::int64_t score) {
    // The positions have to fit the number of zeros in Formats::score, so the two constants must
    // be changed together.
    return FormatNumber(score, Formats::score, Formats::groupSeparator, Formats::scoreSeparatorPositions);
}
