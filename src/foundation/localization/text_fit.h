#pragma once

#include "foundation/localization/localized_text.h"

/// A localised text under parents that turn or scale. It is measured upright, at the world scale that it woke with.
class TextFit : public LocalizedText {
public:
    /// Starts again from the language's font and size.
    void Refresh() override;
    void Fit() override;

protected:
    void Awake() override;

private:
    Vector3 worldScale = Vector3::one;
};
