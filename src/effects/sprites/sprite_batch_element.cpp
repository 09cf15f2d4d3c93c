/*
 * Switches a sprite's own renderer off and announces the sprite through static events, together
 * with the material that picks its batch.
 */
#include "effects/sprites/sprite_batch_element.h"

#include "effects/animation/sprite_sheet_quad.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(SpriteBatchElement);

void SpriteBatchElement::Describe(Schema& schema) { schema.Field("renderQueueOffset", renderQueueOffset); }

const std::array<Vector2, 4>& SpriteBatchElement::GetUvs() const { return sheet->GetUvs(); }

void SpriteBatchElement::OnEnable() {
    cachedTransform = GetTransform();
    sheet = GetComponent<SpriteSheetQuad>();
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    renderer->SetEnabled(false);
    material = renderer->GetSharedMaterial();
    OnElementEnabled.Raise(*this, material);
}

// Passes the material kept from enable, so the sprite leaves the batch it joined.
void SpriteBatchElement::OnDisable() { OnElementDisabled.Raise(*this, material); }
