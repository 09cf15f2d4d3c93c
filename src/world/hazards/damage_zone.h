#pragma once

#include "world/hazards/hazard_zone.h"

/// Points its object at a target and stretches it there. The beam below it must be one unit long, along +z.
class BeamAimer : public Script {
public:
    void Describe(Schema& schema) override;

    Ref<Transform> target;

protected:
    void LateUpdate() override;
};

/// Burns the ship with one beam that follows it.
class DamageZone : public HazardZone {
public:
    void Describe(Schema& schema) override;
    /// For good.
    void Disable() { StopForGood(); }

protected:
    void ShowAttack(Transform& victim) override;
    void HideAttack() override;

private:
    /// Carries a BeamAimer.
    Ref<GameObject> beamVisual;
};
