/*
 * Binds the colours, materials and effect prefab that the shop panels share to named fields of a
 * schema. The outer look passes each price style on as one field, and the style describes its own
 * colour and icon. None of the fields is marked as required.
 */
#include "progression/upgrades/upgrade_panel_look.h"

#include "platform/graphics/material.h"

void UpgradePanelLook::Price::Describe(Schema& schema) {
    schema.Field("color", color);
    schema.Field("icon", icon);
}

void UpgradePanelLook::Describe(Schema& schema) {
    schema.Field("unlockPrice", unlockPrice);
    schema.Field("buyPrice", buyPrice);
    schema.Field("salePrice", salePrice);
    schema.Field("unaffordablePrice", unaffordablePrice);
    schema.Field("notOwnedTitle", notOwnedTitle);
    schema.Field("canBuyTitle", canBuyTitle);
    schema.Field("cannotAffordTitle", cannotAffordTitle);
    schema.Field("maxedTitle", maxedTitle);
    schema.Field("notOwnedBackground", notOwnedBackground);
    schema.Field("ownedBackground", ownedBackground);
    schema.Field("maxedBackground", maxedBackground);
    schema.Field("newestPip", newestPip);
    schema.Field("blinkingPip", blinkingPip);
    schema.Field("emptyPip", emptyPip);
    schema.Field("pipEffectPrefab", pipEffectPrefab);
}
