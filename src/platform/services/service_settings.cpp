/*
 * Looks a setting up in the environment first and then in a YAML file of the content folder. Both
 * reading and overriding build the variable's name with the same helper, so an override is found
 * by the next lookup.
 */
#include "platform/services/service_settings.h"

#include <cstdlib>

#include "platform/assets/resources.h"
#include "platform/core/text.h"

namespace {

// Puts an underscore before each capital, then raises the whole: "testPlayers" becomes
// "veltrane_test_Players" and then VELTRANE_TEST_PLAYERS.
std::string GetVariableName(std::string_view name) {
    std::string words = "veltrane_";
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z') words += '_';
        words += letter;
    }
    return Text::ToUpper(words);
}

ContentNode ReadFile() {
    constexpr std::string_view path = "data/services.yaml";
    const auto file = Resources::FindFile(path);
    if (!file) throw ContentError(Text::Format("{}: the file is missing", path));
    return ContentNode::ParseFile(*file);
}

}  // namespace

std::string ServiceSettings::Get(std::string_view name) {
    if (const char* overridden = std::getenv(GetVariableName(name).c_str())) return overridden;
    // Parsed at the first lookup without an override and kept from then on, so later edits to the
    // file go unseen. If reading throws, the next such lookup tries again.
    static const ContentNode settings = ReadFile();
    return settings.Require(name).AsText();
}

bool ServiceSettings::IsOverridden(std::string_view name) { return std::getenv(GetVariableName(name).c_str()); }

void ServiceSettings::Override(std::string_view name, const std::string& value) {
    setenv(GetVariableName(name).c_str(), value.c_str(), 1);
}
