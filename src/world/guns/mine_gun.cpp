/*
 * Drops a mine at the gun's position whenever DropMine is called, apart from the firing cycle of
 * GunBase.
 */
#include "world/guns/mine_gun.h"

#include "platform/audio/audio_source.h"
#include "ship/projectiles/blast_projectile.h"

VELTRANE_COMPONENT(MineGun);

void MineGun::Describe(Schema& schema) {
    GunBase::Describe(schema);
    schema.Method("DropMine", &MineGun::DropMine);
}

void MineGun::DropMine() {
    if (const Ref<AudioSource> source = GetComponent<AudioSource>()) source->Play();
    const Ref<BlastProjectile> prefab = projectilePrefab.As<BlastProjectile>();
    // The sound has already played by now, even if there is no blast projectile to drop.
    if (!prefab) return;
    const Ref<BlastProjectile> mine = Instantiate(prefab, GetTransform().GetPosition(), Quaternion{});
    mine->isPlayerShot = true;
    // The copied template may be inactive, as GunBase::Awake switches off templates in the scene.
    mine->GetGameObject().SetActive(true);
    mine->Activate();
    mine->SetDamage(baseDamage);
}
