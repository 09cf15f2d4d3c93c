/*
 * Copies colours from holders to texts and renderer materials, either whole or, for a text that
 * may be fading, without the alpha; the component makes one such copy in Start and does not follow
 * later changes of its holder.
 */
#include "ui/text/text_colors.h"

#include "platform/text/text_mesh.h"
#include "ui/color_holder.h"

VELTRANE_COMPONENT(TextMeshColorAssigner);

void TextMeshUtil::SetColorKeepAlpha(TextMesh& text, Color color) { text.SetColor(color.WithAlpha(text.GetColor().a)); }

void TextColorHelper::SetRgbKeepAlpha(TextMesh& text, const ColorHolder& holder) {
    TextMeshUtil::SetColorKeepAlpha(text, holder.color);
}

// Takes the holder's alpha as well, unlike SetRgbKeepAlpha.
void TextMeshColorAssigner::SetTextMeshColor(TextMesh& text, const ColorHolder& holder) { text.SetColor(holder.color); }

// Needs a renderer with a material beside the component, as do the setters below.
Color TextMeshColorAssigner::GetRendererColor(const Component& component) {
    return component.GetComponent<Renderer>()->GetMaterial()->GetColor();
}

void TextMeshColorAssigner::SetRendererColor(const Component& component, Color color) {
    component.GetComponent<Renderer>()->GetMaterial()->SetColor(color);
}

void TextMeshColorAssigner::SetRendererColor(const Component& component, const ColorHolder& holder) {
    SetRendererColor(component, holder.color);
}

void TextMeshColorAssigner::SetRendererAlpha(const Component& component, float alpha) {
    SetRendererColor(component, GetRendererColor(component).WithAlpha(alpha));
}

void TextMeshColorAssigner::Describe(Schema& schema) {
    schema.Field("text", text);
    schema.Field("color", color);
}

void TextMeshColorAssigner::Start() {
    if (!text) text = GetComponent<TextMesh>();
    // The text keeps the colour it has when either part is missing.
    if (!text || !color) return Debug::LogWarning("{} lacks a text or a colour to give it", GetPath());
    TextColorHelper::SetRgbKeepAlpha(*text, *color);
}
