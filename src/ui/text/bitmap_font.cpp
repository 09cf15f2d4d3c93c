#include "ui/text/bitmap_font.h"

#include "platform/graphics/material.h"

VELTRANE_COMPONENT(BitmapFont);

namespace {

/// Throws ContentError for a malformed descriptor. Words that it does not know are passed over.
class DescriptorReader {
public:
    explicit DescriptorReader(std::string descriptor) {
        std::ranges::replace_if(
            descriptor, [](char c) { return c == '=' || c == '\r' || c == '\n'; }, ' ');
        words = Text::Split(descriptor, " ");
    }

    List<BitmapGlyph> Read() {
        while (next < words.Count()) ReadEntry(words[next++]);
        if (glyph) throw ContentError("the last glyph has no end");
        if (glyphs.empty()) throw ContentError("there are no glyphs");
        return glyphs;
    }

private:
    void ReadEntry(const std::string& key) {
        if (key == "atlasWidth") atlas.x = ReadNumber();
        if (key == "atlasHeight") atlas.y = ReadNumber();
        if (key == "glyph") BeginGlyph();
        if (glyph) ReadGlyphEntry(key);
    }

    void BeginGlyph() {
        if (atlas.x <= 0 || atlas.y <= 0) throw ContentError("the atlas size must come before the glyphs");
        if (glyph) throw ContentError("a glyph has no end");
        glyph.emplace();
    }

    void ReadGlyphEntry(const std::string& key) {
        if (key == "code") glyph->code = static_cast<char32_t>(Mathf::RoundToInt(ReadNumber()));
        if (key == "x") glyph->u = ReadNumber() / atlas.x;
        if (key == "y") glyph->v = 1 - ReadNumber() / atlas.y;
        if (key == "width") glyph->width = ReadNumber() / atlas.x;
        if (key == "height") glyph->height = ReadNumber() / atlas.y;
        if (key == "gap") glyph->gap = ReadNumber() / atlas.x;
        if (key == "top") glyph->topOffset = ReadNumber() / atlas.y;
        if (key == "side") glyph->sideOffset = ReadNumber() / atlas.x;
        if (key == "end") glyphs.push_back(*std::exchange(glyph, std::nullopt));
    }

    float ReadNumber() {
        const std::optional<int> number = next < words.Count() ? Text::ParseInt(words[next]) : std::nullopt;
        if (!number) throw ContentError("expected a whole number after " + words[next - 1]);
        ++next;
        return static_cast<float>(*number);
    }

    List<std::string> words;
    int next = 0;
    Vector2 atlas;
    std::optional<BitmapGlyph> glyph;
    List<BitmapGlyph> glyphs;
};

}  // namespace

void BitmapFont::Describe(Schema& schema) {
    schema.Field("definition", definition).Required();
    schema.Field("material", material);
    schema.Field("spaceWidth", spaceWidth);
    schema.Field("fallbackCharacter", fallbackCharacter);
}

const List<BitmapGlyph>& BitmapFont::GetGlyphs() {
    if (glyphs) return *glyphs;
    glyphs.emplace();
    try {
        glyphs = DescriptorReader(definition ? definition->GetText() : "").Read();
    } catch (const ContentError& error) {
        Debug::LogError("Bitmap font {}: {}", GetPath(), error.what());
    }
    for (BitmapGlyph& glyph : *glyphs) {
        if (glyph.code == U' ') glyph.gap = spaceWidth;
    }
    return *glyphs;
}

const BitmapGlyph* BitmapFont::GetGlyph(char32_t code) {
    const List<BitmapGlyph>& all = GetGlyphs();
    if (const auto own = std::ranges::find(all, code, &BitmapGlyph::code); own != all.end()) return &*own;
    if (fallbackCharacter.empty()) return nullptr;
    const char32_t fallbackCode = Text::ToCharacters(fallbackCharacter).front();
    const auto fallback = std::ranges::find(all.rbegin(), all.rend(), fallbackCode, &BitmapGlyph::code);
    return fallback == all.rend() ? nullptr : &*fallback;
}
