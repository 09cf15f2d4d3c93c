/*
 * Puts the object a gap beyond the text's edge, on enabling and whenever the text raises
 * OnApplied.
 */
#include "ui/layout/text_side_anchor.h"

#include "foundation/localization/localized_text.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(TextSideAnchor);

void TextSideAnchor::Describe(Schema& schema) {
    schema.Field("text", text).Required();
    schema.Field("rightSide", rightSide);
    schema.Field("gap", gap);
}

void TextSideAnchor::OnEnable() {
    text->OnApplied.AddWhileEnabled(this, &TextSideAnchor::Align);
    Align();
}

void TextSideAnchor::Align() {
    // The extent is half the rendered width: an extent of 2 and a gap of 0.5 give a reach of 2.5.
    const float reach = text->GetComponent<Renderer>()->GetBounds().extents.x + gap;
    Vector3 position = GetTransform().GetLocalPosition();
    position.x = text->GetTransform().GetLocalPosition().x + (rightSide ? reach : -reach);
    GetTransform().SetLocalPosition(position);
}
