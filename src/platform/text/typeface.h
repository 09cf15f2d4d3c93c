#pragma once

#include <unordered_map>

#include "platform/text/glyph_atlas.h"

struct FT_FaceRec_;

/// One font file. It lasts for the process, and is shared by every Font that draws on it.
class Typeface {
public:
    static constexpr int pixelsPerEm = 48;

    /// A glyph's distance field in the atlas, and where that lies around the pen, in ems.
    struct Image {
        GlyphAtlas::Area area;
        Vector2 min;
        Vector2 max;
    };

    /// Null when the file is no scalable font.
    static Typeface* Open(const std::string& file, int faceIndex);

    /// 0 when the character is missing.
    unsigned GetGlyphIndex(char32_t character) const;
    /// In ems.
    float GetAdvance(unsigned glyph) const;
    /// Drawn on first use. Nothing for a blank.
    const std::optional<Image>& GetImage(unsigned glyph);

private:
    explicit Typeface(FT_FaceRec_* face) : face(face) {}

    std::optional<Image> Rasterize(unsigned glyph) const;

    FT_FaceRec_* face;
    std::unordered_map<unsigned, std::optional<Image>> images;
};
