/*
 * Turns a text descriptor into a list of glyphs and finds glyphs by character code. The reader
 * first cuts the text into words that remember their line, then goes through them once and fills
 * one glyph between "glyph" and "end". GetGlyphs does this on first use and keeps the result, even
 * an empty one after a fault, so a malformed descriptor is read and logged once. GetGlyph searches
 * the kept list.
 */
#include "ui/text/bitmap_font.h"

#include "platform/graphics/material.h"

VELTRANE_COMPONENT(BitmapFont);

namespace {

/// Reads "key=value" words, which may stand on any line. Throws ContentError naming the file and line of a fault.
class DescriptorReader {
public:
    explicit DescriptorReader(const TextAsset& descriptor) : origin(descriptor.GetOrigin()) {
        const List<std::string> lines = Text::Split(descriptor.GetText(), "\n");
        for (int line = 1; line <= lines.Count(); ++line) {
            std::string text = lines[line - 1];
            // With these turned into spaces, "x=12" and "x = 12" both give the words x and 12. The
            // empty words between double spaces are dropped below.
            std::ranges::replace_if(
                text, [](char c) { return c == '=' || c == '\r' || c == '\t'; }, ' ');
            for (std::string& word : Text::Split(text, " ")) {
                if (!word.empty()) words.push_back({std::move(word), line});
            }
        }
        lastLine = std::max(1, lines.Count());
    }

    List<BitmapGlyph> Read() {
        while (next < words.Count()) ReadWord(words[next++]);
        if (glyph) Fail(glyphLine, "the glyph has no end");
        if (glyphs.empty()) Fail(lastLine, "there are no glyphs");
        return glyphs;
    }

private:
    struct Word {
        std::string text;
        int line = 0;
    };

    static constexpr std::array glyphKeys = {"code", "x", "y", "width", "height", "gap", "top", "side"};

    [[noreturn]] void Fail(int line, std::string_view problem) const {
        throw ContentError(Text::Format("{}:{}: {}", origin, line, problem));
    }

    void ReadWord(const Word& word) {
        if (word.text == "atlasWidth") {
            atlas.x = static_cast<float>(ReadNumber(word));
        } else if (word.text == "atlasHeight") {
            atlas.y = static_cast<float>(ReadNumber(word));
        } else if (word.text == "glyph") {
            // ReadGlyphValue divides by the atlas size as it reads, so both sides must be known
            // and above zero by now.
            if (atlas.x <= 0 || atlas.y <= 0) Fail(word.line, "the atlas size must come before the glyphs");
            if (glyph) Fail(glyphLine, "the glyph has no end");
            glyph.emplace();
            glyphLine = word.line;
        } else if (word.text == "end") {
            if (!glyph) Fail(word.line, "end without a glyph");
            // Storing the glyph also empties the optional, which marks that none is open. A second
            // "end" or a stray key then fails.
            glyphs.push_back(*std::exchange(glyph, std::nullopt));
        } else if (std::ranges::find(glyphKeys, word.text) != glyphKeys.end()) {
            if (!glyph) Fail(word.line, word.text + " outside a glyph");
            ReadGlyphValue(word.text, ReadNumber(word));
        } else {
            Fail(word.line, "unknown word " + word.text);
        }
    }

    void ReadGlyphValue(const std::string& key, int pixels) {
        const float value = static_cast<float>(pixels);
        if (key == "code") glyph->code = static_cast<char32_t>(pixels);
        if (key == "x") glyph->u = value / atlas.x;
        // The descriptor measures y down from the top, while v grows upwards. In an atlas 256
        // high, a y of 64 gives 1 - 64 / 256 = 0.75.
        if (key == "y") glyph->v = 1 - value / atlas.y;
        if (key == "width") glyph->width = value / atlas.x;
        if (key == "height") glyph->height = value / atlas.y;
        if (key == "gap") glyph->gap = value / atlas.x;
        if (key == "top") glyph->topOffset = value / atlas.y;
        if (key == "side") glyph->sideOffset = value / atlas.x;
    }

    int ReadNumber(const Word& key) {
        // Read has already moved past the key, so next stands at the value, which may be on a
        // later line. A missing or malformed value is reported at the key's line.
        const std::optional<int> number = next < words.Count() ? Text::ParseInt(words[next].text) : std::nullopt;
        if (!number) Fail(key.line, "expected a whole number after " + key.text);
        ++next;
        return *number;
    }

    std::string origin;
    List<Word> words;
    int next = 0;
    int lastLine = 1;
    /// Where the glyph that is being read begins.
    int glyphLine = 0;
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
    // Set before reading, as this empty list is the answer after a fault. It also lets the
    // GetGlyph call below come back into this method without starting to read again.
    glyphs.emplace();
    try {
        // A missing definition is read as an empty text, which fails for having no glyphs and ends
        // in the same log entry.
        glyphs = DescriptorReader(definition ? *definition : TextAsset("")).Read();
    } catch (const ContentError& error) {
        Debug::LogError("Bitmap font {}: {}", GetPath(), error.what());
        return *glyphs;
    }
    for (BitmapGlyph& glyph : *glyphs) {
        // The component's spaceWidth replaces the gap that the descriptor gives for a space.
        if (glyph.code == U' ') glyph.gap = spaceWidth;
    }
    if (!fallbackCharacter.empty() && !GetGlyph(Text::ToCharacters(fallbackCharacter).front())) {
        Debug::LogError("Bitmap font {}: {} has no glyph for its fallback character {}", GetPath(),
                        definition->GetOrigin(), fallbackCharacter);
    }
    return *glyphs;
}

// The pointer leads into the kept list, which does not change once it is loaded, so it is good for
// as long as the font lives.
const BitmapGlyph* BitmapFont::GetGlyph(char32_t code) {
    const List<BitmapGlyph>& all = GetGlyphs();
    if (const auto own = std::ranges::find(all, code, &BitmapGlyph::code); own != all.end()) return &*own;
    if (fallbackCharacter.empty()) return nullptr;
    const char32_t fallbackCode = Text::ToCharacters(fallbackCharacter).front();
    // Searched from the back, so the last of several glyphs with this code serves as the fallback,
    // while the search above takes the first.
    const auto fallback = std::ranges::find(all.rbegin(), all.rend(), fallbackCode, &BitmapGlyph::code);
    return fallback == all.rend() ? nullptr : &*fallback;
}
