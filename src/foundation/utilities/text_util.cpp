#include "foundation/utilities/text_util.h"

#include "foundation/prefs_store.h"
#include "platform/core/debug.h"

void TextUtil::SetPrefDate(std::string_view key, DateTime date) { PrefsStore::SetString(key, date.ToString()); }

DateTime TextUtil::GetPrefDate(std::string_view key) {
    if (!PrefsStore::HasKey(key)) return DateTime::Now();
    const std::string text = PrefsStore::GetString(key);
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) Debug::LogWarning("The saved value {} is no date: {}", key, text);
    return date.value_or(DateTime::Now());
}

double TextUtil::GetTimeSincePrefDate(std::string_view key) {
    const DateTime saved = GetPrefDate(key);
    return DateTime::Now().SecondsSince(saved);
}
