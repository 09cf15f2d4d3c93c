/*
 * Cuts one item's picture out of its texture, either through a material's offset and scale or as a
 * sprite's rectangle.
 */
#include "progression/items/item_picture.h"

#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "progression/items/item_base.h"

namespace {

constexpr Vector2 pictureSize{0.5f, 0.835f};
constexpr float pictureBottom = 0.165f;

// Column 0 starts at x 0 and column 1 at 0.5. The bottom margin and the picture's height add up to
// 1, so the picture reaches the top edge.
Vector2 GetCorner(const ItemBase& item) {
    return {static_cast<float>(item.GetIconColumn()) * pictureSize.x, pictureBottom};
}

}  // namespace

void ItemPicture::Show(const ItemBase& item, Material& material) {
    material.SetMainTexture(item.LoadAsset());
    material.SetMainTextureScale(pictureSize);
    material.SetMainTextureOffset(GetCorner(item));
}

Shared<Sprite> ItemPicture::MakeSprite(const ItemBase& item) {
    const auto sprite = std::make_shared<Sprite>(item.LoadAsset());
    const Rect whole = sprite->GetRect();
    const Vector2 corner = GetCorner(item);
    // Turns the fractions into the sprite's own units: in a whole of 200 by 1000, column 1 gives x
    // 100, y 165, width 100 and height 835.
    sprite->rect = Rect{corner.x * whole.width, corner.y * whole.height, pictureSize.x * whole.width,
                        pictureSize.y * whole.height};
    return sprite;
}
