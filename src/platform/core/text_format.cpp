/*
 * Fills patterns through fmt, writes numbers and reads them with std::from_chars. FormatList wraps
 * each float so that a bare placeholder prints it as FromFloat does, checks the pattern for
 * oversized fields, and only then hands it to fmt. A pattern that fails at either point is logged
 * and returned as it stands. Logging calls Excerpt, which itself uses Format for a long text, so
 * the pattern in Excerpt must stay valid or a failure would lead back into itself.
 */
#include <charconv>
#include <cmath>

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/core/debug.h"
#include "platform/core/excerpt.h"
#include "platform/core/text.h"

namespace {

/// A float that reads as Text::FromFloat writes it, unless its placeholder has options.
struct ShortFloat {
    float value;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Text::Trim(text);
    // from_chars takes a minus but no plus, so one plus is skipped here. In "+-5" it stays, which
    // makes the parse fail instead of giving -5.
    const char* const begin = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-"));
    const char* const end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole trimmed text must be used up, so "12a" gives nothing, as does an empty text.
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Widths and precisions above this would only fill memory: a pattern of {0:>1500000000} asks for gigabytes.
constexpr std::size_t largestFieldSize = 256;

/// Why fmt must not be given the pattern, or nothing. Each number in an option is a width, a precision or a fill.
std::optional<std::string> FindOversizedField(std::string_view pattern) {
    for (std::size_t at = pattern.find('{'); at != std::string_view::npos; at = pattern.find('{', at + 1)) {
        if (pattern.substr(at, 2) == "{{") {
            ++at;
            continue;
        }
        const std::size_t end = pattern.find_first_of("{}", at + 1);
        // Only a colon before the next brace belongs to this field. Without one there are no
        // options to check, and an unclosed field is left for fmt to report.
        const std::size_t colon = pattern.substr(0, end).find(':', at);
        if (end == std::string_view::npos || colon == std::string_view::npos) continue;
        if (pattern[end] == '{') return "a width or precision cannot come from an argument";
        for (std::size_t digit = colon; digit < end; ++digit) {
            const std::size_t digits = pattern.find_first_not_of("0123456789", digit) - digit;
            // At most 18 digits are parsed, which fit a long long; a longer run counts as too
            // large whatever its value. Without digits `size` is empty, so the test of `digits`
            // must come before it is read.
            const auto size = ParseNumber<long long>(pattern.substr(digit, std::min<std::size_t>(digits, 18)));
            if (digits > 0 && (digits > 18 || *size > static_cast<long long>(largestFieldSize)))
                return Text::Format("a width or precision above {} is too large", largestFieldSize);
            digit += digits;
        }
    }
    return std::nullopt;
}

void LogUnfilled(std::string_view pattern, std::string_view problem) {
    Debug::LogError("The pattern \"{}\" cannot be filled: {}", Text::Excerpt(pattern), problem);
}

}  // namespace

template <>
struct fmt::formatter<ShortFloat> : fmt::formatter<float> {
    auto parse(format_parse_context& context) {
        hasOptions = context.begin() != context.end() && *context.begin() != '}';
        return formatter<float>::parse(context);
    }

    auto format(ShortFloat number, format_context& context) const {
        return hasOptions ? formatter<float>::format(number.value, context)
                          : format_to(context.out(), "{}", Text::FromFloat(number.value));
    }

    bool hasOptions = false;
};

std::string Text::FormatList(std::string_view pattern, std::initializer_list<Argument> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const Argument& argument : arguments) {
        if (const float* number = std::get_if<float>(&argument.value)) {
            store.push_back(ShortFloat{*number});
        } else {
            std::visit([&](auto value) { store.push_back(value); }, argument.value);
        }
    }
    if (const std::optional<std::string> problem = FindOversizedField(pattern)) {
        LogUnfilled(pattern, *problem);
        return std::string(pattern);
    }
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& error) {
        LogUnfilled(pattern, error.what());
        return std::string(pattern);
    }
}

std::string Text::Excerpt(std::string_view text) {
    if (text.size() <= excerptBytes) return Escaped(text);
    constexpr std::size_t longestCharacter = 4;
    // text[cut] is the first byte left out. While it is a continuation byte the cut falls inside a
    // character: after two bytes of a three-byte one, it steps back by two.
    std::size_t cut = excerptBytes;
    // Back to the start of a character, unless the bytes are no UTF-8 at all.
    while (cut > excerptBytes - longestCharacter && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return Text::Format("{}... ({} bytes)", Escaped(text.substr(0, cut)), text.size());
}

// Negative zero equals 0 too, so it gives "0" rather than "-0".
std::string Text::FromFloat(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string Text::ZeroPadded(std::int64_t value, int digits) {
    // The width includes the sign, hence one more for a negative number: -7 with 3 digits gets
    // width 4.
    return fmt::format("{:0{}}", value, std::max(digits, 1) + (value < 0));
}

std::optional<int> Text::ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> Text::ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> Text::ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> Text::ParseDouble(std::string_view text) { return ParseNumber<double>(text); }
