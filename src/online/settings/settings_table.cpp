/*
 * Turns the server's JSON texts into a list of defaults and a set of variants, and looks variants
 * up by name. A table gives its lists as a count and numbered members, and the counts are checked
 * before anything is replaced. New variants start as copies of the defaults, which their own texts
 * then change value by value.
 */
#include "online/settings/settings_table.h"

#include "online/server_json.h"
#include "online/server_protocol.h"

namespace {

/// Leaves `text` alone when there is no such member.
bool TakeText(const Json& object, std::string_view member, std::string& text) {
    const Json* value = object.Find(member);
    if (value) text = value->ToText();
    return value != nullptr;
}

// A missing count is not bad: it means that the table leaves that list as it is. Text that is no
// number becomes -1 and fails the range test, as 1001 does, while 0 and 1000 pass.
bool IsBadCount(const Json* count) {
    if (!count) return false;
    const int number = Text::ParseInt(count->ToText()).value_or(-1);
    return number < 0 || number > SettingsTable::maxCount;
}

/// The texts of the members PREFIX0, PREFIX1 and so on; empty for those that are missing.
List<std::string> ReadNumbered(const Json& object, const std::string& prefix, const Json& count) {
    // The count must have passed IsBadCount, since value() throws when there is no number.
    List<std::string> texts(Text::ParseInt(count.ToText()).value());
    for (int i = 0; i < texts.Count(); ++i) TakeText(object, prefix + std::to_string(i), texts[i]);
    return texts;
}

}  // namespace

bool SettingsVariant::ParseFromJson(std::string_view text) {
    const std::optional<Json> json = ServerJson::ParseObject(text, "a variant of the settings");
    if (!json) return false;
    TakeText(*json, SettingsMembers::variantName, name);
    TakeText(*json, SettingsMembers::caption, caption);
    // Driven by the values held, not by the members of the text, so a member with an unknown name
    // is ignored and a value without a member keeps its default.
    for (TypedValue& value : *values) {
        if (const Json* member = json->Find(value.name)) value.SetFromText(member->ToText());
    }
    return true;
}

bool SettingsTable::TryParse(std::string_view text) {
    const std::optional<Json> json = ServerJson::ParseObject(text, "the settings table");
    if (!json) return false;
    const Json* defaultCount = json->Find(SettingsMembers::defaultCount);
    const Json* variantCount = json->Find(SettingsMembers::variantCount);
    if (IsBadCount(defaultCount) || IsBadCount(variantCount)) {
        Debug::LogWarning("The settings table has a count that is no number from 0 to {}", maxCount);
        return false;
    }

    // The defaults go first, because ReplaceVariants copies them.
    if (defaultCount) ReplaceDefaults(ReadNumbered(*json, SettingsMembers::defaultValue, *defaultCount));
    if (variantCount) ReplaceVariants(ReadNumbered(*json, SettingsMembers::variantName, *variantCount));
    TakeText(*json, SettingsMembers::currentVariant, currentVariantName);
    // Read into two variables so that a missing group id does not keep the tag from being taken.
    const bool hasGroup = TakeText(*json, SettingsMembers::groupId, groupId);
    const bool hasTag = TakeText(*json, SettingsMembers::tag, tag);
    return hasGroup && hasTag;
}

void SettingsTable::ReplaceDefaults(const List<std::string>& texts) {
    // Emptied in place, so whoever shares the list of defaults sees the new values without asking
    // again.
    defaults->clear();
    for (const std::string& text : texts) defaults->emplace_back().ParseFromJson(text);
}

void SettingsTable::ReplaceVariants(const List<std::string>& names) {
    variants.clear();
    for (const std::string& name : names) {
        // A new object with its own list: changing this variant touches neither the defaults nor a
        // list still shared from the variant it replaces.
        SettingsVariant& variant = *variants.emplace_back(std::make_shared<SettingsVariant>());
        variant.name = name;
        variant.CopyValues(*defaults);
    }
}

int SettingsTable::IndexOfVariant(std::string_view name) const {
    const auto found = std::ranges::find(variants, name, &SettingsVariant::name);
    return found == variants.end() ? -1 : static_cast<int>(found - variants.begin());
}

Shared<List<TypedValue>> SettingsTable::GetValuesFor(std::string_view name) const {
    const int index = IndexOfVariant(name);
    return index < 0 ? defaults : variants[index]->values;
}
