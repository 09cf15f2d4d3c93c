#pragma once

#include "world/units/unit_base.h"

/// A carrier that cannot be hit while an escort lives. Once they are gone it slows to a stop.
class EscortedUnit : public UnitBase {
public:
    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnEscortKilled(UnitBase& unit);

    List<Ref<Transform>> escortRefs;

    List<Ref<UnitBase>> escorts;
    float speedVelocity = 0;
    float targetSpeed = 0;
};
