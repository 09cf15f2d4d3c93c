#include "screens/shop/upgrade_shop_screen.h"

#include "platform/graphics/material.h"

VELTRANE_COMPONENT(UpgradeShopScreen);

void UpgradeShopScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("panelLook", panelLook);
    schema.Field("levelMaterial", levelMaterial).Required();
    schema.Field("palette", palette).Required();
}

Shared<Material> UpgradeShopScreen::GetLevelMaterial(int index) const {
    const auto material = std::make_shared<Material>(*levelMaterial);
    material->SetColor(palette[std::clamp(index, 0, palette.Count() - 1)]);
    return material;
}
