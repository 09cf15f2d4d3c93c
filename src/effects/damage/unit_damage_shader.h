#pragma once

#include "platform/scripting.h"

class Material;
class Renderer;
class UnitBase;

/// Scorches a unit's materials as it loses health: their "damage" goes from 0 when whole to 1 when destroyed.
class UnitDamageShader : public Script {
public:
    static constexpr const char* damageProperty = "damage";

    void Describe(Schema& schema) override;

    void SetDamage(float value);
    void OnHealthChanged(float health, float maxHealth);

protected:
    void Start() override;
    void OnDisable() override { StopListening(); }

private:
    void OnUnitKilled(UnitBase&) { StopListening(); }
    void StopListening();

    List<Ref<Renderer>> damageRenderers;

    Ref<UnitBase> unit;
    List<Shared<Material>> materials;
};
