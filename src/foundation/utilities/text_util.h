#pragma once

#include "platform/core/date_time.h"

class TextUtil {
public:
    TextUtil() = delete;

    /// Dates are saved as plain text, in whole seconds.
    static void SetPrefDate(std::string_view key, DateTime date);
    /// The present moment when the key is missing or, with a warning, holds no date.
    static DateTime GetPrefDate(std::string_view key);
    /// Seconds; negative when the clock has been set back since.
    static double GetTimeSincePrefDate(std::string_view key);
};
