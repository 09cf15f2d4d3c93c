#include "platform/text/font.h"

#include <string_view>

#include "platform/text/typeface.h"
#include "platform/text/typeface_chain.h"

namespace {

/// What scores, counters and percentages show, whose glyphs would otherwise be drawn one by one as numbers first reach
/// them in play, each time sending the whole atlas page to the driver again.
constexpr std::u32string_view numerals = U"0123456789%+-.,:/x";

}  // namespace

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
        DrawNumeralsAhead();
    }
    const Glyph glyph = typefaces->Find(character);
    characters.push_back(character);
    return glyphs[character] = glyph;
}

// Only with the faces that show them for this font: a face that stands in for another script, and may first be opened
// in the middle of play, would draw numerals that no text takes from it. They are not counted as asked for.
void Font::DrawNumeralsAhead() {
    for (const char32_t character : numerals) {
        const Glyph glyph = typefaces->Find(character);
        if (glyph.index) glyph.typeface->GetImage(glyph.index);
    }
}
