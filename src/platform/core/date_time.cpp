/*
 * Keeps a date and time as one count of microseconds from the start of the year 1, and converts it
 * to and from calendar fields and text. The constructor and Parse share one check of the fields,
 * and AddSeconds clamps its sum, so these counts stay from 0 to lastMoment. The getters' divisions
 * and the subtraction in SecondsSince rely on that range.
 */
#include "platform/core/date_time.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/text.h"

namespace chrono = std::chrono;

namespace {

constexpr std::int64_t perSecond = 1'000'000;
constexpr std::int64_t perMinute = 60 * perSecond;
constexpr std::int64_t perHour = 60 * perMinute;
constexpr std::int64_t perDay = 24 * perHour;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t CountMicroseconds(chrono::sys_days date) { return (date - firstDay).count() * perDay; }
// The last microsecond of the year 9999, about 3.2e17, which leaves room in 64 bits to add or
// subtract several such counts.
constexpr std::int64_t lastMoment = CountMicroseconds(chrono::year(10000) / 1 / 1) - 1;

// The division rounds down because the count is not negative: 30 hours give 1 day, so 2 January of
// the year 1.
chrono::year_month_day ToCalendar(std::int64_t microseconds) { return firstDay + chrono::days(microseconds / perDay); }

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges come first, since chrono's month and day hold a small unsigned number in which
    // 257 need not stay 257. After them ok() refuses days such as 30 February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
           within(minute, 0, 59) && within(second, 0, 59) && (chrono::year(year) / month / day).ok();
}

bool HasDateShape(std::string_view text) {
    constexpr std::string_view shape = "####-##-## ##:##:##";
    const auto fits = [](char actual, char wanted) {
        return wanted == '#' ? actual >= '0' && actual <= '9' : actual == wanted || (wanted == ' ' && actual == 'T');
    };
    // Texts of different lengths are unequal, so a match also fixes where each field starts.
    return std::ranges::equal(text, shape, fits);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) throw std::out_of_range("there is no such date or time");
    microseconds =
        CountMicroseconds(chrono::year(year) / month / day) + hour * perHour + minute * perMinute + second * perSecond;
}

DateTime DateTime::Now() { return Clock::Get().GetLocalTime(); }
DateTime DateTime::UtcNow() { return Clock::Get().GetUtcTime(); }
DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime(1970, 1, 1).AddSeconds(seconds); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string full = Text::Trim(text);
    // The mark is dropped only after a time: "2031-04-09Z" keeps it and then fails the shape test.
    if (full.ends_with(utcMark) && Text::Contains(full, ":")) full.pop_back();
    if (!Text::Contains(full, ":")) full += " 00:00:00";
    if (!HasDateShape(full)) return std::nullopt;

    // The shape test has left nothing but digits here, so stoi cannot throw.
    const auto field = [&](std::size_t start, std::size_t digits = 2) { return std::stoi(full.substr(start, digits)); };
    const int year = field(0, 4), month = field(5), day = field(8);
    const int hour = field(11), minute = field(14), second = field(17);
    // Tested before the constructor, so that 2031-02-30 gives no value instead of an exception.
    if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseSavedMoment(std::string_view text) {
    const std::optional<DateTime> date = Parse(text);
    if (!date || Text::Trim(text).ends_with(utcMark)) return date;
    // Adds the present offset from local time to UTC: two hours ahead of UTC it is -7200 seconds,
    // and 17:05 becomes 15:05.
    return date->AddSeconds(UtcNow().SecondsSince(Now()));
}

int DateTime::GetYear() const { return static_cast<int>(ToCalendar(microseconds).year()); }
int DateTime::GetMonth() const { return static_cast<int>(unsigned(ToCalendar(microseconds).month())); }
int DateTime::GetDay() const { return static_cast<int>(unsigned(ToCalendar(microseconds).day())); }
int DateTime::GetHour() const { return static_cast<int>(microseconds / perHour % 24); }
int DateTime::GetMinute() const { return static_cast<int>(microseconds / perMinute % 60); }
int DateTime::GetSecond() const { return static_cast<int>(microseconds / perSecond % 60); }

int DateTime::GetDayOfYear() const {
    // Whole days since 1 January, counted from 1: 1 February gives 32.
    return 1 + static_cast<int>((microseconds - DateTime(GetYear(), 1, 1).microseconds) / perDay);
}

DateTime DateTime::GetDate() const { return {GetYear(), GetMonth(), GetDay()}; }

double DateTime::ToUnixSeconds() const { return SecondsSince(DateTime(1970, 1, 1)); }

std::string DateTime::ToString() const {
    return Text::Format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", GetYear(), GetMonth(), GetDay(), GetHour(), GetMinute(),
                        GetSecond());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // A NaN would pass through the clamp, and llround has no defined result for it.
    if (std::isnan(seconds)) return *this;
    constexpr double longestStep = 2.0 * lastMoment;
    // Clamped before rounding, so that infinite or huge steps fit the integer. Twice the whole
    // range still reaches either end from anywhere, and the sum below cannot overflow.
    const std::int64_t step = std::llround(std::clamp(seconds * perSecond, -longestStep, longestStep));
    DateTime sum;
    sum.microseconds = std::clamp<std::int64_t>(microseconds + step, 0, lastMoment);
    return sum;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(microseconds - earlier.microseconds) / perSecond;
}
