#include "platform/text/font.h"

#include "platform/text/typeface.h"
#include "platform/text/typeface_chain.h"

const Shared<Font>& Font::GetBuiltin() {
    static const auto builtin = std::make_shared<Font>();
    return builtin;
}

void Font::Describe(Schema& schema) {
    schema.Field("family", family);
    schema.Field("weight", weight);
    schema.Field("italic", italic);
    schema.Field("fallback", fallback);
    schema.Field("fontSize", fontSize);
    schema.Field("outlineColor", outlineColor);
    schema.Field("outlineWidth", outlineWidth);
    schema.Field("shadowColor", shadowColor);
    schema.Field("shadowOffset", shadowOffset);
}

const Shared<Material>& Font::GetMaterial() {
    if (material) return material;
    material = std::make_shared<Material>(Shader::Find("text"), BlendMode::Alpha);
    material->SetName(GetName());
    material->SetColor("outlineColor", outlineColor);
    material->SetFloat("outlineWidth", Mathf::Clamp01(outlineWidth / distanceRange) / 2);
    material->SetColor("shadowColor", shadowColor);
    const Vector2 inAtlas = shadowOffset * Typeface::pixelsPerEm / GlyphAtlas::pageSize;
    material->SetVector("shadowOffset", {inAtlas.x, inAtlas.y, 0, 0});
    return material;
}

const Glyph& Font::GetGlyph(char32_t character) {
    if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
    if (!typefaces) {
        const List<std::string> families{family, "Noto Sans", fallback, "sans-serif"};
        typefaces = std::make_shared<TypefaceChain>(families, weight, italic);
    }
    const Glyph glyph = typefaces->Find(character);
    characters.push_back(character);
    return glyphs[character] = glyph;
}
