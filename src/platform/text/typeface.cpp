/*
 * Opens font files through FreeType and turns their glyphs into distance fields in the shared
 * atlas. Open keeps one entry for each file and face index, failures included, so a bad file is
 * not tried twice and callers can hold plain pointers. GetImage likewise draws a glyph once and
 * remembers the answer, even when there is nothing to draw.
 */
#include "platform/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "platform/core/first_use.h"
#include "platform/text/font.h"

// The field's reach in pixels must equal the one that Font states in ems: 48 / 6 = 8.
static_assert(Font::distanceRange * Typeface::pixelsPerEm == DistanceField::range);

namespace {

FT_Library GetLibrary() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) throw std::runtime_error("FreeType did not start");
        return made;
    }();
    return library;
}

}  // namespace

Typeface* Typeface::Open(const std::string& file, int faceIndex) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> opened;
    const auto [entry, isNew] = opened.try_emplace({file, faceIndex});
    FT_Face face = nullptr;
    if (isNew && FT_New_Face(GetLibrary(), file.c_str(), faceIndex, &face) == 0) {
        if (FT_IS_SCALABLE(face) && FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) == 0) {
            entry->second.reset(new Typeface(face));
        } else {
            // No Typeface takes over a face that cannot be scaled, so it is released here.
            FT_Done_Face(face);
        }
    }
    return entry->second.get();
}

unsigned Typeface::GetGlyphIndex(char32_t character) const { return FT_Get_Char_Index(face, character); }

float Typeface::GetAdvance(unsigned glyph) const {
    FT_Fixed units = 0;
    // Unscaled, the advance comes in the font's own units: 1024 in a face of 2048 units per em is
    // 0.5.
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / face->units_per_EM;
}

const std::optional<Typeface::Image>& Typeface::GetImage(unsigned glyph) {
    const auto [entry, isNew] = images.try_emplace(glyph);
    if (isNew) entry->second = Rasterize(glyph);
    return entry->second;
}

std::optional<Typeface::Image> Typeface::Rasterize(unsigned glyph) const {
    const FirstUse::Span span(FirstUse::Kind::Glyph, [&] {
        return Text::Format("{0} of {1}", glyph, face->family_name ? face->family_name : "a font");
    });
    // The face has one slot, which the next load overwrites, so the bitmap has to be turned into a
    // field before that.
    const FT_GlyphSlot slot = face->glyph;
    const FT_Error error = FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    const int width = static_cast<int>(slot->bitmap.width), height = static_cast<int>(slot->bitmap.rows);
    // The margin of 8 on both sides counts too: 1007 pixels is the largest side accepted, as 1007
    // + 16 = 1023.
    if (error || std::max(width, height) + 2 * DistanceField::range >= GlyphAtlas::pageSize) {
        Debug::LogWarning("Glyph {} of {} cannot be drawn", glyph, face->family_name ? face->family_name : "a font");
        return std::nullopt;
    }
    if (width == 0 || height == 0) return std::nullopt;

    const auto field = DistanceField::FromCoverage(slot->bitmap.buffer, width, height, slot->bitmap.pitch);
    // bitmap_top is measured up from the baseline, so subtracting the height gives the bottom
    // edge. A bitmap with left 2, top 30 and height 30 has its field's corner at (-6, -8).
    const Vector2 min = Vector2(slot->bitmap_left, slot->bitmap_top - height) - Vector2::one * DistanceField::range;
    return Image{GlyphAtlas::Get().Add(field), min / pixelsPerEm,
                 (min + Vector2(field.width, field.height)) / pixelsPerEm};
}
