#pragma once

#include "foundation/singleton_behaviour.h"

class ParticleSystem;
class PickupBase;
class ProjectileBase;

struct ObjectPoolEntry {
    void Describe(Schema& schema);

    Ref<ParticleSystem> prefab;
    /// Sound prefabs, of which each spawn plays one.
    List<Ref<GameObject>> sounds;
};

/// Shows short effects without creating objects during play. Each entry has a few copies that take turns, so the
/// oldest is cut short when all are busy. Indices count from 0; an unknown one, or a scene without a pool, shows
/// nothing.
class ObjectPool : public SingletonBehaviour<ObjectPool> {
public:
    static void SpawnAt(int entry, Vector3 position);
    static void SpawnAtShip(int entry);
    /// Also takes the shot's rotation.
    static void SpawnAtObject(int entry, const ProjectileBase& shot);
    /// Replays one of the fixed effects, which are numbered apart from the entries.
    static void PlaceInstance(int index, Vector3 position, Quaternion rotation);
    /// Only for prefabs that the pool lists.
    static void SpawnCollectEffect(Ref<GameObject> prefab, Vector3 position);

    static void PlayRandomSound(const List<Ref<GameObject>>& sounds, Vector3 position);
    /// Plays or stops the object's particles, so that they can die away. Without any it switches the object.
    static void SetActiveWithParticles(Ref<GameObject> object, bool active);

    void Describe(Schema& schema) override;
    void DisableEffects() { effectsEnabled = false; }

protected:
    void Awake() override;

private:
    struct Row {
        List<Ref<ParticleSystem>> copies;
        int next = 0;
    };

    /// Null when nothing is to be shown.
    static ObjectPool* FindActive();

    void CreateCopies();
    ParticleSystem& GetNext(int entry);
    void OnPickupCollected(PickupBase& pickup);

    List<ObjectPoolEntry> entries;
    int poolSize = 5;
    /// Children of the pool that exist once each.
    List<Ref<ParticleSystem>> fixedEffects;
    List<Ref<GameObject>> collectEffectPrefabs;

    bool effectsEnabled = true;
    List<Row> rows;
    /// One for each of `collectEffectPrefabs`, made on first use.
    List<Ref<ParticleSystem>> collectEffects;
};
