/*
 * Lays a string out as textured quads and writes them into the renderer's mesh. Rebuild carries a
 * Layout through the characters: AddGlyph appends a quad and moves the pen on, AlignLine shifts a
 * finished line, and GetAnchorOffset then places the whole block. SetText fixes the case first and
 * rebuilds only where no TextMesh does the drawing.
 */
#include "ui/text/bitmap_text.h"

#include "platform/graphics/mesh_renderer.h"
#include "ui/text/bitmap_font.h"

VELTRANE_COMPONENT(BitmapText);

namespace {

constexpr char32_t lineBreak = U'?';
/// Keeps small texts crisp.
constexpr float atlasMipMapBias = -0.75f;
constexpr int anchorColumns = 3;

// Scales the overlay by the ratio of the two textures' sizes, so that their pixels match. A main
// texture 512 wide over an overlay 128 wide gives 4.
void KeepOverlayInScale(Material& material) {
    const Shared<Texture> overlay = material.GetTexture(BitmapText::overlayProperty);
    const Shared<Texture> main = material.GetMainTexture();
    if (!overlay || !main) return;
    material.SetTextureScale(BitmapText::overlayProperty,
                             {static_cast<float>(main->GetWidth()) / static_cast<float>(overlay->GetWidth()),
                              static_cast<float>(main->GetHeight()) / static_cast<float>(overlay->GetHeight())});
}

}  // namespace

struct BitmapText::Layout {
    List<Vector3> vertices;
    List<Vector2> uv;
    List<int> triangles;
    Vector3 pen;
    /// The first vertex of the line that is being written.
    int lineStart = 0;

    // A break at the very start leaves lineStart at 0, since no vertex comes before it, and so
    // does not count as a second line.
    bool HasSeveralLines() const { return lineStart > 0; }
};

void BitmapText::Describe(Schema& schema) {
    schema.Field("initialText", initialText);
    schema.Field("font", font);
    schema.Field("caseMode", caseMode);
    schema.Field("characterScale", characterScale);
    schema.Field("lineSpacing", lineSpacing);
    schema.Field("letterSpacing", letterSpacing);
    schema.Field("spaceScale", spaceScale);
    schema.Field("anchor", anchor);
    schema.Field("alignment", alignment);
    schema.Method("SetText", &BitmapText::SetText);
}

void BitmapText::Start() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer || GetComponent<TextMesh>()) return;
    if (!renderer->HasMaterial()) renderer->SetSharedMaterial(font->material);
    // The bias is set on the shared texture, so it holds for everything that draws with this
    // atlas.
    if (const auto atlas = renderer->GetSharedMaterial()->GetMainTexture()) atlas->mipMapBias = atlasMipMapBias;
    Rebuild();
}

void BitmapText::SetText(const std::string& value) {
    // Once set, even to an empty string, this takes the place of initialText, which is shown
    // without a change of case.
    text = caseMode == TextCase::Lower   ? Text::ToLower(value)
           : caseMode == TextCase::Upper ? Text::ToUpper(value)
                                         : value;
    const Ref<TextMesh> textMesh = GetComponent<TextMesh>();
    if (!textMesh) return Rebuild();
    KeepOverlayInScale(*textMesh->GetSharedMaterial());
    textMesh->SetText(*text);
}

void BitmapText::Rebuild() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    Layout layout;
    for (const char32_t character : Text::ToCharacters(GetText())) {
        if (const BitmapGlyph* glyph = font->GetGlyph(character)) AddGlyph(layout, *glyph);
    }
    // A break aligns the line that it ends, so the last line is still to be done here. A single
    // line is left to the anchor.
    if (layout.HasSeveralLines()) AlignLine(layout);
    const Vector3 offset = GetAnchorOffset(layout);
    for (Vector3& vertex : layout.vertices) vertex += offset;
    centerOffset = Vector3{offset.x, 0, 0} + layout.pen * 0.5f;

    Mesh& mesh = *renderer->GetMesh();
    // Cleared first, because the old triangles could point past the end of a shorter vertex list.
    mesh.Clear();
    mesh.SetVertices(layout.vertices);
    mesh.SetNormals(List<Vector3>(layout.vertices.size(), Vector3::back));
    mesh.SetUv(layout.uv);
    mesh.SetTriangles(layout.triangles);
}

void BitmapText::AddGlyph(Layout& layout, const BitmapGlyph& glyph) const {
    if (glyph.code == lineBreak) {
        AlignLine(layout);
        layout.lineStart = layout.vertices.Count();
        // The glyph of the break is not drawn, but its topOffset adds to the step down: with a
        // lineSpacing of 1 and an offset of 0.2, the pen drops by 1.2.
        layout.pen = {0, layout.pen.y - lineSpacing - glyph.topOffset, 0};
        return;
    }
    const float gap = (glyph.gap + letterSpacing) * (glyph.code == U' ' ? spaceScale : 1);
    // Must come before the vertices are added, while their count is still the index of the quad's
    // first corner. With 4 vertices present the indices are 4, 5, 6 and 4, 6, 7, clockwise from
    // the top left.
    for (const int corner : {0, 1, 2, 0, 2, 3}) layout.triangles.push_back(layout.vertices.Count() + corner);
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, -1}, Vector2{0, -1}}) {
        const Vector2 extent{corner.x * glyph.width, corner.y * glyph.height};
        layout.vertices.push_back(layout.pen + Vector3{extent.x + gap, extent.y - glyph.topOffset, 0} * characterScale);
        layout.uv.push_back({glyph.u + extent.x, glyph.v + extent.y});
    }
    // Glyph sizes are atlas fractions until characterScale makes them world units. With a scale of
    // 10, a gap of 0.01 and a width of 0.05, the pen moves by 0.6.
    layout.pen.x += characterScale * (gap + glyph.width);
}

void BitmapText::AlignLine(Layout& layout) const {
    const float shift = layout.pen.x * static_cast<float>(alignment) / 2;
    for (int i = layout.lineStart; i < layout.vertices.Count(); ++i) layout.vertices[i].x -= shift;
}

Vector3 BitmapText::GetAnchorOffset(const Layout& layout) const {
    // Both run from 0 to 2: left to right, and top to bottom.
    const auto column = static_cast<float>(static_cast<int>(anchor) % anchorColumns);
    const auto row = static_cast<float>(static_cast<int>(anchor) / anchorColumns);
    const List<BitmapGlyph>& glyphs = font->GetGlyphs();
    const float halfLine = glyphs.empty() ? 0 : characterScale * glyphs.front().topOffset;
    return {layout.HasSeveralLines() ? 0 : -column * layout.pen.x / 2,
            row * (halfLine - layout.pen.y / 2) - lineSpacing * halfLine, 0};
}
