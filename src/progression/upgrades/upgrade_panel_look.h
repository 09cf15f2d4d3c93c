#pragma once

#include "platform/math/color.h"
#include "platform/scripting.h"

class Material;

/// The colours and materials that the shop screen lends to all its panels.
struct UpgradePanelLook {
    struct Price {
        void Describe(Schema& schema);

        Color color;
        Shared<Material> icon;
    };

    void Describe(Schema& schema);

    /// The first three are for a price that the player can pay.
    Price unlockPrice, buyPrice, salePrice, unaffordablePrice;
    Color notOwnedTitle, canBuyTitle, cannotAffordTitle, maxedTitle;
    Shared<Material> notOwnedBackground, ownedBackground, maxedBackground;
    /// Filled pips come from UpgradeShopScreen::GetLevelMaterial.
    Shared<Material> newestPip, blinkingPip, emptyPip;
    Ref<GameObject> pipEffectPrefab;
};
