#pragma once

#include "world/guns/gun_base.h"

/// Sets off a blast that counts as the player's, and so hurts other units. It has no clock: content calls DropMine.
class MineGun : public GunBase {
public:
    void Describe(Schema& schema) override;
    void DropMine();

protected:
    void Start() override {}
    void Update() override {}
};
