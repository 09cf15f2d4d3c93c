/*
 * Fits text by its unrotated local size times a scale stored once on waking.
 */
#include "foundation/localization/text_fit.h"

#include "platform/text/text_mesh.h"

VELTRANE_COMPONENT(TextFit);

void TextFit::Awake() {
    LocalizedText::Awake();
    worldScale = GetTransform().GetLossyScale();
}

void TextFit::Refresh() {
    ApplyFont(appliedLanguage);
    LocalizedText::Refresh();
}

void TextFit::Fit() {
    if (key.empty()) return;
    const Vector3 size = GetTextMesh().GetLocalBounds().GetSize();
    // Mirrored parents scale negatively; the absolute value keeps sizes positive: 3 at -2 gives 6.
    FitSize({size.x * std::abs(worldScale.x), size.y * std::abs(worldScale.y)});
}
