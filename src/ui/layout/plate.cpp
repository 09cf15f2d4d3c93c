#include "ui/layout/plate.h"

#include "foundation/localization/localized_text.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/collider.h"

VELTRANE_COMPONENT(Plate);

namespace {

constexpr Vector2 labelMargins{8, 3};

}  // namespace

void Plate::Describe(Schema& schema) {
    schema.Field("size", size);
    schema.Field("sprites", sprites);
    schema.Field("label", label);
}

void Plate::Awake() {
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->SetSize(size);
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) box->size = {size.x, size.y, 1};
    // A label that shares the plate with an icon says how much of it is its own.
    const Vector2 room = size - labelMargins;
    if (label) label->fitBox = {std::min(label->fitBox.x, room.x), std::min(label->fitBox.y, room.y)};
}
