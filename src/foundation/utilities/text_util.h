#pragma once

#include <filesystem>
#include <span>

#include "platform/core/date_time.h"
#include "platform/core/list.h"

class Font;

/// Files, texts, numbers and saved dates. A text stands for its UTF-8 bytes, so turning a text into bytes takes no
/// step of its own.
class TextUtil {
public:
    TextUtil() = delete;

    /// Empty, with an error logged, when the file cannot be read.
    static std::string ReadFileBytes(const std::filesystem::path& file);
    /// These replace the file in one step, so that a crash leaves the old one or the new one, and throw
    /// std::runtime_error when they cannot.
    static void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);
    static void WriteAllText(const std::filesystem::path& file, std::string_view text) { WriteFileBytes(file, text); }
    /// UTF-8, or UTF-16 of either order when the file starts with its byte-order mark. Throws std::runtime_error when
    /// the file cannot be read.
    static std::string ReadText(const std::filesystem::path& file);
    /// Removes the folder in front of a content path and its extension: "assets/prefabs/ship.yaml" is
    /// "prefabs/ship". An empty path is an error, and comes back as it is.
    static std::string ToResourceName(std::string_view path);
    /// SHA-1, 20 bytes.
    static std::string ComputeDigest(std::string_view bytes);
    /// False when either is missing.
    static bool BytesEqual(const std::string* first, const std::string* second);
    /// The file of this name in the profile, if there is one.
    static void DeleteSavedFile(std::string_view name);
    /// Bytes that are no UTF-8 read as the replacement character.
    static std::string BytesToText(std::string_view bytes);

    /// `format` is a row of zeros, one for each digit at least, such as "0000000". Then `separator` goes in at each
    /// position in turn, and a later position counts the separators before it. Without a format there are neither.
    static std::string FormatNumber(std::int64_t value, std::string_view format, std::string_view separator,
                                    std::span<const int> positions);
    /// Where the character stands among those the font has been asked for, or -1.
    static int FindCharacterInfoIndex(char32_t character, const Font& font);
    /// Up to the first blank.
    static std::string FirstWord(std::string_view text);

    /// Dates are saved as plain text, in whole seconds.
    static void SetPrefDate(std::string_view key, DateTime date);
    /// The present moment when the key is missing or, with a warning, holds no date.
    static DateTime GetPrefDate(std::string_view key);
    /// Seconds; negative when the clock has been set back since.
    static double GetTimeSincePrefDate(std::string_view key);
    /// The same for dates that are saved scrambled.
    static void SetPrefDateAlt(std::string_view key, DateTime date);
    static DateTime GetPrefDateAlt(std::string_view key);
    /// Seconds from `from` to `to`.
    static double TimeBetween(DateTime from, DateTime to) { return to.SecondsSince(from); }

    /// The local date and time in the one date pattern, to whole seconds.
    static std::string NowString() { return DateTime::Now().ToString(); }
    /// "01:02:03". Whole days are dropped.
    static std::string FormatClock(int seconds);
    /// "000 012 500".
    static std::string FormatScore(std::int64_t score);
};
