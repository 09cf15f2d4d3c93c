/*
 * Wraps the Json class for the server's replies and requests, turning unreadable text into a
 * logged warning and an empty result.
 */
#include "online/server_json.h"

#include "platform/core/debug.h"

namespace ServerJson {

namespace {

// The member pointer chooses the accepted kind, so a text that parses but holds the other kind
// fails like a broken one.
std::optional<Json> ParseAs(bool (Json::*isExpected)() const, std::string_view text, std::string_view subject) {
    std::optional<Json> json = Json::Parse(text);
    if (json && ((*json).*isExpected)()) return json;
    Debug::LogWarning("Cannot read {} ({} bytes)", subject, text.size());
    return std::nullopt;
}

}  // namespace

Json ToArray(const List<std::string>& texts) { return Json::MakeArray({texts.begin(), texts.end()}); }

Json ToObject(const TextTable& table) { return Json::MakeObject({table.begin(), table.end()}); }

std::optional<Json> ParseArray(std::string_view text, std::string_view subject) {
    return ParseAs(&Json::IsArray, text, subject);
}

std::optional<Json> ParseObject(std::string_view text, std::string_view subject) {
    return ParseAs(&Json::IsObject, text, subject);
}

std::string GetText(const Json& object, std::string_view member) {
    const Json* value = object.Find(member);
    // A missing member and an empty text look the same to the caller.
    return value ? value->ToText() : "";
}

}  // namespace ServerJson
