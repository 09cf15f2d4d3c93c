/*
 * Draws a string as textured rectangles, with one batch of geometry for each atlas page. Bounds
 * and draw items both go through GetLayout, which lays the text out again only when the text, the
 * font or the rich text flag differs from its cached copy. Size, line spacing, anchor, alignment
 * and colour are applied to that layout afterwards, so changing them needs no new one.
 * AppendDrawItems rebuilds the vertices on each call and hands out pointers into the cache, so its
 * items must be used before the next call and while the component lives.
 */
#include "platform/text/text_mesh.h"

#include "platform/graphics/picture_rate.h"
#include "platform/text/text_layout.h"
#include "platform/text/typeface.h"

VELTRANE_COMPONENT(TextMesh);

/// Loading, cloning and animation write the fields directly, so the layout remembers what it was made from.
struct TextMesh::Cache {
    std::string text;
    Shared<Font> font;
    bool richText = true;
    TextLayout layout;
    /// One entry for each atlas page that the text has used.
    std::deque<std::pair<const Texture*, Geometry>> batches;

    Geometry& GetBatch(const Texture* page) {
        for (auto& [texture, geometry] : batches) {
            if (texture == page) return geometry;
        }
        // Adding at the end of a deque leaves its other elements in place, so references to
        // earlier batches stay valid.
        return batches.emplace_back(page, Geometry()).second;
    }
};

namespace {

constexpr int anchorsPerRow = 3;

/// 0 at the left and top, 1 at the right and bottom.
Vector2 GetFractions(TextAnchor anchor) {
    // Anchors are numbered row by row: MiddleRight is 5, which is column 2 of row 1 and gives (1,
    // 0.5).
    const int index = static_cast<int>(anchor);
    return Vector2(index % anchorsPerRow, index / anchorsPerRow) / 2;
}

}  // namespace

TextMesh::TextMesh() : cache(std::make_unique<Cache>()) {}
TextMesh::~TextMesh() = default;

void TextMesh::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("text", text);
    schema.Field("font", font);
    schema.Field("color", color);
    schema.Field("fontSize", fontSize);
    schema.Field("characterSize", characterSize);
    schema.Field("lineSpacing", lineSpacing);
    schema.Field("anchor", anchor);
    schema.Field("alignment", alignment);
    schema.Field("richText", richText);
}

TextMesh::Cache& TextMesh::GetLayout() const {
    if (cache->text != text || cache->font != font || cache->richText != richText) {
        // The inputs are stored before the layout is tried, so one that fails is not tried again
        // until an input changes. The previous layout then stays, as the assignment is never
        // reached.
        cache->text = text;
        cache->font = font;
        cache->richText = richText;
        PictureRate::NoteChange();
        // Without any font there is one error for each text, not one in every frame.
        RunGuarded(this, [&] { cache->layout = TextLayout::Of(text, *GetFont(), richText); });
    }
    return *cache;
}

// A font size of 16 with a characterSize of 1 makes an em of 1.6 units.
float TextMesh::GetEmSize() const { return (fontSize > 0 ? fontSize : GetFont()->fontSize) * characterSize / 10; }

// y points up and the box hangs down from its corner, so a MiddleCenter box of 4 by 2 starts at
// (-2, 1).
Vector2 TextMesh::GetCorner(Vector2 size) const { return Vector2::Scale(GetFractions(anchor), {-size.x, size.y}); }

Bounds TextMesh::GetLocalBounds() const {
    const Vector2 size = GetLayout().layout.GetSize(lineSpacing) * GetEmSize();
    return {Vector3(GetCorner(size) + Vector2(size.x, -size.y) / 2), Vector3(size)};
}

Bounds TextMesh::GetBounds() const { return GetLocalBounds().Transformed(GetTransform().GetLocalToWorldMatrix()); }

void TextMesh::AppendDrawItems(const Camera&, std::vector<DrawItem>& items) {
    const TextLayout& layout = GetLayout().layout;
    const Vector2 corner = GetCorner(layout.GetSize(lineSpacing));
    // The share of a line's spare width that goes to its left: a centred line of 6 ems in a box of
    // 10 starts at (10 - 6) * 0.5 = 2.
    const float indent = alignment ? static_cast<int>(*alignment) / 2.0f : GetFractions(anchor).x;
    const float em = GetEmSize();

    // Batches are emptied, not dropped. One whose page the text has stopped using stays without
    // indices and is skipped below.
    for (auto& [page, geometry] : cache->batches) geometry.Clear();
    for (const TextLayout::Letter& letter : layout.letters) {
        const auto& image = letter.glyph.typeface->GetImage(letter.glyph.index);
        // A blank has no image, but its advance is already in the x of the letters after it, so
        // the gap remains.
        if (!image) continue;
        const Vector2 pen = corner + Vector2(letter.x + (layout.width - layout.lineWidths[letter.line]) * indent,
                                             -Font::ascent - letter.line * Font::lineHeight * lineSpacing);
        cache->GetBatch(image->area.page)
            .AddRectangle((pen + image->min) * em, (pen + image->max) * em, image->area.uvMin, image->area.uvMax,
                          letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
    }
    for (const auto& [page, geometry] : cache->batches) {
        if (geometry.indices.empty()) continue;
        items.push_back({.geometry = &geometry,
                         .material = MaterialAt(0).get(),
                         .texture = page,
                         .matrix = GetTransform().GetLocalToWorldMatrix()});
    }
}
