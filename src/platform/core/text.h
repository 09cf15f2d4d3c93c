#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/list.h"

/// Texts are UTF-8 in std::string. Nothing here depends on the locale.
namespace Text {

/// One value for Format. It only borrows a text.
struct Argument {
    Argument(std::string_view text) : value(text) {}
    Argument(const std::string& text) : value(std::string_view(text)) {}
    Argument(const char* text) : value(std::string_view(text)) {}
    Argument(char character) : value(character) {}
    Argument(bool flag) : value(flag) {}
    Argument(float number) : value(number) {}
    Argument(double number) : value(number) {}
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> Argument(T number) : value(static_cast<std::int64_t>(number)) {}

    std::variant<std::string_view, char, bool, std::int64_t, float, double> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<Argument> arguments);

/// Fills `{}` or `{0}` placeholders, with the usual options such as `{:02}` and `{0:.2f}`. A bare float reads as
/// FromFloat writes it. A malformed pattern is logged and comes back unfilled.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {Argument(arguments)...});
}

/// At most 7 significant digits and no trailing zeros: "0.1", "100", "1E+10".
std::string FromFloat(float value);
/// At least `digits` digits after any sign: ZeroPadded(-7, 3) is "-007".
std::string ZeroPadded(std::int64_t value, int digits);

/// A sign and outer blanks are allowed; anything else, or an overflow, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than separators.
List<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
/// Covers the Latin, Greek and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// These count characters, not bytes. Invalid input reads as the replacement character.

int Length(std::string_view text);
/// Clamped to the text; a negative count takes the rest.
std::string Substring(std::string_view text, int start, int count = -1);
std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace Text
