/*
 * Collects the renderers' materials at the start, sets them to undamaged, and then follows the
 * unit's health events until it is killed or this script is disabled. Without a unit, SetDamage
 * can still be called directly.
 */
#include "effects/damage/unit_damage_shader.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(UnitDamageShader);

void UnitDamageShader::Describe(Schema& schema) {
    schema.Field("damageRenderers", damageRenderers);
    schema.Method("SetDamage", &UnitDamageShader::SetDamage);
}

void UnitDamageShader::Start() {
    unit = GetComponent<UnitBase>();
    for (const Ref<Renderer>& renderer : damageRenderers) {
        if (renderer) materials.push_back(renderer->GetMaterial());
    }
    // With nothing to scorch the script turns itself off and never subscribes.
    if (materials.empty()) {
        SetEnabled(false);
        return;
    }
    SetDamage(0);
    if (!unit) return;
    unit->OnHealthChanged.Add(this, &UnitDamageShader::OnHealthChanged);
    unit->OnKilled.Add(this, &UnitDamageShader::OnUnitKilled);
}

void UnitDamageShader::StopListening() {
    if (!unit) return;
    unit->OnHealthChanged.Remove(this, &UnitDamageShader::OnHealthChanged);
    unit->OnKilled.Remove(this, &UnitDamageShader::OnUnitKilled);
}

void UnitDamageShader::OnHealthChanged(float health, float maxHealth) {
    // At 30 of 120 health the damage is 1 - 0.25 = 0.75. The clamp keeps health below zero at 1
    // and health above the maximum at 0.
    SetDamage(1 - Mathf::Clamp01(health / maxHealth));
}

void UnitDamageShader::SetDamage(float value) {
    for (const Shared<Material>& material : materials) material->SetFloat(damageProperty, value);
}
