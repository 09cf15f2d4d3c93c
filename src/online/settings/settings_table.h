#pragma once

#include "platform/scripting.h"
#include "progression/typed_value.h"

/// The table's defaults, with some of them changed.
struct SettingsVariant {
    void CopyValues(const List<TypedValue>& source) { *values = source; }
    /// Changes only values that the variant has already. False, and no change, when the text is no JSON object.
    bool ParseFromJson(std::string_view text);

    Shared<List<TypedValue>> values = std::make_shared<List<TypedValue>>();
    std::string name;
    std::string caption;
};

/// The settings as the server describes them; docs/server.md has the form.
struct SettingsTable {
    static constexpr int maxCount = 1000;

    /// False unless the text has a group id and a tag, though what it does have is taken all the same.
    /// A text that is no JSON object or has a bad count changes nothing.
    bool TryParse(std::string_view text);
    /// The first of that name, or -1.
    int IndexOfVariant(std::string_view name) const;
    /// The defaults when no variant has that name.
    Shared<List<TypedValue>> GetValuesFor(std::string_view name) const;

    List<Shared<SettingsVariant>> variants;
    Shared<List<TypedValue>> defaults = std::make_shared<List<TypedValue>>();
    std::string groupId;
    std::string tag;
    /// The one that the server assigns.
    std::string currentVariantName;

private:
    void ReplaceDefaults(const List<std::string>& texts);
    void ReplaceVariants(const List<std::string>& names);
};
