#pragma once

#include <filesystem>

#include "platform/core/date_time.h"
#include "platform/core/list.h"

class TextUtil {
public:
    TextUtil() = delete;

    /// Empty, with an error logged, when the file cannot be read.
    static std::string ReadFileBytes(const std::filesystem::path& file);
    /// These replace the file, and throw std::runtime_error when they cannot. Every line ends with a line feed.
    static void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);
    static void WriteAllLines(const std::filesystem::path& file, const List<std::string>& lines);

    /// Dates are saved as plain text, in whole seconds.
    static void SetPrefDate(std::string_view key, DateTime date);
    /// The present moment when the key is missing or, with a warning, holds no date.
    static DateTime GetPrefDate(std::string_view key);
    /// Seconds; negative when the clock has been set back since.
    static double GetTimeSincePrefDate(std::string_view key);
    /// The same for dates that are saved scrambled.
    static void SetPrefDateAlt(std::string_view key, DateTime date);
    static DateTime GetPrefDateAlt(std::string_view key);

    /// The local date and time in the one date pattern, to whole seconds.
    static std::string NowString() { return DateTime::Now().ToString(); }
    /// "01:02:03". Whole days are dropped.
    static std::string FormatClock(int seconds);
    /// "000 012 500".
    static std::string FormatScore(std::int64_t score);
};
