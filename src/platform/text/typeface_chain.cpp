/*
 * Asks fontconfig once for a sorted list of the installed fonts, then searches that list for each
 * character. The constructor describes the wanted families, weight and slant. Find walks the
 * result from the best match down and opens a file only when its turn comes, through
 * Typeface::Open, which shares faces between chains.
 */
#include "platform/text/typeface_chain.h"

#include <fontconfig/fontconfig.h>

#include "platform/text/typeface.h"

struct TypefaceChain::Ranking {
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts{nullptr, FcFontSetDestroy};

    std::span<FcPattern*> GetFonts() const {
        // Without a set the span is empty, so Find passes over both loops and throws.
        return fonts ? std::span(fonts->fonts, fonts->nfont) : std::span<FcPattern*>();
    }
};

namespace {

const FcChar8* ToFontconfig(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Reads the coverage that fontconfig has recorded, so the font file need not be opened.
bool Covers(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

Typeface* Open(const FcPattern* font) {
    FcChar8* file = nullptr;
    int faceIndex = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    // A pattern without an index leaves 0, the first face in the file.
    FcPatternGetInteger(font, FC_INDEX, 0, &faceIndex);
    return Typeface::Open(reinterpret_cast<const char*>(file), faceIndex);
}

Glyph Measure(Typeface& typeface, char32_t character) {
    const unsigned index = typeface.GetGlyphIndex(character);
    return {&typeface, index, typeface.GetAdvance(index)};
}

}  // namespace

TypefaceChain::TypefaceChain(const List<std::string>& families, int weight, bool italic)
    : ranking(std::make_unique<Ranking>()) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> request(FcPatternCreate(), FcPatternDestroy);
    // The order matters: fontconfig prefers families that were added earlier.
    for (const std::string& family : families)
        FcPatternAddString(request.get(), FC_FAMILY, ToFontconfig(family.c_str()));
    FcPatternAddInteger(request.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // FcFontSort expects the configuration's rules and the defaults to have been applied to the
    // request first.
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());

    FcResult result;
    // FcFalse keeps fonts that add no characters to those before them, which leaves more to fall
    // back on when a better one does not open.
    ranking->fonts.reset(FcFontSort(nullptr, request.get(), FcFalse, nullptr, &result));
}

TypefaceChain::~TypefaceChain() = default;

Glyph TypefaceChain::Find(char32_t character) const {
    // The first pass wants a font that covers the character. If that yields nothing, the second
    // takes the first font that opens at all, for its missing mark.
    for (const bool mustCover : {true, false}) {
        for (const FcPattern* font : ranking->GetFonts()) {
            if (mustCover && !Covers(font, character)) continue;
            if (Typeface* typeface = Open(font)) return Measure(*typeface, character);
        }
    }
    throw std::runtime_error("no font is installed");
}
