#pragma once

#include "foundation/localization/language.h"
#include "platform/scripting.h"

class Font;
class Material;
class TextMesh;

/// Fills a TextMesh from a text key, follows the language with text and font, and sizes the text to fill a box.
class LocalizedText : public Script {
public:
    /// Wakes before the screens that set its text.
    static constexpr int executionOrder = -50;

    /// A language has been applied to this text.
    Event<LocalizedText&> OnApplied;

    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

    const std::string& GetText() const;
    /// Fits the text only when there is a key; otherwise follow it with FitToBounds.
    void SetText(std::string text);
    TextMesh& GetTextMesh() const;
    /// Whether the key is in use and in no text table.
    bool HasUnknownKey() const;

    void ApplyLanguage(Language language);
    /// Reads the key again.
    virtual void Refresh();
    /// FitToBounds, for a text that has a key.
    virtual void Fit();
    /// Grows or shrinks the characters, up to the size limit, until the text touches the box.
    void FitToBounds();

    std::string key;
    /// Off when code sets the text.
    bool localized = true;
    /// The largest character size that fitting may choose.
    float sizeLimit = 1;
    /// Width and height in world units.
    Vector2 fitBox{2, 2};

protected:
    void Awake() override;
    void OnEnable() override;
    virtual void ApplyFont(Language language);
    /// Fits a text that now measures `size` in world units.
    void FitSize(Vector2 size);

    Language appliedLanguage = Language::None;

private:
    struct Look {
        /// Null for the built-in font.
        Shared<Font> font;
        /// Null for the font's own.
        Shared<Material> material;
        int fontSize = 0;
        float lineSpacing = 1;
        float characterSize = 1;
        float sizeLimit = 1;
    };

    void OnLocalizationLoaded();
    Look GetLookFor(Language language) const;

    Ref<TextMesh> textMesh;
    bool useRowMaterials = false;

    Look authored;
};

/// Keeps its font in every language.
class FixedFontText : public LocalizedText {
protected:
    void ApplyFont(Language) override {}
};

/// Keeps its font and its size in every language.
class FixedSizeText : public FixedFontText {
public:
    void Fit() override {}
};
