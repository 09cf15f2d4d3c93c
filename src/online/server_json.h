#pragma once

#include "platform/core/json.h"
#include "platform/core/list.h"
#include "platform/core/ordered_map.h"

/// The server's habit of nesting JSON as text inside JSON.
namespace ServerJson {

using TextTable = OrderedMap<std::string, std::string>;

Json ToArray(const List<std::string>& texts);
Json ToObject(const TextTable& table);
inline std::string Encode(const List<std::string>& texts) { return ToArray(texts).Serialize(); }

/// Nothing, with a warning that names `subject`, when the text is anything else. The text is never logged.
std::optional<Json> ParseArray(std::string_view text, std::string_view subject);
std::optional<Json> ParseObject(std::string_view text, std::string_view subject);

/// Empty when there is no such member.
std::string GetText(const Json& object, std::string_view member);

}  // namespace ServerJson
