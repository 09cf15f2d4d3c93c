#pragma once

#include "ship/player_ship_base.h"

/// A second player's ship, steered by the second pair of axes alone.
class AxisControlledShip : public PlayerShipBase {
public:
    void BindTouchInput() override;
    void UnbindTouchInput() override;

protected:
    void Awake() override;
};
