#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A reading of a wall clock, without a time zone. The default is the first moment of the year 1.
/// Arithmetic stops at the ends of the years 1 to 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Local time, from the engine's Clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(double seconds);
    /// After a reading in UTC, where it says so: "2031-04-09 17:05:00Z".
    static constexpr char utcMark = 'Z';

    /// Reads what ToString writes; a `T` may stand for the blank, the time may be left out, and a time may be followed
    /// by utcMark, which changes nothing in the reading.
    static std::optional<DateTime> Parse(std::string_view text);
    /// A moment saved as ToUtcText writes it, in UTC; one without utcMark, as earlier versions saved them, is local
    /// time and is read in the present zone, as they read it.
    static std::optional<DateTime> ParseSavedMoment(std::string_view text);

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetDayOfYear() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    /// Midnight of the same day.
    DateTime GetDate() const;
    double ToUnixSeconds() const;
    /// "2031-04-09 17:05:00", in whole seconds.
    std::string ToString() const;
    /// ToString with utcMark: for a moment in UTC.
    std::string ToUtcText() const { return ToString() + utcMark; }

    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    /// Negative when `earlier` is in fact later.
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t microseconds = 0;
};
