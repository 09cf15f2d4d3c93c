#pragma once

#include "platform/scripting.h"

class UnitBase;

struct DamageStage {
    void Describe(Schema& schema);

    Ref<GameObject> show;
    Ref<GameObject> hide;
    /// The stage is due below this share of the unit's health.
    float healthFraction = 0;
    /// An effect that the object pool lists.
    Ref<GameObject> effect;
    Ref<Transform> effectAnchor;
};

/// Wrecks a unit's look step by step: at most one stage for each hit, and all that remain when it dies.
class UnitDamageStages : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;

private:
    void OnUnitHealthChanged(float health, float maxHealth);
    void OnUnitKilled();
    bool HasStagesLeft() const { return nextStage < stages.Count(); }
    void Advance();

    Ref<UnitBase> unit;
    List<DamageStage> stages;
    int nextStage = 0;
};
