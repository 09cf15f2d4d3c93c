#pragma once

#include "platform/scripting.h"

class ItemBase;
class Material;
class Sprite;

/// An item's texture holds two pictures side by side, above a margin.
namespace ItemPicture {

/// Makes the material show just this item's picture.
void Show(const ItemBase& item, Material& material);
Shared<Sprite> MakeSprite(const ItemBase& item);

}  // namespace ItemPicture
