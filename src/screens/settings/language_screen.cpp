/*
 * Matches a touched control to a language by name, sets that language and returns through the
 * curtain. The colours are set before opening and again after a touch, so the current language
 * stands out.
 */
#include "screens/settings/language_screen.h"

#include "foundation/localization/localization.h"
#include "platform/text/text_mesh.h"

VELTRANE_COMPONENT(LanguageScreen);

void LanguageEntry::Describe(Schema& schema) {
    schema.Field("text", text).Required();
    schema.Field("language", language);
}

void LanguageScreen::Describe(Schema& schema) {
    ReturnScreen::Describe(schema);
    schema.Field("selectedColour", selectedColour);
    schema.Field("normalColour", normalColour);
    schema.Field("entries", entries).Required();
}

void LanguageScreen::Open() {
    HighlightCurrentLanguage();
    ReturnScreen::Open();
}

void LanguageScreen::SelectByControl(const TouchControlBase& control) {
    const auto isTouched = [&](const LanguageEntry& entry) { return entry.text->GetName() == control.GetName(); };
    const auto touched = std::ranges::find_if(entries, isTouched);
    // A control that matches no entry leaves the language as it is, but the page is still left.
    if (touched != entries.end()) Localization::SetLanguage(touched->language);
    HighlightCurrentLanguage();
    CoverAndReturn();
}

void LanguageScreen::HighlightCurrentLanguage() {
    for (const LanguageEntry& entry : entries) {
        entry.text->SetColor(entry.language == Localization::GetLanguage() ? selectedColour : normalColour);
    }
}
