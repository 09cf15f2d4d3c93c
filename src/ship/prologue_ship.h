#pragma once

#include "ship/player_ship_base.h"

/// The ship of the first run: fully armed whatever the player owns, very tough, and handed over by a cue of the
/// opening cinematic. Losing it ends the prologue.
class PrologueShip : public PlayerShipBase {
public:
    void Describe(Schema& schema) override;
    void PrepareForLevel() override;
    void Deactivate() override;

protected:
    void Awake() override;
    void SetupWeapons() override;
    void SetupAddons() override;

private:
    void OnControlCue();

    // Upgrade levels. A weapon at 0 or less is hidden.
    int introGunLevel = 27;
    int introSecondGunLevel = 29;
    int introSideWeaponLevel = -1;
    int introFourthWeaponLevel = 0;
    int introMagnetLevel = 15;
};
