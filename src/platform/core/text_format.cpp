#include <charconv>
#include <cmath>

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/core/debug.h"
#include "platform/core/text.h"

namespace {

/// A float that reads as Text::FromFloat writes it, unless its placeholder has options.
struct ShortFloat {
    float value;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Text::Trim(text);
    const char* const begin = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-"));
    const char* const end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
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
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& error) {
        Debug::LogError("The pattern \"{}\" cannot be filled: {}", pattern, error.what());
        return std::string(pattern);
    }
}

std::string Text::FromFloat(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string Text::ZeroPadded(std::int64_t value, int digits) {
    return fmt::format("{:0{}}", value, std::max(digits, 1) + (value < 0));
}

std::optional<int> Text::ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> Text::ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> Text::ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> Text::ParseDouble(std::string_view text) { return ParseNumber<double>(text); }
