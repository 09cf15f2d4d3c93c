/*
 * Turns sprites into quads and hands them to cameras. A sprite is read from content, and its
 * OnLoaded then adjusts the texture it uses. To draw, the renderer settles the drawn size, lets
 * the sprite append its geometry and adds one draw item; its bounds start from the same drawn
 * size, so the two agree.
 */
#include "platform/graphics/sprite.h"

VELTRANE_COMPONENT(SpriteRenderer);

namespace {

/// The four lines that cut a stretch into its two borders and the middle. Borders shrink when there is no room.
std::array<float, 4> Cut(float start, float length, float lowBorder, float highBorder) {
    const float borders = lowBorder + highBorder;
    // Borders of 1 and 3 in a length of 1 shrink to 0.25 and 0.75, which leaves no middle. A
    // negative length turns the borders round with it, and the zero case avoids dividing by
    // nothing.
    const float fit = borders > 0 ? Mathf::Clamp(length / borders, -1, 1) : 0;
    return {start, start + lowBorder * fit, start + length - highBorder * fit, start + length};
}

}  // namespace

void Sprite::Describe(Schema& schema) {
    schema.Field("texture", texture);
    schema.Field("rect", rect);
    schema.Field("pivot", pivot);
    schema.Field("size", size);
    schema.Field("pixelsPerUnit", pixelsPerUnit);
    schema.Field("border", border);
    schema.Field("hollow", hollow);
    schema.Field("mipMaps", mipMaps);
}

void Sprite::OnLoaded() {
    // Repeating would blend each edge with the opposite one.
    if (texture) texture->wrapMode = TextureWrapMode::Clamp;
    // The setting belongs to the texture, so other sprites that share it are affected too.
    if (const auto picture = std::dynamic_pointer_cast<Texture2D>(texture); picture && !mipMaps) {
        picture->SetMipMaps(false);
    }
}

Vector2 Sprite::GetTextureSize() const {
    return texture ? Vector2(texture->GetWidth(), texture->GetHeight()) : Vector2::one * pixelsPerUnit;
}

Rect Sprite::GetRect() const { return rect.value_or(Rect{0, 0, GetTextureSize().x, GetTextureSize().y}); }

Vector2 Sprite::GetSize() const { return size.value_or(Vector2(GetRect().width, GetRect().height) / pixelsPerUnit); }

Bounds Sprite::GetBounds(Vector2 drawnSize) const {
    // The centre lies away from the pivot: a pivot of (0, 0) and a drawn size of (2, 4) put it at
    // (1, 2).
    return {Vector3(Vector2::Scale(Vector2::one / 2 - pivot, drawnSize)), Vector3(drawnSize)};
}

void Sprite::AppendGeometry(Vector2 drawnSize, Geometry& geometry) const {
    const Rect area = GetRect();
    const Vector2 pixels = GetTextureSize();
    // A border of 25 pixels at 100 to the unit stays 0.25 wide however large the sprite is drawn.
    const Vector4 edge = border / pixelsPerUnit;
    const auto x = Cut(-pivot.x * drawnSize.x, drawnSize.x, edge.x, edge.z);
    const auto y = Cut(-pivot.y * drawnSize.y, drawnSize.y, edge.y, edge.w);
    // The same cuts as fractions of the texture: 25 pixels at each side of a whole texture 100
    // wide give 0, 0.25, 0.75 and 1.
    const auto u = Cut(area.x / pixels.x, area.width / pixels.x, border.x / pixels.x, border.z / pixels.x);
    const auto v = Cut(area.y / pixels.y, area.height / pixels.y, border.y / pixels.y, border.w / pixels.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Without borders the outer cuts coincide, so of the nine cells only the middle one
            // has any area.
            if (x[column] == x[column + 1] || y[row] == y[row + 1] || (hollow && row == 1 && column == 1)) continue;
            geometry.AddRectangle({x[column], y[row]}, {x[column + 1], y[row + 1]}, {u[column], v[row]},
                                  {u[column + 1], v[row + 1]});
        }
    }
}

void FieldCodec<Shared<Sprite>>::Read(Shared<Sprite>& value, const ContentNode& node, const ReadContext& context) {
    if (!node.IsScalar()) {
        value = std::static_pointer_cast<Sprite>(Resources::Read(AssetKind::Of<Sprite>(), node));
        return;
    }
    // The text is tried as a sprite first; only when that gives null is it read as a texture and
    // wrapped in a new sprite.
    value = std::static_pointer_cast<Sprite>(Resources::ReadPath(AssetKind::Of<Sprite>(), node.AsText()));
    if (value) return;

    value = std::make_shared<Sprite>();
    FieldCodec<Shared<Texture>>::Read(value->texture, node, context);
    value->SetName(value->texture->GetName());
    // This sprite is built by hand, so the texture's clamping and mip maps are set up here, once
    // it has its texture.
    value->OnLoaded();
    Resources::Provide(node.AsText(), value);
}

void SpriteRenderer::OnEnable() {
    Renderer::OnEnable();
    // A large picture with no copy on the device makes the next DecodeShownAhead look for what is
    // shown.
    if (sprite && sprite->GetTexture()) Texture2D::NoteShown(*sprite->GetTexture());
}

void SpriteRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("sprite", sprite);
    schema.Field("color", color);
    schema.Field("size", size);
    // Animation and tweens go through the setters.
    schema.Property("sprite", this, &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite);
    schema.Property("size", this, &SpriteRenderer::GetSize, &SpriteRenderer::SetSize);
}

Bounds SpriteRenderer::MeasureBounds(const Sprite* sprite, Vector2 size, const Transform& transform) {
    return (sprite ? sprite->GetBounds(GetDrawnSize(*sprite, size)) : Bounds())
        .Transformed(transform.GetLocalToWorldMatrix());
}

void SpriteRenderer::AppendDrawItems(const Camera&, std::vector<DrawItem>& items) {
    if (!sprite) return;
    geometry.Clear();
    sprite->AppendGeometry(GetDrawnSize(*sprite, size), geometry);
    // A drawn size with no width or height, or a hollow sprite without borders, leaves nothing to
    // draw.
    if (geometry.indices.empty()) return;
    // The item points into this renderer, and the next call rebuilds that geometry, so it must be
    // used before then.
    items.push_back({.geometry = &geometry,
                     .material = MaterialAt(0).get(),
                     .texture = sprite->texture.get(),
                     .matrix = GetTransform().GetLocalToWorldMatrix(),
                     .tint = color});
}
