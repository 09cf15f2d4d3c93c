#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A JSON value that keeps the order of members and tells integers, fractions and texts apart.
/// Reading never throws: the wrong kind of value has no members, no elements and no number.
class Json {
public:
    using Elements = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    static constexpr int maxDepth = 64;

    Json() = default;
    Json(bool flag) : value(flag) {}
    template <std::integral T>
    Json(T number) : value(static_cast<std::int64_t>(number)) {}
    /// Keeps 7 significant digits, so that 0.1f is written as 0.1.
    Json(float number);
    Json(double number) : value(number) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(const char* text) : value(std::string(text)) {}

    static Json MakeArray(Elements elements = {});
    static Json MakeObject(Members members = {});
    /// Nothing when the text is malformed or nested deeper than maxDepth. Of two members with one name the last wins.
    static std::optional<Json> Parse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsFraction() const { return std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Elements>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    /// An integer or a fraction.
    std::optional<double> AsNumber() const;
    const Elements& GetElements() const;
    const Members& GetMembers() const;
    /// Null when there is no such member.
    const Json* Find(std::string_view name) const;

    /// Replaces or appends a member. A value that is no object becomes an empty one first.
    Json& Set(std::string_view name, Json member);
    /// A value that is no array becomes an empty one first.
    Json& Append(Json element);

    /// A text as it stands, null as the empty text, anything else serialised.
    std::string ToText() const;
    /// Compact JSON.
    std::string Serialize() const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Elements, Members> value;
};
