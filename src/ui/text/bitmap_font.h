#pragma once

#include "platform/scripting.h"

class Material;

/// One character of an atlas. Lengths are fractions of the atlas's width or height.
struct BitmapGlyph {
    char32_t code = 0;
    // The top left corner, in texture space.
    float u = 0;
    float v = 0;
    float width = 0;
    float height = 0;
    /// Left free before the glyph.
    float gap = 0;
    /// From the top of the line down to the glyph.
    float topOffset = 0;
    /// BitmapText ignores it.
    float sideOffset = 0;
};

/// The glyphs of an atlas, read from a descriptor (docs/content/bitmap-fonts.md). It also works as a prefab.
class BitmapFont : public Script {
public:
    void Describe(Schema& schema) override;

    /// Empty for a malformed descriptor, which is logged.
    const List<BitmapGlyph>& GetGlyphs();
    /// The fallback glyph for an unknown character, or null when there is none.
    const BitmapGlyph* GetGlyph(char32_t code);

    /// For texts that have none of their own.
    Shared<Material> material;

protected:
    void Awake() override { GetGlyphs(); }

private:
    Shared<TextAsset> definition;
    float spaceWidth = 0.1f;
    std::string fallbackCharacter = "?";

    std::optional<List<BitmapGlyph>> glyphs;
};
