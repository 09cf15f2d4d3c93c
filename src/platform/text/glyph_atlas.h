#pragma once

#include "platform/graphics/texture.h"
#include "platform/text/distance_field.h"

/// The textures that hold the glyphs of all fonts. They fill row by row, and nothing is ever moved.
class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;

    struct Area {
        const Texture2D* page = nullptr;
        Vector2 uvMin;
        Vector2 uvMax;
    };

    static GlyphAtlas& Get();

    /// The field's top row comes first, and its sides are less than `pageSize`.
    Area Add(const DistanceField& field);

private:
    List<Shared<Texture2D>> pages;
    int nextX = 0;
    int rowBottom = 0;
    int rowHeight = 0;
};
