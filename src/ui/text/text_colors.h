#pragma once

#include "platform/scripting.h"

class ColorHolder;
class TextMesh;

// Keeping the alpha lets a text change colour in the middle of a fade.

namespace TextMeshUtil {
void SetColorKeepAlpha(TextMesh& text, Color color);
}

namespace TextColorHelper {
void SetRgbKeepAlpha(TextMesh& text, const ColorHolder& holder);
}

/// Gives a text a shared colour when it starts.
class TextMeshColorAssigner : public Script {
public:
    static void SetTextMeshColor(TextMesh& text, const ColorHolder& holder);
    // These work on the material of the renderer beside `component`.
    static Color GetRendererColor(const Component& component);
    static void SetRendererColor(const Component& component, Color color);
    static void SetRendererColor(const Component& component, const ColorHolder& holder);
    static void SetRendererAlpha(const Component& component, float alpha);

    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    /// The one on the same object when unset.
    Ref<TextMesh> text;
    Shared<ColorHolder> color;
};
