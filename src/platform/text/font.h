#pragma once

#include <unordered_map>

#include "platform/graphics/material.h"

class Typeface;
class TypefaceChain;

/// One character's shape in one typeface. Measures are in ems.
struct Glyph {
    Typeface* typeface = nullptr;
    /// 0 is the mark for a character that no installed font has.
    unsigned index = 0;
    float advance = 0;
};

/// A family of the system's fonts, with others standing in for the characters that it lacks.
///
/// Glyphs are drawn by the shader "text" from an Alpha8 distance field, which reads 0.5 on a glyph's edge and 0 at
/// `distanceRange` outside it. The font's material gives it "outlineColor", "outlineWidth" (in field units, 0 to 0.5),
/// "shadowColor" and "shadowOffset" (xy, in texture coordinates: sample the shadow at uv - offset).
class Font : public Asset {
public:
    static constexpr const char* folder = "fonts";
    /// In ems. An outline and a shadow together reach no further.
    static constexpr float distanceRange = 1.0f / 6;
    /// From the top of a line to its baseline, and to the next line, in ems. They are the same for every font, so that
    /// a change of language does not move a text.
    static constexpr float ascent = 0.95f;
    static constexpr float lineHeight = 1.2f;

    /// What a text without a font uses.
    static const Shared<Font>& GetBuiltin();
    /// The built-in look, in place of a font file that cannot be read.
    static Shared<Font> MakeStandIn() { return std::make_shared<Font>(); }

    void Describe(Schema& schema) override;

    const Shared<Material>& GetMaterial();
    const Glyph& GetGlyph(char32_t character);
    bool HasCharacter(char32_t character) { return GetGlyph(character).index != 0; }
    /// The characters that have been asked for so far, oldest first.
    const List<char32_t>& GetCharacters() const { return characters; }

    /// The size of texts whose own is 0.
    int fontSize = 16;

private:
    /// The glyphs that play is sure to need soon, drawn as the font is first used.
    void DrawNumeralsAhead();

    std::string family = "Noto Sans";
    int weight = 400;
    bool italic = false;
    /// The first choice for what the family lacks. It decides between the regional forms of Chinese characters.
    std::string fallback = "Noto Sans CJK SC";
    Color outlineColor = Color::black;
    float outlineWidth = 0;
    Color shadowColor = Color::clear;
    Vector2 shadowOffset{0.04f, -0.04f};

    Shared<Material> material;
    Shared<TypefaceChain> typefaces;
    std::unordered_map<char32_t, Glyph> glyphs;
    List<char32_t> characters;
};
