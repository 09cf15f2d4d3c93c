#pragma once

#include "platform/text/font.h"

/// A text broken into lines of glyphs, measured in ems.
struct TextLayout {
    struct Letter {
        Glyph glyph;
        int line = 0;
        /// From the start of the line.
        float x = 0;
        /// Set inside a colour tag.
        std::optional<Color> color;
    };

    /// Tags that are malformed, or close nothing, are shown as they stand.
    static TextLayout Of(std::string_view text, Font& font, bool hasTags);

    Vector2 GetSize(float lineSpacing) const;

    std::vector<Letter> letters;
    /// Empty for an empty text.
    List<float> lineWidths;
    float width = 0;
};
