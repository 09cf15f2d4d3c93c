#pragma once

#include "progression/upgrades/upgrade_panel_look.h"
#include "ui/screen_base.h"

/// Sells the ship's upgrades.
class UpgradeShopScreen : public ScreenBase {
public:
    /// The player has asked to leave.
    static inline Event<> OnAdRequested;
    static inline Event<> OnLeaving;

    void Describe(Schema& schema) override;

    /// A new material for the filled pip with this index.
    Shared<Material> GetLevelMaterial(int index) const;
    /// The blink phase, 0 or 1.
    int GetSelectedIndex() const { return blinkPhase; }

    UpgradePanelLook panelLook;

private:
    Shared<Material> levelMaterial;
    List<Color> palette;

    int blinkPhase = 0;
};
