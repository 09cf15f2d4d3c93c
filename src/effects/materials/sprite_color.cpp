/*
 * Sets colours on sprites and on renderers' materials, either directly or from a holder, whose
 * forms read its colour and pass it on. SpriteColorFromHolder applies the keep-alpha form once, in
 * Start.
 */
#include "effects/materials/sprite_color.h"

#include "platform/graphics/sprite.h"
#include "ui/color_holder.h"

VELTRANE_COMPONENT(SpriteColorFromHolder);

void SpriteColor::SetKeepAlpha(SpriteRenderer& sprite, Color color) {
    // The alpha in `color` is ignored; the sprite's alpha at the time of the call is used.
    sprite.SetColor(color.WithAlpha(sprite.GetColor().a));
}

void SpriteColor::SetKeepAlphaFrom(SpriteRenderer& sprite, const ColorHolder& holder) {
    SetKeepAlpha(sprite, holder.color);
}

void SpriteColor::SetFrom(SpriteRenderer& sprite, const ColorHolder& holder) { sprite.SetColor(holder.color); }

void SpriteColor::SetMaterialColor(Renderer& renderer, Color color) { renderer.GetMaterial()->SetColor(color); }

void SpriteColor::SetMaterialColorFrom(Renderer& renderer, const ColorHolder& holder) {
    SetMaterialColor(renderer, holder.color);
}

Color SpriteColor::GetMaterialColor(Renderer& renderer) { return renderer.GetMaterial()->GetColor(); }

void SpriteColor::SetMaterialAlpha(Renderer& renderer, float alpha) {
    // Reads the whole colour back first, so that red, green and blue survive: (1, 0.5, 0, 1) with
    // alpha 0.2 becomes (1, 0.5, 0, 0.2).
    SetMaterialColor(renderer, GetMaterialColor(renderer).WithAlpha(alpha));
}

void SpriteColorFromHolder::Describe(Schema& schema) {
    schema.Field("spriteRenderer", spriteRenderer);
    schema.Field("colorHolder", colorHolder);
}

void SpriteColorFromHolder::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    // Success leaves here, so the warning appears only when the sprite or the holder is missing.
    if (spriteRenderer && colorHolder) return SpriteColor::SetKeepAlphaFrom(*spriteRenderer, *colorHolder);
    Debug::LogWarning("{} has no sprite or no colour to give it", GetGameObject().GetName());
}
