#pragma once

/// The numbers are saved, and give the order of the columns in the text tables.
enum class Language {
    None = 0,
    English,
    French,
    Italian,
    German,
    Spanish,
    Portuguese,
    Polish,
    Russian,
    Japanese,
    Chinese,
    Korean,
    Vietnamese,
    Indonesian,
    Turkish
};

inline constexpr int languageCount = static_cast<int>(Language::Turkish);

/// The language so many places on or back, wrapping round.
constexpr Language StepLanguage(Language language, int steps) {
    const int index = (static_cast<int>(language) - 1 + steps % languageCount + languageCount) % languageCount;
    return static_cast<Language>(index + 1);
}
