/*
 * Packs distance fields side by side in rows on square textures, and starts a new page when the
 * last one has no height left.
 */
#include "platform/text/glyph_atlas.h"

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Area GlyphAtlas::Add(const DistanceField& field) {
    const auto& [width, height, pixels] = field;
    if (nextX + width > pageSize) {
        rowBottom += rowHeight;
        nextX = rowHeight = 0;
    }
    if (pages.empty() || rowBottom + height > pageSize) {
        pages.push_back(std::make_shared<Texture2D>(pageSize, pageSize, TextureFormat::Alpha8));
        pages.back()->wrapMode = TextureWrapMode::Clamp;
        nextX = rowBottom = rowHeight = 0;
    }

    Texture2D& page = *pages.back();
    for (int row = 0; row < height; ++row) {
        std::copy_n(&pixels[row * width], width, &page.GetBytes()[(rowBottom + height - 1 - row) * pageSize + nextX]);
    }
    page.Apply();

    const Vector2 corner(nextX, rowBottom);
    // A pixel of space keeps filtering from reaching the neighbour.
    nextX += width + 1;
    rowHeight = std::max(rowHeight, height + 1);
    return {&page, corner / pageSize, (corner + Vector2(width, height)) / pageSize};
}
