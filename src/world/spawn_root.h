#pragma once

#include "foundation/singleton_behaviour.h"

class ProjectileBase;
class UnitBase;

/// The parent of everything spawned during a level. Without one, copies stay at the top of the scene.
class SpawnRoot : public SingletonBehaviour<SpawnRoot> {
public:
    static constexpr int executionOrder = -100;

    static Ref<GameObject> InstantiateObject(Ref<GameObject> prefab, Vector3 position, Quaternion rotation);
    static Ref<UnitBase> InstantiateUnit(Ref<UnitBase> prefab, Vector3 position, Quaternion rotation);
    static Ref<ProjectileBase> InstantiateProjectile(Ref<ProjectileBase> prefab, Vector3 position, Quaternion rotation);

    static void DestroyObject(Ref<Object> object) { Destroy(object); }
    /// These act on the component's whole object.
    static void DestroyOwner(Ref<Component> unit) { DestroyOwnerDelayed(unit, 0); }
    static void DestroyProjectile(Ref<Component> projectile) { DestroyOwner(projectile); }
    static void DestroyOwnerDelayed(Ref<Component> component, float seconds);
    static void DeactivateOwner(Ref<Component> component);
};
