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

    // Nothing here is inline, because the variant's code would slow the compiling of every file.
    Json();
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    Json(bool flag);
    Json(std::int64_t number);
    template <std::integral T>
    Json(T number) : Json(static_cast<std::int64_t>(number)) {}
    /// Keeps 7 significant digits, so that 0.1f is written as 0.1.
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(const char* text);

    static Json MakeArray(Elements elements = {});
    static Json MakeObject(Members members = {});
    /// Nothing when the text is malformed or nested deeper than maxDepth. Of two members with one name the last wins.
    static std::optional<Json> Parse(std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsFraction() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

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
