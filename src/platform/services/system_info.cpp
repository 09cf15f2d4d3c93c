/*
 * Parses locale names into a language and a country, and holds the one device description that the
 * getters of the header read. A change made through the editable reference therefore shows in
 * every later getter call.
 */
#include "platform/services/system_info.h"

#include <map>

namespace {

SystemLanguage LanguageOf(std::string_view code) {
    using enum SystemLanguage;
    // Norwegian has two codes, "nb" and "nn". A code that is not listed gives Unknown, not
    // English.
    static const std::map<std::string_view, SystemLanguage> languages = {
        {"ar", Arabic},     {"cs", Czech},     {"da", Danish},   {"de", German},     {"el", Greek},
        {"en", English},    {"es", Spanish},   {"fi", Finnish},  {"fr", French},     {"hu", Hungarian},
        {"id", Indonesian}, {"it", Italian},   {"ja", Japanese}, {"ko", Korean},     {"nb", Norwegian},
        {"nl", Dutch},      {"nn", Norwegian}, {"pl", Polish},   {"pt", Portuguese}, {"ro", Romanian},
        {"ru", Russian},    {"sv", Swedish},   {"th", Thai},     {"tr", Turkish},    {"uk", Ukrainian},
        {"vi", Vietnamese}, {"zh", Chinese}};
    const auto found = languages.find(code);
    return found == languages.end() ? Unknown : found->second;
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // Cuts the encoding and the modifier: "zh_HK.UTF-8" becomes "zh_HK". Without either,
    // find_first_of gives npos and the whole name stays.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find('_');
    const std::string_view country = separator == std::string_view::npos ? "" : name.substr(separator + 1);

    // Only the length of the country is checked. "C" has no separator, so it gives Unknown and an
    // empty country.
    Locale locale{LanguageOf(name.substr(0, separator)), std::string(country.size() == 2 ? country : "")};
    // Only the country tells the scripts apart here: "zh_TW" becomes ChineseTraditional, while
    // "zh_CN" and a bare "zh" stay Chinese.
    if (locale.language == SystemLanguage::Chinese && (country == "TW" || country == "HK" || country == "MO")) {
        locale.language = SystemLanguage::ChineseTraditional;
    }
    return locale;
}

DeviceDescription& SystemInfo::Edit() {
    static DeviceDescription description;
    return description;
}
