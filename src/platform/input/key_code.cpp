/*
 * Turns a key's name in content into its KeyCode. The named keys are tried first, and any other
 * single character becomes its own code.
 */
#include "platform/input/key_code.h"

#include "platform/assets/content_node.h"
#include "platform/core/text.h"

void ReadValue(const ContentNode& node, KeyCode& key) {
    static constexpr std::pair<std::string_view, KeyCode> names[] = {
        {"none", KeyCode::None},           {"backspace", KeyCode::Backspace},   {"tab", KeyCode::Tab},
        {"return", KeyCode::Return},       {"escape", KeyCode::Escape},         {"space", KeyCode::Space},
        {"delete", KeyCode::Delete},       {"uparrow", KeyCode::UpArrow},       {"downarrow", KeyCode::DownArrow},
        {"leftarrow", KeyCode::LeftArrow}, {"rightarrow", KeyCode::RightArrow},
    };
    const std::string text = Text::ToLower(node.AsText());
    for (const auto& [name, code] : names) {
        if (name != text) continue;
        key = code;
        return;
    }
    // Empty text and characters of several bytes end up here too, as their size is not 1.
    if (text.size() != 1) node.Fail("there is no key '" + node.AsText() + "'");
    // Lower-casing has already made "A" and "a" alike, so both give KeyCode::A.
    key = static_cast<KeyCode>(text[0]);
}
