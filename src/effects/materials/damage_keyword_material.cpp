/*
 * The unit's events only record damage, and Update turns it into material changes. Start remembers
 * the textures and subscribes; the first frame with enough damage switches the material, and later
 * frames update its damage value. Restore undoes the switch and disables the component, so it
 * cannot switch again.
 */
#include "effects/materials/damage_keyword_material.h"

#include "foundation/names.h"
#include "platform/graphics/renderer.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(DamageKeywordMaterial);

namespace {

constexpr const char* damageKeyword = "DAMAGED";
constexpr const char* damageProperty = "damage";
/// Remembered at the start with the main texture; the restore puts it in the second texture's slot.
constexpr const char* damageTextureProperty = "damageTexture";
// Shares of the health lost.
constexpr float leastDamage = 0.01f;
constexpr float fatalDamage = 0.99f;

}  // namespace

void DamageKeywordMaterial::Describe(Schema& schema) { schema.Field("unit", unit).Required(); }

void DamageKeywordMaterial::Start() {
    unit->OnHealthChanged.Add(this, &DamageKeywordMaterial::OnHealthChanged);
    unit->OnKilled.Add(this, &DamageKeywordMaterial::OnKilled);
    // Finishing the path only ends the subscriptions; the material keeps its present look.
    unit->OnPathFinished.Add(this, &DamageKeywordMaterial::Unsubscribe);
    // Read from the shared material before Update asks for the renderer's own, so these are the
    // original textures.
    const Shared<Material> shared = GetRenderer().GetSharedMaterial();
    rememberedTextureA = shared->GetTexture(ShaderNames::mainTexture);
    rememberedTextureB = shared->GetTexture(damageTextureProperty);
}

Renderer& DamageKeywordMaterial::GetRenderer() {
    if (!renderer) renderer = GetComponent<Renderer>();
    return *renderer;
}

void DamageKeywordMaterial::Unsubscribe() {
    if (!unit) return;
    unit->OnHealthChanged.RemoveAll(this);
    unit->OnKilled.RemoveAll(this);
    unit->OnPathFinished.RemoveAll(this);
}

void DamageKeywordMaterial::OnKilled() {
    Restore();
    Unsubscribe();
}

void DamageKeywordMaterial::OnHealthChanged(float health, float maximum) {
    // Health 30 of 100 gives 0.7. The clamp keeps health above the maximum at 0 and health below
    // zero at 1.
    damage = 1 - Mathf::Clamp01(health / maximum);
}

void DamageKeywordMaterial::Update() {
    if (damage >= fatalDamage) return Restore();
    if (damage <= leastDamage) return;
    // Runs once per switch, and the material pointer is set only here. The write below relies on
    // that.
    if (!std::exchange(switched, true)) {
        material = GetRenderer().GetMaterial();
        material->EnableKeyword(damageKeyword);
    }
    material->SetFloat(damageProperty, damage);
}

void DamageKeywordMaterial::Restore() {
    // Does nothing unless the material was switched, so a death that follows the near-fatal
    // restore is harmless, and the pointer is not used before it is set.
    if (!std::exchange(switched, false)) return;
    material->DisableKeyword(damageKeyword);
    material->SetTexture(ShaderNames::mainTexture, rememberedTextureA);
    material->SetTexture(ShaderNames::secondTexture, rememberedTextureB);
    SetEnabled(false);
}
