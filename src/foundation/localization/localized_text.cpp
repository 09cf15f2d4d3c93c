/*
 * Keeps a text mesh in the current language, with a font that can show it and a size that fits its
 * box. Awake records the authored look; OnEnable subscribes to Localization and applies the
 * language at once if it exists. ApplyLanguage then sets the font, the text and the size in that
 * order, because the fit measures the bounds that the first two produce. The authored look stays
 * the base for each later change.
 */
#include "foundation/localization/localized_text.h"

#include "foundation/localization/localization.h"
#include "platform/graphics/gizmos.h"
#include "platform/text/text_mesh.h"

VELTRANE_COMPONENT(LocalizedText);
VELTRANE_COMPONENT(FixedFontText);
VELTRANE_COMPONENT(FixedSizeText);

namespace {

// Relies on the order of the Language enum: the range covers Russian, Japanese, Chinese, Korean
// and Vietnamese. A language inserted between them would be included too.
bool NeedsOwnFont(Language language) {
    return (language >= Language::Russian && language <= Language::Vietnamese) || language == Language::Turkish;
}

void DrawAnchoredBox(const TextMesh& text, Vector2 size, Color color) {
    // Anchors are numbered row by row, three to a row. Anchor 0 gives column 0 and row 0, so the
    // box's centre lies half a width right of the position and half a height below it; anchor 4
    // gives no offset.
    const int column = static_cast<int>(text.anchor) % 3;
    const int row = static_cast<int>(text.anchor) / 3;
    const Vector3 offset{size.x * static_cast<float>(1 - column) / 2, size.y * static_cast<float>(row - 1) / 2, 0};
    Gizmos::color = color;
    Gizmos::DrawWireCube(text.GetTransform().GetPosition() + offset, {size.x, size.y, 0});
}

}  // namespace

void LocalizedText::Describe(Schema& schema) {
    schema.Field("textMesh", textMesh);
    schema.Field("key", key);
    schema.Field("sizeLimit", sizeLimit);
    schema.Field("fitBox", fitBox);
    schema.Field("localized", localized);
    schema.Field("useRowMaterials", useRowMaterials);
}

void LocalizedText::Awake() {
    const TextMesh& text = GetTextMesh();
    authored = {.font = text.GetFont(),
                .material = text.HasMaterial() ? text.GetSharedMaterial() : nullptr,
                .fontSize = text.fontSize,
                .lineSpacing = text.lineSpacing,
                .characterSize = text.characterSize,
                .sizeLimit = sizeLimit};
}

void LocalizedText::OnEnable() {
    Localization::OnLoaded.AddWhileEnabled(this, &LocalizedText::OnLocalizationLoaded);
    Localization::OnTextChanged.AddWhileEnabled(this, &LocalizedText::ApplyLanguage);
    // OnLoaded may have been raised before this text was enabled, so it does not wait for the
    // event.
    if (Localization::Exists()) OnLocalizationLoaded();
}

void LocalizedText::OnLocalizationLoaded() { ApplyLanguage(Localization::GetLanguage()); }

TextMesh& LocalizedText::GetTextMesh() const { return textMesh ? *textMesh : *GetComponent<TextMesh>(); }

const std::string& LocalizedText::GetText() const { return GetTextMesh().GetText(); }

void LocalizedText::SetText(std::string text) {
    GetTextMesh().SetText(std::move(text));
    Fit();
}

bool LocalizedText::HasUnknownKey() const { return localized && !key.empty() && !Localization::HasKey(key); }

void LocalizedText::ApplyLanguage(Language language) {
    // Enabling a text again in the same language changes nothing, so its font and size are not set
    // anew.
    if (std::exchange(appliedLanguage, language) == language) return;
    ApplyFont(language);
    if (!GetGameObject().IsActiveInHierarchy()) return;
    Refresh();
    OnApplied.Raise(*this);
}

void LocalizedText::ApplyFont(Language language) {
    // A text that has not woken is still as it was authored.
    if (!authored.font) return;
    // The other languages get the authored look back, which undoes a font set for an earlier
    // language.
    const Look look = NeedsOwnFont(language) ? GetLookFor(language) : authored;
    TextMesh& text = GetTextMesh();
    text.SetFont(look.font);
    text.SetSharedMaterial(look.material);
    text.fontSize = look.fontSize;
    text.lineSpacing = look.lineSpacing;
    text.characterSize = look.characterSize;
    sizeLimit = look.sizeLimit;
}

LocalizedText::Look LocalizedText::GetLookFor(Language language) const {
    const Localization& localization = Localization::GetInstance();
    // This throws when the language has no font row, so each language that NeedsOwnFont accepts
    // must have one.
    const LanguageFontRow& row = localization.GetFontRow(language);
    // Factors multiply the authored values, not the current ones, so repeated language changes do
    // not add up. A factor of 1.5 on an authored characterSize of 0.1 gives 0.15 each time.
    Look look{.fontSize = row.fontSize != 0 ? row.fontSize : authored.fontSize,
              .lineSpacing = row.lineSpacing * authored.lineSpacing,
              .characterSize = row.characterSizeFactor * authored.characterSize,
              .sizeLimit = row.sizeLimitFactor * authored.sizeLimit};
    const bool isFirst = authored.font == localization.GetFirstReferenceFont();
    if (isFirst || authored.font == localization.GetSecondReferenceFont()) {
        look.font = isFirst ? row.firstFont : row.secondFont;
    }
    if (look.font && useRowMaterials) look.material = isFirst ? row.firstMaterial : row.secondMaterial;
    return look;
}

void LocalizedText::Refresh() {
    // A text that is not localized keeps its words, but is still fitted if it has a key.
    if (localized) GetTextMesh().SetText(Localization::Get(key));
    Fit();
}

void LocalizedText::Fit() {
    if (!key.empty()) FitToBounds();
}

void LocalizedText::FitToBounds() { FitSize(GetTextMesh().GetBounds().GetSize().XY()); }

void LocalizedText::FitSize(Vector2 size) {
    // An empty text can have no extent, and the divisions below need sizes above 0.
    if (size.x <= 0 || size.y <= 0) return;
    TextMesh& text = GetTextMesh();
    // The tighter side decides: 8 by 2 in a box of 4 by 2 gives ratios of 0.5 and 1, so a
    // characterSize of 0.1 becomes 0.05. Small texts grow as well, up to sizeLimit: 2 by 1 would
    // double to 0.2, but a limit of 0.15 holds it there.
    text.characterSize = std::min(text.characterSize * std::min(fitBox.x / size.x, fitBox.y / size.y), sizeLimit);
}

// Blue shows the text's present bounds and red the box it has to fit.
void LocalizedText::OnDrawGizmos() {
    DrawAnchoredBox(GetTextMesh(), GetTextMesh().GetBounds().GetSize().XY(), Color::blue);
    DrawAnchoredBox(GetTextMesh(), fitBox, Color::red);
}
