#pragma once

#include "platform/scripting.h"

class Material;
class Renderer;
class Texture;
class UnitBase;

/// Scorches a unit's look as it loses health: past the first hundredth of damage its renderer gets a material of its
/// own with the damage keyword on. When the unit dies, or is all but dead, the original look comes back and the
/// component stops for good.
class DamageKeywordMaterial : public Script {
public:
    void Describe(Schema& schema) override;

    void OnHealthChanged(float health, float maximum);
    void Restore();

    bool IsSwitched() const { return switched; }
    float GetDamage() const { return damage; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnKilled();
    void Unsubscribe();
    Renderer& GetRenderer();

    Ref<UnitBase> unit;
    Ref<Renderer> renderer;
    Shared<Material> material;
    Shared<Texture> rememberedTextureA;
    Shared<Texture> rememberedTextureB;
    bool switched = false;
    /// 0 is unhurt and 1 dead.
    float damage = 0;
};
