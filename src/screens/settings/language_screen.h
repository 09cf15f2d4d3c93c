#pragma once

#include "foundation/localization/language.h"
#include "screens/settings/return_screen.h"

class TextMesh;

struct LanguageEntry {
    void Describe(Schema& schema);

    /// Its object is named as the button that chooses the language.
    Ref<TextMesh> text;
    Language language = Language::English;
};

/// Lists the languages. Any click leads back to the settings.
class LanguageScreen : public ReturnScreen {
public:
    void Describe(Schema& schema) override;
    void Open() override;
    void SelectByControl(const TouchControlBase& control);

protected:
    void OnClick(TouchControlBase& control, int, Ref<Camera>) override { SelectByControl(control); }

private:
    void HighlightCurrentLanguage();

    Color selectedColour, normalColour;
    List<LanguageEntry> entries;
};
