#pragma once

#include "platform/scripting.h"

class Animator;
class UnitBase;

/// One bar at the top of the screen for the health of several units. It goes when the last of them is killed.
class UnitGroupHealthBar : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    void OnUnitHealthChanged();
    void OnUnitKilled(UnitBase& unit);
    float SumHealth() const;

    List<Ref<UnitBase>> units;
    Ref<Transform> bar;
    /// Gets the trigger "Hide".
    Ref<Animator> animator;
    float initialTotal = 0;
};
