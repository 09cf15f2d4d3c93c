#pragma once

#include "platform/scripting.h"

class ColorHolder;
class Renderer;
class SpriteRenderer;

/// Colours of sprites and of renderers' own materials. The keep-alpha forms take r, g and b, so that a change of
/// colour does not break a fade.
namespace SpriteColor {

void SetKeepAlpha(SpriteRenderer& sprite, Color color);
void SetKeepAlphaFrom(SpriteRenderer& sprite, const ColorHolder& holder);
void SetFrom(SpriteRenderer& sprite, const ColorHolder& holder);
void SetMaterialColor(Renderer& renderer, Color color);
void SetMaterialColorFrom(Renderer& renderer, const ColorHolder& holder);
Color GetMaterialColor(Renderer& renderer);
void SetMaterialAlpha(Renderer& renderer, float alpha);

}  // namespace SpriteColor

/// Gives a sprite the colour of a shared holder at the start, keeping its own alpha.
class SpriteColorFromHolder : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    /// The sprite on the same object when unset.
    Ref<SpriteRenderer> spriteRenderer;
    Shared<ColorHolder> colorHolder;
};
