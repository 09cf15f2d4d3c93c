/*
 * Grows a sphere and keeps it in `absorbers` from Activate until OnDisable, so that shots can test
 * their distance to it. Update derives the radius from the scale and counts down to Expire, which
 * destroys the object.
 */
#include "ship/projectiles/blast_projectile.h"

#include "platform/physics/collider.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(BlastProjectile);

void BlastProjectile::Describe(Schema& schema) {
    ProjectileBase::Describe(schema);
    schema.Field("blastDamage", blastDamage);
    schema.Field("growthRate", growthRate);
    schema.Field("sphere", sphere);
}

void BlastProjectile::OnEnable() {
    ProjectileBase::OnEnable();
    if (!sphere) sphere = GetComponent<SphereCollider>();
}

void BlastProjectile::OnDisable() {
    absorbers.Remove(this);
    OnBlastDeactivated.Raise(*this);
}

void BlastProjectile::Activate() {
    isPlayerShot = true;
    // Overwrites any earlier damage, so a factor has to be applied after this call.
    damage = blastDamage;
    SetEnabled(true);
    absorbers.push_back(this);
    OnBlastActivated.Raise(*this);
}

void BlastProjectile::Update() {
    const Vector3 scale = GetTransform().GetLocalScale() + Vector3::one * (growthRate * Time::GetDeltaTime());
    GetTransform().SetLocalScale(scale);
    if (sphere) blastRadius = scale.x * sphere->radius;
    // The base's Update is not called, so `lifeLeft` and the play area have no say in when a blast
    // ends.
    lifetime -= Time::GetDeltaTime();
    if (lifetime <= 0) Expire();
}

void BlastProjectile::Expire() { Destroy(GetGameObject()); }

void BlastProjectile::OnTriggerEnter(Collider& other) {
    const Ref<UnitBase> unit = FindUnit(other);
    if (unit && unit->IsOnScreen()) unit->TakeDamage(damage);
}

Vector3 BlastProjectile::GetCentre() const { return (sphere ? sphere->GetTransform() : GetTransform()).GetPosition(); }
