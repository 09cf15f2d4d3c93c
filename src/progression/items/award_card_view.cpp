/*
 * Fills the face of an award card by writing to the texts and materials of its parts. Show takes
 * picture, number and name from the item, while ShowIcon and ShowSpecialLook dress the remaining
 * parts. Those two share the icon strip's material, but one sets its texture and the other its
 * colours, so neither undoes the other.
 */
#include "progression/items/award_card_view.h"

#include "foundation/localization/text_fit.h"
#include "foundation/names.h"
#include "platform/graphics/sprite.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_base.h"
#include "progression/items/item_picture.h"

VELTRANE_COMPONENT(AwardCardView);

namespace {

// In fractions of the texture: half way across and about a sixth of the way up.
constexpr Vector2 specialPictureOffset{0.5f, 0.167f};

constexpr const char* glowProperty = "glow";

}  // namespace

void AwardCardView::Describe(Schema& schema) {
    schema.Field("labelText", labelText).Required();
    schema.Field("nameText", nameText).Required();
    schema.Field("picture", picture).Required();
    schema.Field("secondPicture", secondPicture);
    schema.Field("iconStrip", iconStrip).Required();
    schema.Field("specialLook", specialLook).Required();
    schema.Field("specialLookTexture", specialLookTexture);
}

void AwardCardView::Show(const ItemBase& item) {
    ItemPicture::Show(item, *picture->GetMaterial());

    labelText->SetText(Text::ZeroPadded(item.GetShownNumber(), Formats::numberDigits));
    labelText->GetMaterial()->SetFloat(glowProperty, 0);
    // The key has to be in place before Refresh, which would otherwise work from the previous
    // item's name.
    nameText->key = item.GetNameKey();
    nameText->Refresh();
    nameText->GetTextMesh().GetMaterial()->SetFloat(glowProperty, 1);
}

void AwardCardView::ShowIcon(const Sprite& icon) {
    const Rect rect = icon.GetRect();
    const auto width = static_cast<float>(icon.GetTexture()->GetWidth());
    const auto height = static_cast<float>(icon.GetTexture()->GetHeight());
    Material& material = *iconStrip->GetMaterial();
    material.SetMainTexture(icon.GetTexture());
    // The sprite's rectangle is in pixels, while the material wants fractions of the texture. An
    // icon 64 pixels wide at x 128 in a texture of 512 gives an offset of 0.25 and a scale of
    // 0.125.
    material.SetMainTextureOffset({rect.x / width, rect.y / height});
    material.SetMainTextureScale({rect.width / width, rect.height / height});
}

void AwardCardView::ShowSpecialLook(Color highlight, Color accent) {
    // The second picture is the one renderer that Describe does not require, so a card may lack
    // it.
    if (secondPicture) secondPicture->GetMaterial()->SetMainTextureOffset(specialPictureOffset);
    specialLook->GetMaterial()->SetMainTexture(specialLookTexture);
    nameText->GetTextMesh().SetColor(highlight);
    iconStrip->GetMaterial()->SetColor(ShaderNames::color, accent);
    iconStrip->GetMaterial()->SetColor(ShaderNames::tintColor, highlight);
}
