#pragma once

#include "platform/graphics/renderer.h"

/// A rectangle of a texture, with its size in the world.
class Sprite : public Asset {
public:
    static constexpr const char* folder = "sprites";

    Sprite() = default;
    explicit Sprite(Shared<Texture> texture) : texture(std::move(texture)) {}

    /// A plain white square in place of a damaged sprite file, tinted and sized as its renderer says.
    static Shared<Sprite> MakeStandIn() { return std::make_shared<Sprite>(); }

    void Describe(Schema& schema) override;
    void OnLoaded() override;

    const Shared<Texture>& GetTexture() const { return texture; }
    /// In pixels from the bottom left.
    Rect GetRect() const;
    /// In world units.
    Vector2 GetSize() const;
    Bounds GetBounds() const { return GetBounds(GetSize()); }
    Bounds GetBounds(Vector2 drawnSize) const;
    /// Adds one quad, or nine when there is a border (eight when hollow).
    void AppendGeometry(Vector2 drawnSize, Geometry& geometry) const;

    Shared<Texture> texture;
    /// The whole texture when unset.
    std::optional<Rect> rect;
    /// The point that lies at the object's position, from 0 to 1 on each axis.
    Vector2 pivot{0.5f, 0.5f};
    /// From the rectangle and `pixelsPerUnit` when unset.
    std::optional<Vector2> size;
    float pixelsPerUnit = 100;
    /// Pixels at the left, bottom, right and top that keep the size `pixelsPerUnit` gives them when the rest stretches.
    Vector4 border;
    /// Whether the picture is clear between its borders, a texel's filtering and more beyond them, as a frame's is:
    /// the middle is then left out, which would cost a software renderer its pixels for nothing.
    bool hollow = false;
    /// False for a large picture that is never drawn smaller than its own pixels, whose smaller levels would only
    /// take memory on the graphics device.
    bool mipMaps = true;

private:
    /// A sprite without a texture is a white square, one unit across.
    Vector2 GetTextureSize() const;
};

/// Content names a sprite file or else a texture, or writes a sprite in place.
template <>
struct FieldCodec<Shared<Sprite>> {
    static void Read(Shared<Sprite>& value, const ContentNode& node, const ReadContext& context);
    static void Copy(const Shared<Sprite>& from, Shared<Sprite>& to, const CloneMap&) { to = from; }
};

/// Draws a sprite in the object's xy plane.
class SpriteRenderer : public Renderer {
public:
    void Describe(Schema& schema) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    const Shared<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Shared<Sprite> value) {
        sprite = std::move(value);
        OnShapeChanged();
    }
    /// In world units; zero takes the sprite's own size.
    Vector2 GetSize() const { return size; }
    void SetSize(Vector2 value) {
        size = value;
        OnShapeChanged();
    }

    Bounds GetBounds() const override { return MeasureBounds(sprite.get(), size, GetTransform()); }
    /// The same for any sprite and size, for a walk that keeps them and the transforms beside the renderers.
    static Bounds MeasureBounds(const Sprite* sprite, Vector2 size, const Transform& transform);
    void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;

    Color color;

protected:
    void OnEnable() override;

private:
    static Vector2 GetDrawnSize(const Sprite& sprite, Vector2 size) {
        return size == Vector2::zero ? sprite.GetSize() : size;
    }

    // Written only through the setters, which keep the visibility test's copies in step.
    Shared<Sprite> sprite;
    Vector2 size;
    Geometry geometry;
};
