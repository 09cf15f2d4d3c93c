/*
 * Replays particle effects that are made ahead of need. Awake builds a row of inactive copies for
 * each entry; the static spawn calls then reach the pool through FindActive, check the index, take
 * the next copy in turn and restart it at the wanted place. Collect effects are made one per
 * prefab on first use instead, and PickupBase's event triggers them. Once the results screen is
 * shown, calls that go through FindActive show nothing more.
 */
#include "world/object_pool.h"

#include "effects/audio/sound_bank.h"
#include "foundation/display/quality_manager.h"
#include "platform/particles/particle_system.h"
#include "screens/results/results_screen.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/projectile_base.h"
#include "world/pickups/pickup_base.h"

VELTRANE_COMPONENT(ObjectPool);

namespace {

// Moves the effect while it is switched off, so that a copy still busy with its last use starts
// afresh at the new place. Without a rotation it keeps the one it had.
void Replay(ParticleSystem& effect, Vector3 position, std::optional<Quaternion> rotation = {}) {
    effect.GetGameObject().SetActive(false);
    effect.GetTransform().SetPosition(position);
    if (rotation) effect.GetTransform().SetRotation(*rotation);
    effect.GetGameObject().SetActive(true);
    effect.Play();
}

}  // namespace

void ObjectPoolEntry::Describe(Schema& schema) {
    schema.Field("prefab", prefab).Required();
    schema.Field("sounds", sounds);
}

void ObjectPool::Describe(Schema& schema) {
    schema.Field("entries", entries);
    schema.Field("poolSize", poolSize);
    schema.Field("fixedEffects", fixedEffects);
    schema.Field("collectEffectPrefabs", collectEffectPrefabs);
}

void ObjectPool::Awake() {
    SingletonBehaviour::Awake();
    // Only the registered pool goes on. A second subscriber would replay each collect effect
    // twice, since the handler works through the static instance.
    if (!IsRegistered()) return;
    CreateCopies();
    // Keeps this list parallel to the prefabs, so that one index serves both. An empty slot is an
    // effect not made yet.
    collectEffects.resize(collectEffectPrefabs.size());
    PickupBase::OnCollected.Add(this, &ObjectPool::OnPickupCollected);
    ResultsScreen::OnShown.Add(this, &ObjectPool::DisableEffects);
    // Without a current preset the effects stay on.
    if (const QualityPreset* preset = QualityManager::GetCurrentPreset()) effectsEnabled = preset->pooledEffects;
}

void ObjectPool::CreateCopies() {
    Transform& container = GameObject::Create("Copies").GetTransform();
    container.SetParent(GetTransform());
    for (const ObjectPoolEntry& entry : entries) {
        // Rows follow the order of the entries, so an entry's index also finds its row.
        Row& row = rows.emplace_back();
        for (int i = 0; i < poolSize; ++i) {
            const Ref<ParticleSystem> copy = row.copies.emplace_back(Instantiate(entry.prefab));
            copy->GetTransform().SetParent(container);
            copy->GetGameObject().SetActive(false);
        }
    }
}

ObjectPool* ObjectPool::FindActive() { return Exists() && GetInstance().effectsEnabled ? &GetInstance() : nullptr; }

// Hands out a row's copies in a circle: with 5 of them, calls get 0, 1, 2, 3, 4 and then 0 again,
// finished or not. The index is not checked here, so callers must do it first.
ParticleSystem& ObjectPool::GetNext(int entry) {
    Row& row = rows[entry];
    ParticleSystem& copy = *row.copies[row.next];
    row.next = (row.next + 1) % poolSize;
    return copy;
}

void ObjectPool::SpawnAt(int entry, Vector3 position) {
    ObjectPool* pool = FindActive();
    if (!pool || !pool->entries.HasIndex(entry)) return;
    Replay(pool->GetNext(entry), position);
    PlayRandomSound(pool->entries[entry].sounds, position);
}

void ObjectPool::SpawnAtShip(int entry) {
    if (PlayerShipBase::mainShip) SpawnAt(entry, PlayerShipBase::mainShip->GetTransform().GetPosition());
}

void ObjectPool::SpawnAtObject(int entry, const ProjectileBase& shot) {
    ObjectPool* pool = FindActive();
    if (!pool || !pool->entries.HasIndex(entry)) return;
    Replay(pool->GetNext(entry), shot.GetTransformPosition(), shot.GetRotation());
    PlayRandomSound(pool->entries[entry].sounds, shot.GetPosition());
}

void ObjectPool::PlaceInstance(int index, Vector3 position, Quaternion rotation) {
    ObjectPool* pool = FindActive();
    if (pool && pool->fixedEffects.HasIndex(index)) Replay(*pool->fixedEffects[index], position, rotation);
}

void ObjectPool::SpawnCollectEffect(Ref<GameObject> prefab, Vector3 position) {
    ObjectPool* pool = FindActive();
    // A missing pool, a null prefab and an unlisted prefab all end up below 0 and return together.
    const int index = pool && prefab ? pool->collectEffectPrefabs.IndexOf(prefab) : -1;
    if (index < 0) return;
    Ref<ParticleSystem>& effect = pool->collectEffects[index];
    if (!effect) {
        effect = Instantiate(prefab)->GetComponent<ParticleSystem>();
        effect->GetTransform().SetParent(pool->GetTransform());
    }
    Replay(*effect, position);
}

void ObjectPool::OnPickupCollected(PickupBase& pickup) {
    SpawnCollectEffect(pickup.collectEffect, pickup.GetPosition());
}

void ObjectPool::PlayRandomSound(const List<Ref<GameObject>>& sounds, Vector3 position) {
    if (sounds.empty()) return;
    SoundBank::GetInstance().PlayClipAt(sounds[sounds.Count() == 1 ? 0 : Random::Range(0, sounds.Count())], position);
}

void ObjectPool::SetActiveWithParticles(Ref<GameObject> object, bool active) {
    if (!object) return;
    const List<Ref<ParticleSystem>> systems = object->GetComponentsInChildren<ParticleSystem>();
    if (systems.empty()) object->SetActive(active);
    for (const Ref<ParticleSystem>& system : systems) {
        // Systems already in the wanted state are left alone, so the call can be repeated without
        // restarting them.
        if (active && !system->IsPlaying()) system->Play();
        if (!active && system->IsPlaying()) system->Stop();
    }
}
