#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The fields of a POST, in the order added.
class WWWForm {
public:
    using Field = std::pair<std::string, std::string>;

    /// Reads what Encode writes.
    static WWWForm Parse(std::string_view encoded);

    void AddField(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    void AddField(std::string name, int value) { AddField(std::move(name), std::to_string(value)); }

    const std::vector<Field>& GetFields() const { return fields; }
    /// The first field of that name.
    std::optional<std::string> Find(std::string_view name) const;
    /// As application/x-www-form-urlencoded.
    std::string Encode() const;

private:
    std::vector<Field> fields;
};

namespace Url {

/// Percent-encodes all but letters, digits and `-._~`.
std::string Escape(std::string_view text);
/// Also reads `+` as a blank. A malformed escape stays as it is.
std::string Unescape(std::string_view text);

}  // namespace Url
